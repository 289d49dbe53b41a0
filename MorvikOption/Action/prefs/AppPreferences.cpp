/*
 * Reads and rewrites the preferences property list, going back to the file on each call and
 * keeping nothing parsed in between. Reading runs from the raw bytes through the depth and size
 * checks to the parsed top dictionary, with a state telling a missing file from an unreadable one.
 * Writing merges the changes into the dictionary just read, checks that the resulting text could
 * be read back, and replaces the file atomically. An unreadable file is first renamed, and a new
 * dictionary started in its place.
 */
#include "MorvikPrefs/AppPreferences.h"

#include "KRAction.h"
#include "KRBinaryPlistCheck.h"
#include "KRXmlPlistCheck.h"
#include "KRPlistValues.h"
#include "MorvikPrefs/SysPath.h"
#include "MorvikRuntime/MorvikLog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include <plist/plist.h>

namespace MorvikAction {

namespace {

// Frees a whole tree from its root. Nodes fetched out of a dictionary belong to that tree and must
// not be wrapped in a PlistPtr of their own.
struct PlistFree {
    void operator()(void* p) const { plist_free(static_cast<plist_t>(p)); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// `dict` is set exactly when `state` is Readable, so callers may test either one.
struct ReadResult {
    PlistPtr dict;
    AppPreferences::FileState state = AppPreferences::FileState::Missing;
};

ReadResult unreadable()
{
    return {nullptr, AppPreferences::FileState::Unreadable};
}

// The parser recurses once per nesting level: both forms are checked for
// depth and size before it sees them.
bool safeToParse(std::string_view bytes)
{
    if (plist_is_binary(bytes.data(), static_cast<uint32_t>(bytes.size())))
        return KRAction::isSafeBinaryPlist(bytes);
    return KRAction::isSafeXmlPlist(bytes);
}

// The top dictionary of the file's text; null when there is none.
PlistPtr parseDictionary(std::string_view text)
{
    // The order matters: the size limit comes before the casts to 32 bits, and the nesting check
    // before the parser.
    if (text.empty() || text.size() > kMaxPreferencesFileSize || !safeToParse(text))
        return nullptr;
    plist_t root = nullptr;
    plist_from_memory(text.data(), static_cast<uint32_t>(text.size()), &root);
    // Owned before the type is tested, so that a valid list whose root is an array or a string is
    // freed on the way out.
    PlistPtr owned(root);
    if (!root || plist_get_node_type(root) != PLIST_DICT)
        return nullptr;
    return owned;
}

// As default-constructed it stands for a missing file; `why` is filled only for an unreadable one.
struct FileText {
    AppPreferences::FileState state = AppPreferences::FileState::Missing;
    std::string bytes;
    std::string why;  // what keeps an unreadable file from being read
};

FileText unreadableText(std::string why)
{
    return {AppPreferences::FileState::Unreadable, {}, std::move(why)};
}

// The file's bytes, read as every reader of the file reads them: only a
// regular file (a link to one is followed) of at most the size the parser
// takes. Opened without waiting, so that a FIFO put in its place between
// the check and the open never blocks; read to one byte past the limit, so
// that a file growing meanwhile never fills the memory.
FileText readFileText(const std::filesystem::path& path)
{
    // Not even opened when it is not a regular file: opening some devices
    // does something.
    struct stat before {};
    // A failing stat decides nothing here: the open below fails too or succeeds, and its errno
    // tells a missing file from a forbidden one.
    if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode))
        return unreadableText("not a regular file");
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT counts as missing. A file without read permission is Unreadable, which makes
        // setItems move it aside instead of treating it as absent.
        if (errno == ENOENT)
            return {};
        return unreadableText(std::strerror(errno));
    }
    struct stat st {};
    std::string why;
    std::string bytes;
    // Asked again of the open descriptor, because the path may have come to name something else
    // since the stat above.
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
    } else if (st.st_size == 0) {
        // An empty file is unreadable rather than missing, so the next write keeps it under
        // another name.
        why = "empty";
    } else if (static_cast<uintmax_t>(st.st_size) > kMaxPreferencesFileSize) {
        why = "larger than " + std::to_string(kMaxPreferencesFileSize) + " bytes";
    } else {
        bytes.resize(kMaxPreferencesFileSize + 1);
        size_t got = 0;
        // One read may return fewer bytes than asked for, so the loop runs on to the end of the
        // file, a full buffer or an error; an interrupted call is repeated.
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                why = std::strerror(errno);
                break;
            }
            if (n == 0)
                break;
            got += static_cast<size_t>(n);
        }
        // Cut to what really arrived, which may differ from st_size if the file changed meanwhile.
        // If it shrank to nothing, parseDictionary refuses the empty text.
        bytes.resize(got);
        if (why.empty() && got > kMaxPreferencesFileSize)
            why = "larger than " + std::to_string(kMaxPreferencesFileSize) + " bytes";
    }
    ::close(fd);
    if (!why.empty())
        return unreadableText(std::move(why));
    return {AppPreferences::FileState::Readable, std::move(bytes), {}};
}

// The file's top dictionary, or what keeps it from being read.
ReadResult readDictionary(const std::filesystem::path& path)
{
    FileText text = readFileText(path);
    if (text.state != AppPreferences::FileState::Readable)
        return {nullptr, text.state};
    PlistPtr dict = parseDictionary(text.bytes);
    if (!dict)
        return unreadable();
    return {std::move(dict), AppPreferences::FileState::Readable};
}

} // namespace

bool AppPreferences::isReadableText(std::string_view text)
{
    return parseDictionary(text) != nullptr;
}

std::optional<std::string> AppPreferences::readableText(std::string* why) const
{
    FileText text = readFileText(m_path);
    // Parsed only as a test: the caller gets the bytes as they are on disk, so a binary list stays
    // binary.
    if (text.state == FileState::Readable && !parseDictionary(text.bytes))
        text = unreadableText("not a property list holding a dictionary");
    if (text.state == FileState::Readable)
        return std::move(text.bytes);
    // A missing file leaves an empty reason, which tells it from an unreadable one.
    if (why)
        *why = text.why;
    return std::nullopt;
}

std::filesystem::path AppPreferences::defaultPath()
{
    return configHome() / (std::string(kAppIdentifier) + ".plist");
}

std::optional<bool> AppPreferences::boolValue(const std::string& key) const
{
    // Held until the return, since the item looked up below lives inside this dictionary.
    const PlistPtr dict = readDictionary(m_path).dict;
    if (!dict)
        return std::nullopt;
    return plistBoolValue(plist_dict_get_item(static_cast<plist_t>(dict.get()), key.c_str()));
}

std::optional<std::string> AppPreferences::stringValue(const std::string& key) const
{
    const PlistPtr dict = readDictionary(m_path).dict;
    if (!dict)
        return std::nullopt;
    return plistStringValue(plist_dict_get_item(static_cast<plist_t>(dict.get()), key.c_str()));
}

AppPreferences::FileState AppPreferences::fileState() const
{
    // Parses the whole file, so Readable means that a dictionary came out of it, not merely that
    // it could be opened.
    return readDictionary(m_path).state;
}

std::filesystem::path AppPreferences::movedAsidePath() const
{
    std::filesystem::path aside = m_path;
    aside += ".unreadable";
    std::error_code ec;
    // Tries ".unreadable", then ".unreadable.1", ".unreadable.2" and so on, because a rename would
    // replace an earlier kept file. symlink_status does not follow links, so a dangling link also
    // counts as a taken name.
    for (int n = 1; std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found; ++n) {
        aside = m_path;
        aside += ".unreadable." + std::to_string(n);
    }
    return aside;
}

// `read` gets a node that stays the dictionary's: it must neither free it nor keep it after
// returning. The node is null when the key is absent, and the result is still true; false means
// there was no dictionary and `read` was not called.
bool AppPreferences::readItem(const std::string& key, const std::function<void(Node)>& read) const
{
    const PlistPtr dict = readDictionary(m_path).dict;
    if (!dict)
        return false;
    read(plist_dict_get_item(static_cast<plist_t>(dict.get()), key.c_str()));
    return true;
}

bool AppPreferences::setBool(const std::string& key, bool value) const
{
    return setItem(key, plist_new_bool(value ? 1 : 0));
}

bool AppPreferences::setItem(const std::string& key, Node item) const
{
    return setItems({{key, item}});
}

std::optional<std::string> AppPreferences::writeProblem(std::string_view text)
{
    if (text.size() > kMaxPreferencesFileSize)
        return "the preferences file would grow to " + std::to_string(text.size()) + " bytes, past the "
               + std::to_string(kMaxPreferencesFileSize) + " it can be read at";
    // Uses the same parse as the readers, so text accepted here is text they accept later.
    if (!isReadableText(text))
        return std::string("the preferences file would be nested more deeply than it can be read at");
    return std::nullopt;
}

// Takes ownership of the nodes, also when it fails, and applies the whole list in one write. A
// null node removes its key; if a key is listed twice, the later entry wins.
bool AppPreferences::setItems(std::vector<std::pair<std::string, Node>> items, std::string* why) const
{
    // Wrapped before anything can return, so that the early exits below free the nodes not yet
    // handed over.
    std::vector<std::pair<std::string, PlistPtr>> owned;
    for (auto& [key, item] : items)
        owned.emplace_back(key, PlistPtr(item));
    ReadResult read = readDictionary(m_path);
    PlistPtr dict = std::move(read.dict);
    if (!dict)
        dict.reset(plist_new_dict());
    if (read.state == FileState::Unreadable) {
        // Kept for the user: it may hold values this process cannot read.
        const auto aside = movedAsidePath();
        std::error_code ec;
        std::filesystem::rename(m_path, aside, ec);
        // Stops before the write, which would otherwise replace the very file that could not be
        // kept.
        if (ec) {
            MORVIK_WARNING("preferences %s cannot be read and cannot be moved aside (%s); not written",
                           m_path.c_str(), ec.message().c_str());
            return false;
        }
        MORVIK_WARNING("preferences %s cannot be read; kept as %s, new preferences started", m_path.c_str(),
                       aside.c_str());
        // Set before the caller's items, so that an item for the same key overrides it. A file
        // that was merely missing does not get this mark here.
        plist_dict_set_item(static_cast<plist_t>(dict.get()), kPrefFirstUp, plist_new_bool(1));
    }
    for (auto& [key, item] : owned) {
        // release() because the dictionary owns the node from here on; keeping it in the PlistPtr
        // as well would free it twice.
        if (item)
            plist_dict_set_item(static_cast<plist_t>(dict.get()), key.c_str(), static_cast<plist_t>(item.release()));
        else if (plist_dict_get_item(static_cast<plist_t>(dict.get()), key.c_str()))
            plist_dict_remove_item(static_cast<plist_t>(dict.get()), key.c_str());
    }
    char* xml = nullptr;
    uint32_t length = 0;
    // The output is XML whatever form was read, so a binary file turns into XML at its first
    // change.
    plist_to_xml(static_cast<plist_t>(dict.get()), &xml, &length);
    if (!xml)
        return false;
    const std::string text(xml, length);
    plist_to_xml_free(xml);
    // A file its own readers refuse would lose every preference at once.
    if (const auto problem = writeProblem(text)) {
        MORVIK_WARNING("%s; %s not changed", problem->c_str(), m_path.c_str());
        if (why)
            *why = *problem + "; not changed";
        return false;
    }
    std::error_code ec;
    // The error is not looked at: a folder that could not be made shows up as a failed write just
    // below.
    std::filesystem::create_directories(m_path.parent_path(), ec);
    if (std::string why; !KRAction::writeFileAtomically(m_path, text, &why)) {
        MORVIK_WARNING("cannot write preferences %s: %s", m_path.c_str(), why.c_str());
        return false;
    }
    return true;
}

} // namespace MorvikAction
