// The preferences file shared by the configuration application and the
// daemon: $XDG_CONFIG_HOME/com.vexo.MorvikOption.plist, an XML property
// list holding "OSDTag" and "FirstUp". Every change rewrites the file
// atomically, keeping the keys it does not touch.
//
// A file that is there but cannot be read (cut short, too large, nested
// too deeply, not a dictionary) is not the same as no file: its values
// read as missing, and the first change moves it aside (kept under a name
// of its own, with a log line) rather than write over it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MorvikAction {

inline constexpr const char* kPrefOSDTag = "OSDTag";
inline constexpr const char* kPrefFirstUp = "FirstUp";
// A larger preferences file is not read (it counts as unreadable).
inline constexpr size_t kMaxPreferencesFileSize = 1 << 20;
// Whether the daemon shows its tray icon (absent: shown). The icon's menu
// hides it; `morvikctl tray show` brings it back.
inline constexpr const char* kPrefTrayIcon = "TrayIcon";
// The maker's web site, when the user points the application elsewhere.
inline constexpr const char* kPrefWebSite = "WebSite";

class AppPreferences {
public:
    enum class FileState { Missing, Readable, Unreadable };

    static std::filesystem::path defaultPath();
    // Whether `text` is a preferences file this class reads (a property
    // list holding a dictionary, within the size and nesting it takes).
    static bool isReadableText(std::string_view text);

    explicit AppPreferences(std::filesystem::path path = defaultPath()) : m_path(std::move(path)) {}

    // The boolean under `key`; none when the file, the key or a boolean
    // (or integer) value is missing.
    std::optional<bool> boolValue(const std::string& key) const;
    // The string under `key`; none when the file, the key or a string value
    // is missing.
    std::optional<std::string> stringValue(const std::string& key) const;
    // Stores the boolean under `key`; false when the file cannot be written.
    // An unreadable file is first moved aside (movedAsidePath); the new file
    // then also holds "FirstUp" true, since an earlier start wrote the old one.
    bool setBool(const std::string& key, bool value) const;

    // A node of the file's property list (libplist's plist_t).
    using Node = void*;
    // Calls `read` with the node under `key` (null when the key is missing)
    // while the file's dictionary lives; false, without calling it, when
    // the file is missing or unreadable.
    bool readItem(const std::string& key, const std::function<void(Node)>& read) const;
    // Stores `item` (taken over) under `key`, or removes the key when it is
    // null, as setBool does; false when the file cannot be written.
    bool setItem(const std::string& key, Node item) const;
    // Several keys in one write of the file (all or none). A change that
    // would make a file its readers refuse (larger than
    // kMaxPreferencesFileSize, nested too deeply) is not written: false,
    // with the reason in `why`.
    bool setItems(std::vector<std::pair<std::string, Node>> items, std::string* why = nullptr) const;
    // Why `text` must not be written as the preferences file (its readers
    // would refuse it); none when it may.
    static std::optional<std::string> writeProblem(std::string_view text);

    FileState fileState() const;
    // The file's bytes when this class reads them (fileState() is
    // Readable): the same checks and size limit as every read of the file.
    // None otherwise, with what keeps it from being read in `why` (left
    // empty when the file is missing).
    std::optional<std::string> readableText(std::string* why = nullptr) const;
    // Where setBool keeps an unreadable file: beside it, "<name>.unreadable",
    // numbered when that name is taken.
    std::filesystem::path movedAsidePath() const;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace MorvikAction
