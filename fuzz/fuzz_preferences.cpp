// The preferences property list (shared by the application and the daemon):
// any bytes read, and a value stored into them keeps the file readable.
// Each input is also fed nested inside arrays as deep as its first two
// bytes say (up to 65 535 levels, past any stack the parser has), and, for
// odd first bytes, padded past the reader's size limit.
#include "FuzzHome.h"
#include "MorvikPrefs/AppPreferences.h"
#include "MorvikPrefs/FocusRules.h"

#include <algorithm>
#include <string>

namespace {

std::filesystem::path g_home;

constexpr size_t kPastSizeLimit = (1 << 20) + 1;

void feed(const std::string& bytes)
{
    const MorvikAction::AppPreferences prefs(g_home / "prefs.plist");
    FuzzHome::writeFile(prefs.path(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    (void)prefs.fileState();
    (void)prefs.boolValue(MorvikAction::kPrefOSDTag);
    (void)prefs.boolValue("FirstUp");
    (void)prefs.stringValue(MorvikAction::kPrefWebSite);
    // The focus rules read from any bytes are rules that add() accepts:
    // named, slots 1-5, one per application.
    const auto loaded = MorvikAction::FocusRules::load(prefs);
    MorvikAction::FocusRules accepted;
    for (const auto& rule : loaded.rules())
        if (accepted.add(rule.application, rule.slot))
            std::abort();
    // Storing a value moves aside a file that cannot be read, and keeps
    // every other key of one that can.
    const bool on = bytes.size() % 2 == 0;
    if (prefs.setBool(MorvikAction::kPrefOSDTag, on) && prefs.boolValue(MorvikAction::kPrefOSDTag) != on)
        std::abort();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(g_home, ec))
        if (entry.path().filename().string().starts_with("prefs.plist.unreadable"))
            std::filesystem::remove(entry.path(), ec);
}

std::string nested(const uint8_t* data, size_t size)
{
    const size_t depth = size >= 2 ? (size_t{data[0]} << 8 | data[1]) : 0;
    std::string xml = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>OSDTag</key>";
    xml.reserve(xml.size() + depth * 15 + size + 32);
    for (size_t i = 0; i < depth; ++i)
        xml += "<array>";
    xml.append(reinterpret_cast<const char*>(data), size);
    for (size_t i = 0; i < depth; ++i)
        xml += "</array>";
    return xml + "</dict></plist>\n";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_home = FuzzHome::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string raw(reinterpret_cast<const char*>(data), size);
    feed(raw);
    feed(nested(data, size));
    if (size > 0 && (data[0] & 1)) {
        std::string padded = raw;
        padded.resize(std::max(padded.size(), kPastSizeLimit), ' ');
        feed(padded);
    }
    return 0;
}
