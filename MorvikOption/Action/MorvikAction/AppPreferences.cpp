/*
 * Reads and writes single values in a property list file. Nothing is cached: each call parses the
 * file again, so a change made by another program is seen by the next call. The getters give no
 * value when the file cannot be used, which leaves the default to the caller; setBool() loads the
 * dictionary, changes one key and writes the whole of it back as XML.
 */
#include "MorvikAction/AppPreferences.h"

#include <cstdlib>

#include "KRAction.h"
#include "KRBinaryPlistCheck.h"
#include "KRPlistValues.h"
#include "MorvikAction/SysPath.h"
#include "MorvikLog.h"

#include <memory>

#include <plist/plist.h>

namespace MorvikAction {

namespace {

// 1,048,576 bytes: a file of exactly this size is still read, one byte more is refused. The limit
// is checked before the file is loaded.
constexpr size_t kMaxPreferencesSize = 1 << 20;

struct PlistFree {
    void operator()(void* p) const { plist_free(static_cast<plist_t>(p)); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// The file's top dictionary; none when missing, oversized or not a dictionary.
PlistPtr readDictionary(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0 || size > kMaxPreferencesSize)
        return nullptr;
    const auto bytes = KRAction::readWholeFile(path);
    if (!bytes)
        return nullptr;
    // The check of a binary list must come before plist_from_memory(), which would otherwise parse
    // the bytes first.
    if (plist_is_binary(bytes->data(), static_cast<uint32_t>(bytes->size()))
        && !KRAction::isSafeBinaryPlist(*bytes))
        return nullptr;
    plist_t root = nullptr;
    plist_from_memory(bytes->data(), static_cast<uint32_t>(bytes->size()), &root);
    // Owned before the type is looked at, so a root that is not a dictionary is freed on the early
    // return.
    PlistPtr owned(root);
    if (!root || plist_get_node_type(root) != PLIST_DICT)
        return nullptr;
    return owned;
}

} // namespace

std::filesystem::path AppPreferences::defaultPath()
{
    return configHome() / (std::string(kAppIdentifier) + ".plist");
}

std::optional<bool> AppPreferences::boolValue(const std::string& key) const
{
    const PlistPtr dict = readDictionary(m_path);
    if (!dict)
        return std::nullopt;
    return plistBoolValue(plist_dict_get_item(static_cast<plist_t>(dict.get()), key.c_str()));
}

std::optional<std::string> AppPreferences::stringValue(const std::string& key) const
{
    const PlistPtr dict = readDictionary(m_path);
    if (!dict)
        return std::nullopt;
    const plist_t item = plist_dict_get_item(static_cast<plist_t>(dict.get()), key.c_str());
    if (!item || plist_get_node_type(item) != PLIST_STRING)
        return std::nullopt;
    // The item belongs to the dictionary, but plist_get_string_val() hands out an allocated copy,
    // which is freed here once the string has its own.
    char* text = nullptr;
    plist_get_string_val(item, &text);
    if (!text)
        return std::nullopt;
    std::string value(text);
    std::free(text);
    return value;
}

bool AppPreferences::setBool(const std::string& key, bool value) const
{
    PlistPtr dict = readDictionary(m_path);
    if (!dict)
        dict.reset(plist_new_dict());
    // The dictionary takes over the new node and replaces an earlier value of the key, so the node
    // is not freed here.
    plist_dict_set_item(static_cast<plist_t>(dict.get()), key.c_str(), plist_new_bool(value ? 1 : 0));
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(static_cast<plist_t>(dict.get()), &xml, &length);
    if (!xml)
        return false;
    const std::string text(xml, length);
    plist_to_xml_free(xml);
    std::error_code ec;
    // The error is not looked at: if the folder is still missing, the write below fails and
    // reports it.
    std::filesystem::create_directories(m_path.parent_path(), ec);
    if (!KRAction::writeFileAtomically(m_path, text)) {
        MORVIK_WARNING("cannot write preferences %s", m_path.c_str());
        return false;
    }
    return true;
}

} // namespace MorvikAction
