#include "PreferencesWatch.h"

#include "KRAction.h"
#include "MorvikAction/AppPreferences.h"
#include "MorvikLog.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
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
    if (m_fd >= 0 && ::inotify_add_watch(m_fd, m_file.parent_path().c_str(), kFolderEvents | IN_ONLYDIR) < 0) {
        MORVIK_WARNING("cannot watch %s (%s); changed focus rules count from the next start",
                       m_file.parent_path().c_str(), std::strerror(errno));
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_fd < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
    takeCurrent();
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
    // Only a regular file of a size the reader takes is read: a FIFO in its
    // place would never end.
    if (m_seen.regular && m_seen.size <= MorvikAction::kMaxPreferencesFileSize)
        if (const auto bytes = KRAction::readWholeFile(m_file))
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
            if (event->len > 0 && std::string_view(event->name) == m_name)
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
