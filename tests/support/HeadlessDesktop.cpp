/*
 * Runs a real Wayland compositor without a screen, in folders of its own, for tests that need a
 * desktop. start() checks the session bus, builds a fresh environment, lets the subclass's
 * prepare() choose the program and arguments, launches it, and waits for its socket and bus name
 * before afterStart() finishes the job. Failures go through fail(), which keeps the reason, stops
 * the compositor and returns false, so a step can simply return its result. The waits share
 * waitUntil(), which keeps the event loop turning so that process states stay current.
 */
#include "HeadlessDesktop.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace DesktopTest {

namespace {

// Guards against a hung machine, not a pacing assumption: each wait ends
// as soon as what it waits for is there. GNOME Shell takes a few seconds to
// start under software rendering.
constexpr int kGuardMs = 60000;

// A bus of the shell's own standing in for the system bus: GNOME Shell asks
// logind, accounts and others there and carries on when they are absent,
// but gives up when there is no system bus at all.
constexpr const char* kSystemBusConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
    <allow user="*"/>
  </policy>
</busconfig>
)";

// Copies the files below one folder to the same relative places in another: sub/a.js under from
// becomes sub/a.js under to. The iterator yields files only, so empty folders are not recreated
// and hidden files are left out. QFile::copy does not overwrite, so a file already at the target
// makes the whole copy fail, with earlier files left in place.
bool copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// Serves two ends: before the launch an owner means another desktop is in the way, after it that
// ours has arrived. Without a bus interface the answer is false.
bool hasOwner(const char* busName)
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(QString::fromLatin1(busName));
}

} // namespace

HeadlessDesktop::~HeadlessDesktop()
{
    stop();
}

// Checks first and pauses 20 ms between checks, so a condition that already holds costs nothing.
// The deadline is looked at only after a failed check; a check that itself blocks, such as a D-Bus
// call, can therefore run past the guard time.
bool HeadlessDesktop::waitUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(kGuardMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// The reason is stored before the stop. Callers that quote the log build their text before
// calling, and stop() does nothing when no process was launched yet.
bool HeadlessDesktop::fail(const QString& reason)
{
    m_skipReason = reason;
    stop();
    return false;
}

bool HeadlessDesktop::start()
{
    if (!QDBusConnection::sessionBus().isConnected())
        return fail(QStringLiteral("no session bus (run under dbus-run-session)"));
    if (!m_dir.isValid())
        return fail(QStringLiteral("cannot make a folder for %1").arg(QLatin1String(name())));
    // This has to come before the launch: the wait further down takes any owner of the name as a
    // sign that our own compositor is up.
    if (hasOwner(busName()))
        return fail(QStringLiteral("%1 is owned on this bus already: another %2 runs here")
                        .arg(QLatin1String(busName()), QLatin1String(name())));
    m_runtime = QDir(m_dir.path()).filePath(QStringLiteral("run"));
    QDir().mkpath(m_runtime);
    // The runtime folder must belong to its user alone, as the XDG rules ask of XDG_RUNTIME_DIR.
    QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_socketName = QStringLiteral("morvik-wayland");

    const QProcessEnvironment outside = QProcessEnvironment::systemEnvironment();
    // Starts out empty instead of as a copy, so the compositor sees only what is put in here and
    // by prepare(). The display variables of the surrounding session do not reach it.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), outside.value(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), outside.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")));
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(m_dir.path()).filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(m_dir.path()).filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), QDir(m_dir.path()).filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QLatin1String(desktopName()));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    // Settings stay in the process's memory and are not saved to the user's store.
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    QString program;
    QStringList arguments;
    // prepare() has recorded its own reason by the time it returns false.
    if (!prepare(program, arguments, env))
        return false;

    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(env);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // Output goes to a file, not a pipe, so log() can read it at any moment, also after the
    // process has ended.
    m_process->setStandardOutputFile(QDir(m_dir.path()).filePath(QStringLiteral("compositor.log")));
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->start(program, arguments);
    if (!m_process->waitForStarted())
        return fail(QStringLiteral("cannot start %1: %2").arg(program, m_process->errorString()));

    const QString socket = QDir(m_runtime).filePath(m_socketName);
    // Both signs are needed, since the socket and the bus name need not appear together. An early
    // end also stops the wait and makes it return true, which is why running() is tested before
    // the result is.
    const bool up = waitUntil([&] {
        return !running() || (QFileInfo::exists(socket) && hasOwner(busName()));
    });
    if (!running())
        return fail(QStringLiteral("%1 ended at start:\n%2").arg(QLatin1String(name()), lastLines(8)));
    if (!up)
        return fail(QStringLiteral("%1 did not come up within %2 s:\n%3")
                        .arg(QLatin1String(name()))
                        .arg(kGuardMs / 1000)
                        .arg(lastLines(8)));
    // The full path, not just the name: a client can then find the socket although its own
    // XDG_RUNTIME_DIR is a different folder.
    m_waylandDisplay = socket;
    return afterStart();
}

// Works on a copy of the given environment and changes only the display and session entries. It
// needs the socket path that start() sets, so call it after a successful start.
QProcessEnvironment HeadlessDesktop::clientEnvironment(QProcessEnvironment base) const
{
    base.remove(QStringLiteral("DISPLAY"));  // nothing may fall back to the tests' X server
    base.insert(QStringLiteral("WAYLAND_DISPLAY"), m_waylandDisplay);
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    base.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    base.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QLatin1String(desktopName()));
    return base;
}

// A process still in its starting state counts as running; before the launch there is none and the
// answer is false.
bool HeadlessDesktop::running() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

// Reads the whole file afresh on each call, and gives an empty string when it cannot be opened.
QString HeadlessDesktop::log() const
{
    QFile file(QDir(m_dir.path()).filePath(QStringLiteral("compositor.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString HeadlessDesktop::lastLines(int count) const
{
    const QStringList lines = log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // With 20 lines and a count of 8 this begins at line index 12; with 5 lines the difference is
    // -3, raised to 0, and all 5 are kept.
    return lines.mid(std::max<qsizetype>(0, lines.size() - count)).join(QLatin1Char('\n'));
}

// Asks politely first and allows 10 s, then kills and allows 5 s more. It returns at once when
// nothing runs, so fail() and the destructors can both call it.
void HeadlessDesktop::stop()
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(10000)) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

// The extension's id is the last part of its folder's path: /build/foo gives foo, while
// /build/foo/ would give an empty id. m_uuid is made from m_extensionDir, so that member must be
// declared before it.
HeadlessGnomeShell::HeadlessGnomeShell(QString extensionDir)
    : m_extensionDir(std::move(extensionDir)), m_uuid(QFileInfo(m_extensionDir).fileName())
{
}

// The base destructor calls stop() as well, but runs only after this body, which would be too late
// for that order.
HeadlessGnomeShell::~HeadlessGnomeShell()
{
    // The shell first, then the bus it uses.
    stop();
    if (m_systemBus && m_systemBus->state() != QProcess::NotRunning) {
        m_systemBus->terminate();
        m_systemBus->waitForFinished(5000);
    }
}

// Looks for both programs and the built extension before it copies or launches anything, so a
// missing one is reported by name.
bool HeadlessGnomeShell::prepare(QString& program, QStringList& arguments, QProcessEnvironment& env)
{
    program = QStandardPaths::findExecutable(QStringLiteral("gnome-shell"));
    if (program.isEmpty())
        return fail(QStringLiteral("gnome-shell is not installed (scripts/setup installs it)"));
    const QString busDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (busDaemon.isEmpty())
        return fail(QStringLiteral("dbus-daemon is not installed: GNOME Shell needs a system bus"));
    if (!QFileInfo(m_extensionDir).isDir())
        return fail(QStringLiteral("the extension is not built: %1").arg(m_extensionDir));
    // Taken from the environment being built, not the test's own, so the extension lands where
    // this shell will look for it.
    const QString data = env.value(QStringLiteral("XDG_DATA_HOME"));
    if (!copyFolder(m_extensionDir, QDir(data).filePath(QStringLiteral("gnome-shell/extensions/") + m_uuid)))
        return fail(QStringLiteral("cannot put the extension in the shell's data folder"));

    const QString systemSocket = QDir(m_dir.path()).filePath(QStringLiteral("system_bus_socket"));
    const QString config = QDir(m_dir.path()).filePath(QStringLiteral("system-bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(QString::fromLatin1(kSystemBusConfig).arg(systemSocket).toUtf8()) < 0)
        return fail(QStringLiteral("cannot write the system bus's configuration"));
    // Closing flushes the text to disk before the daemon is started to read it.
    file.close();
    m_systemBus = std::make_unique<QProcess>();
    m_systemBus->setProcessChannelMode(QProcess::MergedChannels);
    m_systemBus->setStandardOutputFile(QDir(m_dir.path()).filePath(QStringLiteral("system-bus.log")));
    // Without a fork the daemon stays the very process that QProcess watches, so its state and
    // terminate() apply to the bus itself.
    m_systemBus->start(busDaemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                   QStringLiteral("--nopidfile")});
    // A started process does not yet listen. The wait ends when the socket is there or the daemon
    // has died, and the last check tells these two apart.
    if (!m_systemBus->waitForStarted()
        || !waitUntil([&] { return QFileInfo::exists(systemSocket) || m_systemBus->state() == QProcess::NotRunning; })
        || !QFileInfo::exists(systemSocket))
        return fail(QStringLiteral("the shell's system bus did not start"));
    // start() hands env to the process only after prepare() returns, so this address still reaches
    // the shell.
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + systemSocket);

    // The display name must be m_socketName, because start() waits for a socket of exactly that
    // name.
    arguments = {QStringLiteral("--headless"), QStringLiteral("--wayland"), QStringLiteral("--no-x11"),
                 QStringLiteral("--virtual-monitor"), QStringLiteral("1280x800"),
                 QStringLiteral("--wayland-display=") + m_socketName};
    return true;
}

bool HeadlessGnomeShell::afterStart()
{
    // The shell's own extension service, as gnome-extensions enable uses it.
    const auto call = [&](const char* method) {
        QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                                                        QStringLiteral("org.gnome.Shell.Extensions"),
                                                        QString::fromLatin1(method));
        m << m_uuid;
        // Blocks for at most 10 s and gives back an error message instead of a reply when the call
        // fails, so callers look at the type.
        return QDBusConnection::sessionBus().call(m, QDBus::Block, 10000);
    };
    // The shell takes its name before it exports its objects.
    QDBusMessage enabled;
    // An error reply leads to another try after the pause, until a real reply comes or the shell
    // ends. The reply only shows that the call got through; its content is not read, and the state
    // asked for below decides whether the extension runs.
    waitUntil([&] {
        enabled = call("EnableExtension");
        return enabled.type() == QDBusMessage::ReplyMessage || !running();
    });
    if (enabled.type() != QDBusMessage::ReplyMessage)
        return fail(QStringLiteral("GNOME Shell did not enable the extension: %1\n%2")
                        .arg(enabled.errorMessage(), lastLines(30)));
    // States of GNOME Shell's extension system: 1 enabled, 3 error, 4 out of
    // date.
    double state = 0;
    QString error;
    // Waits for a final state. A reply without one reads as 0, and like other values not listed it
    // leads to another question.
    waitUntil([&] {
        const QDBusMessage info = call("GetExtensionInfo");
        const QVariantMap map = qdbus_cast<QVariantMap>(info.arguments().value(0));
        state = map.value(QStringLiteral("state")).toDouble();
        error = map.value(QStringLiteral("error")).toString();
        return state == 1 || state == 3 || state == 4 || !running();
    });
    if (state != 1)
        return fail(QStringLiteral("GNOME Shell did not run the extension (state %1) %2:\n%3")
                        .arg(state)
                        .arg(error, lastLines(8)));
    // GNOME Shell ends its start in its overview, where a new window does
    // not take the focus; the user leaves it with the first click or key.
    // It says when its start is over.
    if (!waitUntil([&] { return log().contains(QStringLiteral("GNOME Shell started at")) || !running(); }) || !running())
        return fail(QStringLiteral("GNOME Shell did not finish its start:\n%1").arg(lastLines(8)));
    // One helper for both directions: with no value it reads the property, with a value it writes
    // it. The tests on set ask whether a value was given, not what it is, so overview(false) is a
    // write of false.
    const auto overview = [&](std::optional<bool> set) {
        QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                                                        QStringLiteral("org.freedesktop.DBus.Properties"),
                                                        set ? QStringLiteral("Set") : QStringLiteral("Get"));
        m << QStringLiteral("org.gnome.Shell") << QStringLiteral("OverviewActive");
        if (set)
            m << QVariant::fromValue(QDBusVariant(*set));
        return QDBusConnection::sessionBus().call(m, QDBus::Block, 10000);
    };
    QDBusMessage left = overview(false);
    // A reply to the write does not show that the overview has gone, so the property is read until
    // it is false. If the write failed, the wait is skipped.
    const bool closed = left.type() == QDBusMessage::ReplyMessage && waitUntil([&] {
        return !qdbus_cast<QDBusVariant>(overview(std::nullopt).arguments().value(0)).variant().toBool();
    });
    if (!closed)
        return fail(QStringLiteral("GNOME Shell did not leave its overview: %1").arg(left.errorMessage()));
    return true;
}

// Runs KWin from a copy in the test's own folder, so the installed program is only read.
bool HeadlessKWin::prepare(QString& program, QStringList& arguments, QProcessEnvironment& env)
{
    const QString installed = QStandardPaths::findExecutable(QStringLiteral("kwin_wayland"));
    if (installed.isEmpty())
        return fail(QStringLiteral("kwin_wayland is not installed (scripts/setup installs kwin-wayland)"));
    // A plain copy: the file capability stays behind.
    program = QDir(m_dir.path()).filePath(QStringLiteral("kwin_wayland"));
    if (!QFile::copy(installed, program)
        || !QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return fail(QStringLiteral("cannot copy %1").arg(installed));
    // KWin's own windows (none here) need no screen.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The socket name is again the one start() waits for, and the screen has the same 1280 by 800
    // as under GNOME Shell, so tests meet equal sizes on both.
    arguments = {QStringLiteral("--virtual"), QStringLiteral("--no-lockscreen"), QStringLiteral("--no-global-shortcuts"),
                 QStringLiteral("--socket"), m_socketName, QStringLiteral("--width"), QStringLiteral("1280"),
                 QStringLiteral("--height"), QStringLiteral("800")};
    return true;
}

} // namespace DesktopTest
