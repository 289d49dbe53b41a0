// The compositors of the two large desktops for tests, each headless in a
// folder of its own and on the test's session bus, started once for a test
// program and ended with it:
//
//   - GNOME Shell (`gnome-shell --headless --wayland --no-x11` with a
//     virtual monitor), with the daemon's extension put in its data folder
//     and enabled; it runs beside a private system bus of its own, since
//     it gives up without one (it asks logind over it).
//   - KWin (`kwin_wayland --virtual`); Debian's binary carries a file
//     capability (cap_sys_resource) that a container may refuse at exec,
//     so a copy without it, in the harness's folder, is what runs.
//
// Neither opens an X display: a test's X server stays the tests' own. Where
// one cannot run (not installed, refused by the machine), start() says why,
// so that the test can skip with that line.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace DesktopTest {

class HeadlessDesktop {
public:
    virtual ~HeadlessDesktop();
    HeadlessDesktop(const HeadlessDesktop&) = delete;
    HeadlessDesktop& operator=(const HeadlessDesktop&) = delete;

    // Starts the compositor and waits until it answers on the bus and its
    // Wayland socket is there. False when it cannot run here; skipReason()
    // then says why (with the end of its own output).
    bool start();
    const QString& skipReason() const { return m_skipReason; }

    // The compositor's Wayland socket (absolute path: a WAYLAND_DISPLAY).
    const QString& waylandDisplay() const { return m_waylandDisplay; }
    // What a client of this desktop needs in its environment: the socket,
    // Qt's Wayland platform, the session type and the desktop's name.
    QProcessEnvironment clientEnvironment(QProcessEnvironment base) const;
    bool running() const;
    QString log() const;
    QString folder() const { return m_dir.path(); }

protected:
    HeadlessDesktop() = default;
    // What each desktop does differently.
    virtual const char* name() const = 0;        // for messages
    virtual const char* desktopName() const = 0;  // XDG_CURRENT_DESKTOP
    virtual const char* busName() const = 0;      // owned once it is up
    // Prepares the folder and says what to run; false (with fail()) when it
    // cannot.
    virtual bool prepare(QString& program, QStringList& arguments, QProcessEnvironment& env) = 0;
    // Runs after the compositor is up; false (with fail()) when what the
    // test needs in it is missing.
    virtual bool afterStart() { return true; }
    bool fail(const QString& reason);
    // Runs the event loop until `done` or the guard runs out.
    static bool waitUntil(const std::function<bool()>& done);
    QString lastLines(int count) const;
    // Ends the compositor (if it runs).
    void stop();

    QTemporaryDir m_dir{QStringLiteral("/tmp/morvik-desktop-XXXXXX")};
    QString m_runtime;
    QString m_socketName;

private:
    std::unique_ptr<QProcess> m_process;
    QString m_waylandDisplay;
    QString m_skipReason;
};

class HeadlessGnomeShell : public HeadlessDesktop {
public:
    // `extensionDir`: the extension's folder (named by its uuid), copied
    // into the shell's data folder and enabled once the shell runs.
    explicit HeadlessGnomeShell(QString extensionDir);
    ~HeadlessGnomeShell() override;

protected:
    const char* name() const override { return "GNOME Shell"; }
    const char* desktopName() const override { return "GNOME"; }
    const char* busName() const override { return "org.gnome.Shell"; }
    bool prepare(QString& program, QStringList& arguments, QProcessEnvironment& env) override;
    bool afterStart() override;

private:
    QString m_extensionDir;
    QString m_uuid;
    std::unique_ptr<QProcess> m_systemBus;
};

class HeadlessKWin : public HeadlessDesktop {
public:
    HeadlessKWin() = default;

protected:
    const char* name() const override { return "KWin"; }
    const char* desktopName() const override { return "KDE"; }
    const char* busName() const override { return "org.kde.KWin"; }
    bool prepare(QString& program, QStringList& arguments, QProcessEnvironment& env) override;
};

} // namespace DesktopTest
