#include "KRAction.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace KRAction {

// The answer rests on the is_directory check, not on what create_directories reported, so a folder
// that exists by then counts as success even if creating it gave an error.
bool creatDirectoryPro(const fs::path& folder)
{
    std::error_code created;
    fs::create_directories(folder, created);
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return true;
    // errno tells why: the creation's own reason, which the check above
    // would otherwise replace with its "No such file or directory".
    errno = created ? created.value() : (ec ? ec.value() : ENOTDIR);
    return false;
}

bool checkAddCopyFileFromResourceWithPath(const fs::path& folder, std::string_view fileName,
                                          const fs::path& resourceFolder)
{
    std::error_code ec;
    const fs::path target = folder / fileName;
    // An existing target is kept whatever it contains; the resource is not compared with it.
    if (fs::exists(target, ec))
        return true;
    // Reading comes before creating the folder, so a missing resource leaves no empty folder
    // behind. The atomic write matters here too: a half-written copy would pass the existence test
    // on the next call and never be completed.
    const auto bytes = readWholeFile(resourceFolder / fileName);
    if (!bytes || !creatDirectoryPro(folder))
        return false;
    return writeFileAtomically(target, *bytes);
}

std::optional<pugi::xml_document> loadXmlFromPath(const fs::path& path, unsigned options)
{
    // Built inside the optional because a pugixml document cannot be copied.
    std::optional<pugi::xml_document> doc(std::in_place);
    const auto result = doc->load_file(path.c_str(), options, pugi::encoding_auto);
    if (!result)
        return std::nullopt;
    return doc;
}

std::optional<std::string> getNodeAtrValue(const pugi::xml_node& node, const char* name)
{
    const pugi::xml_attribute attr = node.attribute(name);
    // The handle has to be tested, since value() gives "" for a missing attribute as well as for
    // an empty one.
    if (!attr)
        return std::nullopt;
    return std::string(attr.value());
}

std::optional<std::string> getNodeValue(const pugi::xml_node& node, const char* name)
{
    // An element without text, such as <a/>, gives an empty string; only a missing element gives
    // none.
    const pugi::xml_node child = node.child(name);
    if (!child)
        return std::nullopt;
    return std::string(child.text().get());
}

namespace {

int digitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    // Rejects digits too large for the base: 'a' becomes 10, which passes for base 16 but turns
    // into -1 for base 10. Characters matching no range keep -1 and also come out as -1.
    return v < base ? v : -1;
}

// Skips white space, takes one optional sign, then adds digits until the first character that is
// none. " -12px" in base 10 gives -12, and text without digits gives 0.
int32_t leadingInteger(std::string_view text, int base)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // The prefix is skipped only when a hex digit follows it; 'g' stands in for a missing third
    // character because it is never a digit. "0x1F" gives 31, while "0x" is read as the single
    // digit 0.
    if (base == 16 && i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')
        && digitValue(i + 2 < text.size() ? text[i + 2] : 'g', 16) >= 0)
        i += 2;
    // Unsigned arithmetic wraps: over-long numbers keep their low 32 bits.
    uint32_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0)
            break;
        value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
    }
    // Negating while still unsigned lets "-2147483648" reach the lowest int32_t without signed
    // overflow. By the same conversion, hexadecimal "FFFFFFFF" comes out as -1.
    return static_cast<int32_t>(negative ? 0u - value : value);
}

} // namespace

int32_t getIntValueByHex(std::string_view text)
{
    return leadingInteger(text, 16);
}

int32_t getIntValueByDec(std::string_view text)
{
    return leadingInteger(text, 10);
}

std::string languageCodeOfLocale(std::string_view locale)
{
    // ll[_CC][.codeset][@modifier]
    const size_t end = locale.find_first_of(".@");
    if (end != std::string_view::npos)
        locale = locale.substr(0, end);
    // Tested after the suffix is cut off, so "C.UTF-8" counts as "C" and names no language.
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return {};
    // Both separators are accepted. "zh_TW.UTF-8" has become "zh_TW" here and splits into "zh" and
    // "TW", giving "zh-Hant"; without a separator the whole name is the language and the region
    // stays empty.
    const size_t sep = locale.find_first_of("_-");
    const std::string_view lang = locale.substr(0, sep);
    const std::string_view region = sep == std::string_view::npos ? std::string_view() : locale.substr(sep + 1);
    if (lang == "zh") {
        if (region == "TW" || region == "HK" || region == "MO" || region == "Hant")
            return "zh-Hant";
        return "zh-Hans";
    }
    if (lang == "pt" && region == "BR")
        return "pt-BR";
    return std::string(lang);
}

std::string getSysLanName()
{
    // A variable that is unset, empty or yields no code passes the choice on to the next one, so
    // LC_ALL=C with LANG=de_DE.UTF-8 gives "de".
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value)
            continue;
        std::string_view v(value);
        // LANGUAGE is a priority list; its first entry counts.
        if (std::string_view(var) == "LANGUAGE")
            v = v.substr(0, v.find(':'));
        std::string code = languageCodeOfLocale(v);
        if (!code.empty())
            return code;
    }
    return "en";
}

std::string getNonullStr(const char* text)
{
    return text ? std::string(text) : std::string();
}

// The lead byte fixes the sequence length and the first payload bits; each continuation byte then
// adds six more. Empty text is valid, and so is a zero byte, so callers that must exclude zeros
// test for them separately.
bool isValidUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            // Reached by a continuation byte without a lead byte and by 0xF8 and above.
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes would be
        // read.
        if (i + len > s.size())
            return false;
        for (size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            // For E2 82 AC the value goes from 0x02 to 0x82 to 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are invalid.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

std::optional<std::string> getStrFromChar(const char* field, size_t size)
{
    size_t n = 0;
    // The size is tested first, so a field filled to the end without a zero byte is not read past
    // its last byte.
    while (n < size && field[n] != '\0')
        ++n;
    std::string text(field, n);
    if (!isValidUtf8(text))
        return std::nullopt;
    return text;
}

// With the bytes 61 C3 A9 and a limit of 2, the cut lands on A9, moves back to C3 and keeps only
// 61. Since the text is longer than the limit, text[end] is always in range.
std::string cutUtf8(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return std::string(text);
    size_t end = maxBytes;
    // Step back over continuation bytes to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
}

std::optional<std::string> readWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // Copying an empty file sets the fail bit on `out`, not on `in`, so it returns an empty string
    // rather than none.
    if (in.bad())
        return std::nullopt;
    return std::move(out).str();
}

} // namespace KRAction
