// The daemon's script in KWin (Plasma 5.27 and 6): when KWin is on the
// session bus (at the daemon's start or later), the script the package
// installs is loaded through KWin's scripting interface (/Scripting,
// org.kde.kwin.Scripting: loadScript, then start) and from then on reports
// the focused window to the daemon; the user enables nothing. A script of
// that name already loaded (a daemon that crashed) is unloaded first, so
// that the one loaded runs from the file found now. At the daemon's end the
// script is unloaded again.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QDBusServiceWatcher;

class KWinScript : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kKWinBusName = "org.kde.KWin";

    // Watches for KWin on the session bus and loads the script once it is
    // there.
    KWinScript();
    ~KWinScript() override;

    // The installed script's main file: the first of the XDG data folders
    // that holds kwin/scripts/<name>/contents/code/main.js, else the one
    // beside the program (<program>/../share/...), else the source tree's;
    // empty when none is found.
    static QString scriptFile();
    bool loaded() const { return m_loaded; }

signals:
    // The script was loaded and started (true) or KWin refused it (false).
    void loadFinished(bool loaded);

private:
    void load();
    void unloadThenLoad(const QString& file);
    void loadFile(const QString& file);

    std::unique_ptr<QDBusServiceWatcher> m_watcher;
    bool m_loaded = false;
};
