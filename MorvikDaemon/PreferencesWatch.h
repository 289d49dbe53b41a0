// Tells when the preferences file's content changed, and only then. The
// configuration folder ($XDG_CONFIG_HOME) is shared with every other
// program of the session, some of which save a file there every few
// hundred milliseconds: the folder is watched (the file is replaced by a
// rename, which a watch on the file itself would lose), but events of other
// names are dropped before anything is read. An event for the file is
// checked against what was read last: the same size, modification time and
// inode is no change; a rewrite with the same bytes (a save that changed
// nothing) is none either. A file kept as a symbolic link is watched where
// the link points as well.
#pragma once

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class QSocketNotifier;

class PreferencesWatch : public QObject {
    Q_OBJECT
public:
    // Watches `file` (which need not exist yet); its folder is made when
    // missing, so that a first save is seen.
    explicit PreferencesWatch(std::filesystem::path file);
    ~PreferencesWatch() override;
    PreferencesWatch(const PreferencesWatch&) = delete;
    PreferencesWatch& operator=(const PreferencesWatch&) = delete;

    // Whether the watch could be set up; without it nothing is reported.
    bool watching() const { return m_fd >= 0; }
    // Events for the file looked at so far (whether or not it changed).
    int looks() const { return m_looks; }

    // Takes the file as it is now as the one last read, so that only a
    // later change is reported.
    void takeCurrent();

signals:
    // The file's content differs from what it was at the last report (or
    // takeCurrent); a file that went away counts as a change too.
    void changed();

private:
    struct Seen {
        bool exists = false;
        bool regular = false;
        uintmax_t size = 0;
        int64_t mtimeNs = 0;
        uint64_t inode = 0;
        uint64_t device = 0;
        size_t hash = 0;  // of the bytes, when a regular file the reader takes
    };
    void readEvents();
    void look();
    // Watches the folder of the file a symbolic link in the file's place
    // points to (or stops, when it is a link no more).
    void followLink();
    Seen statNow() const;

    std::filesystem::path m_file;
    std::string m_name;
    int m_fd = -1;
    int m_folderWatch = -1;
    int m_targetWatch = -1;
    std::filesystem::path m_targetFolder;
    std::string m_targetName;
    std::unique_ptr<QSocketNotifier> m_notifier;
    Seen m_seen;
    int m_looks = 0;
};
