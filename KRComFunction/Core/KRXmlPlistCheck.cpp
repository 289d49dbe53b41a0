#include "KRXmlPlistCheck.h"

#include "KRBinaryPlistCheck.h"

#include <cstdint>

namespace KRAction {

namespace {

// The "<plist>" element around the top object is one level more than the
// object nesting the binary check counts.
constexpr int kMaxElementDepth = kMaxPlistDepth + 1;

// Markup that holds no elements: skipped up to its closing text.
struct Skipped {
    std::string_view open;
    std::string_view close;
};
constexpr Skipped kSkipped[] = {
    {"<!--", "-->"},
    {"<![CDATA[", "]]>"},
    {"<?", "?>"},
};

// The position after the '>' that ends the tag opened at `from`, passing
// over quoted attribute values and a document type's internal subset;
// npos when the text ends first.
size_t tagEnd(std::string_view text, size_t from)
{
    char quote = 0;
    int bracket = 0;
    for (size_t i = from + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++bracket;
        } else if (c == ']') {
            --bracket;
        } else if (c == '>' && bracket <= 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

} // namespace

bool isSafeXmlPlist(std::string_view text)
{
    int depth = 0;
    uint64_t elements = 0;
    size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        const std::string_view rest = text.substr(pos);
        const Skipped* skipped = nullptr;
        for (const Skipped& s : kSkipped)
            if (rest.starts_with(s.open))
                skipped = &s;
        if (skipped) {
            const size_t end = text.find(skipped->close, pos + skipped->open.size());
            if (end == std::string_view::npos)
                return false;
            pos = end + skipped->close.size();
            continue;
        }
        const size_t end = tagEnd(text, pos);
        if (end == std::string_view::npos)
            return false;
        if (rest.starts_with("</")) {
            if (--depth < 0)
                return false;
        } else if (!rest.starts_with("<!")) {
            if (++elements > kMaxPlistNodes)
                return false;
            const bool empty = text[end - 2] == '/';  // "<true/>"
            if (!empty && ++depth > kMaxElementDepth)
                return false;
        }
        pos = end;
    }
    return true;
}

} // namespace KRAction
