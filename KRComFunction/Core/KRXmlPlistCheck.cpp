#include "KRXmlPlistCheck.h"

#include "KRBinaryPlistCheck.h"

#include <cstdint>

namespace KRAction {

namespace {

constexpr size_t npos = std::string_view::npos;

// The "<plist>" element around the top object is one level more than the
// object nesting the binary check counts.
constexpr int kMaxElementDepth = kMaxPlistDepth + 1;

// The markup is split as libplist's XML reader splits it, so that no element
// the reader builds can hide from the count. Where the reader skips a
// quoted run, it knows double quotes only: single quotes and brackets inside
// a tag are ordinary characters to it, and its tags end at the first '>'
// outside double quotes. Where the reader refuses markup, so does the check.

// The position after the double-quoted run opening at `quote`; npos when the
// text ends first.
size_t pastQuotedRun(std::string_view text, size_t quote)
{
    const size_t close = text.find('"', quote + 1);
    return close == npos ? npos : close + 1;
}

// The position of `marker` at or after `from`, passing over double-quoted
// runs when `skipQuoted`; npos when there is none.
size_t findMarker(std::string_view text, size_t from, std::string_view marker, bool skipQuoted)
{
    size_t i = from;
    while (i < text.size()) {
        if (text.compare(i, marker.size(), marker) == 0)
            return i;
        if (skipQuoted && text[i] == '"') {
            i = pastQuotedRun(text, i);
            if (i == npos)
                return npos;
            continue;
        }
        ++i;
    }
    return npos;
}

// The position after the marker that closes a run of markup; npos when the
// text ends first.
size_t pastMarker(std::string_view text, size_t from, std::string_view marker, bool skipQuoted)
{
    const size_t at = findMarker(text, from, marker, skipQuoted);
    return at == npos ? npos : at + marker.size();
}

// The first position at or after `from` holding one of `stops`, passing
// over double-quoted runs; npos when there is none.
size_t findOutsideQuotes(std::string_view text, size_t from, std::string_view stops)
{
    size_t i = from;
    while (i < text.size()) {
        if (text[i] == '"') {
            i = pastQuotedRun(text, i);
            if (i == npos)
                return npos;
            continue;
        }
        if (stops.find(text[i]) != npos)
            return i;
        ++i;
    }
    return npos;
}

constexpr std::string_view kDoctype = "<!DOCTYPE";

// "<!DOCTYPE name ... >", with an internal subset in brackets up to "]>".
size_t doctypeEnd(std::string_view text, size_t lt)
{
    const size_t i = findOutsideQuotes(text, lt + kDoctype.size(), "[>");
    if (i == npos)
        return npos;
    return text[i] == '>' ? i + 1 : pastMarker(text, i, "]>", true);
}

// An element's opening or closing tag: its name runs to white space or a
// bracket, what follows it to the first '>' outside double quotes. A '<'
// before that '>' is refused by the reader.
size_t tagEnd(std::string_view text, size_t lt)
{
    constexpr std::string_view kNameEnds = " \r\n\t<>";
    size_t i = lt + 1;
    while (i < text.size() && kNameEnds.find(text[i]) == npos)
        ++i;
    i = findOutsideQuotes(text, i, "<>");
    return i == npos || text[i] == '<' ? npos : i + 1;
}

// The position after the markup that opens at `lt`, and whether it is an
// element's tag; npos when the reader would refuse it.
struct Markup {
    size_t end = npos;
    bool isTag = false;
};

Markup markupAt(std::string_view text, size_t lt)
{
    const std::string_view rest = text.substr(lt);
    // The reader looks for "?>" from the '?' on, so "<?>" is whole.
    if (rest.starts_with("<?"))
        return {pastMarker(text, lt + 1, "?>", true), false};
    if (rest.starts_with("<!--"))
        return {pastMarker(text, lt + 4, "-->", false), false};
    if (rest.starts_with("<![CDATA["))
        return {pastMarker(text, lt + 9, "]]>", false), false};
    if (rest.starts_with(kDoctype))
        return {doctypeEnd(text, lt), false};
    if (rest.starts_with("<!"))
        return {};
    return {tagEnd(text, lt), true};
}

} // namespace

bool isSafeXmlPlist(std::string_view text)
{
    int depth = 0;
    uint64_t elements = 0;
    size_t pos = 0;
    while ((pos = text.find('<', pos)) != npos) {
        const Markup markup = markupAt(text, pos);
        if (markup.end == npos)
            return false;
        if (markup.isTag) {
            if (text[pos + 1] == '/') {
                if (--depth < 0)
                    return false;
            } else {
                if (++elements > kMaxPlistNodes)
                    return false;
                const bool empty = text[markup.end - 2] == '/';  // "<true/>"
                if (!empty && ++depth > kMaxElementDepth)
                    return false;
            }
        }
        pos = markup.end;
    }
    return true;
}

} // namespace KRAction
