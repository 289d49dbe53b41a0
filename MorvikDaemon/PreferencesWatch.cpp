#include "PreferencesWatch.h"

#include "MorvikPrefs/AppPreferences.h"
#include "MorvikRuntime/MorvikLog.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What replaces or rewrites an entry of the folder. A write in place ends
// with IN_CLOSE_WRITE; a rename over the file is IN_MOVED_TO; removing it
// (or renaming it away) is a change too.
constexpr uint32_t kFolderEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE;

} // namespace

PreferencesWatch::PreferencesWatch(std::filesystem::path file)
    : m_file(std::move(file)), m_name(m_file.filename().string())
{
    std::error_code ec;
    std::filesystem::create_directories(m_file.parent_path(), ec);
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd >= 0)
        m_folderWatch = ::inotify_add_watch(m_fd, m_file.parent_path().c_str(), kFolderEvents | IN_ONLYDIR);
    if (m_fd >= 0 && m_folderWatch < 0) {
        MORVIK_WARNING("cannot watch %s (%s); changed focus rules count from the next start",
                       m_file.parent_path().c_str(), std::strerror(errno));
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_fd < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
    followLink();
    takeCurrent();
}

void PreferencesWatch::followLink()
{
    // A preferences file kept as a symbolic link (a dotfiles folder) is
    // written where the link points: that folder is watched too, for the
    // file the link names.
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::canonical(m_file, ec);
    const std::filesystem::path folder = std::filesystem::canonical(m_file.parent_path(), ec);
    const bool elsewhere = !target.empty() && (target.parent_path() != folder || target.filename() != m_name);
    const std::string name = elsewhere ? target.filename().string() : std::string();
    if (elsewhere && target.parent_path() == m_targetFolder && name == m_targetName)
        return;
    if (m_targetWatch >= 0 && m_targetWatch != m_folderWatch)
        ::inotify_rm_watch(m_fd, m_targetWatch);
    m_targetWatch = -1;
    m_targetFolder.clear();
    m_targetName.clear();
    if (!elsewhere)
        return;
    // The same folder as the link's gives the same watch, with both names.
    m_targetWatch = ::inotify_add_watch(m_fd, target.parent_path().c_str(), kFolderEvents | IN_ONLYDIR | IN_MASK_ADD);
    if (m_targetWatch < 0) {
        MORVIK_WARNING("cannot watch %s (%s); changes made there count from the next start",
                       target.parent_path().c_str(), std::strerror(errno));
        return;
    }
    m_targetFolder = target.parent_path();
    m_targetName = name;
}

PreferencesWatch::~PreferencesWatch()
{
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

PreferencesWatch::Seen PreferencesWatch::statNow() const
{
    Seen seen;
    struct stat st {};
    // Through a symbolic link: a preferences file kept as a link is read
    // through it too.
    if (::stat(m_file.c_str(), &st) != 0)
        return seen;
    seen.exists = true;
    seen.regular = S_ISREG(st.st_mode);
    seen.size = static_cast<uintmax_t>(st.st_size);
    seen.mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    seen.inode = st.st_ino;
    seen.device = st.st_dev;
    return seen;
}

void PreferencesWatch::takeCurrent()
{
    m_seen = statNow();
    // Read as the preferences reader reads it (a regular file of a size it
    // takes, opened without waiting): a FIFO put in its place meanwhile
    // must not stop the daemon's loop.
    if (m_seen.regular && m_seen.size <= MorvikAction::kMaxPreferencesFileSize)
        if (const auto bytes = MorvikAction::AppPreferences(m_file).readableText())
            m_seen.hash = std::hash<std::string_view>{}(*bytes);
}

void PreferencesWatch::readEvents()
{
    // Whole events only: the buffer is aligned for the kernel's structure
    // and large enough for several names of the longest length.
    alignas(inotify_event) std::array<char, 16 * (sizeof(inotify_event) + NAME_MAX + 1)> buffer;
    bool ours = false;
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer.data(), buffer.size());
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            // The kernel pads the name with zero bytes.
            const std::string_view name = event->len > 0 ? std::string_view(event->name) : std::string_view();
            if ((event->wd == m_folderWatch && name == m_name) || (event->wd == m_targetWatch && name == m_targetName))
                ours = true;
            // The queue ran over: the file's event may be among those lost.
            if (event->mask & IN_Q_OVERFLOW)
                ours = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    if (ours)
        look();
}

void PreferencesWatch::look()
{
    ++m_looks;
    // The link may point elsewhere now.
    followLink();
    const Seen before = m_seen;
    const Seen now = statNow();
    if (now.exists == before.exists && now.size == before.size && now.mtimeNs == before.mtimeNs
        && now.inode == before.inode && now.device == before.device)
        return;
    takeCurrent();
    // A rewrite of the same bytes: new time and inode, same content.
    if (m_seen.exists && before.exists && m_seen.size == before.size && m_seen.hash == before.hash)
        return;
    emit changed();
}
