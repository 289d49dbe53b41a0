/*
 * Gets the daemon's script running inside KWin by a chain of asynchronous D-Bus calls. load() asks
 * isScriptLoaded, a script already there goes through unloadScript, and then loadScript and start
 * follow, each sent from the reply handler of the call before. The chain begins in the constructor
 * when KWin already owns its bus name, and again when that name is registered later. m_loaded
 * turns true on a successful reply to start, and it decides whether the destructor has anything to
 * unload.
 */
#include "KWinScript.h"

#include "MorvikRuntime/MorvikLog.h"
#include "ShellFocusFollower.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr const char* kScriptingPath = "/Scripting";
constexpr const char* kScriptingInterface = "org.kde.kwin.Scripting";
// KWin answers at once; a KWin that does not is left alone.
constexpr int kCallTimeoutMs = 5000;

QDBusMessage scriptingCall(const char* method, const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(KWinScript::kKWinBusName),
                                                       QString::fromLatin1(kScriptingPath),
                                                       QString::fromLatin1(kScriptingInterface),
                                                       QString::fromLatin1(method));
    call.setArguments(arguments);
    return call;
}

QString scriptName()
{
    return QString::fromLatin1(ShellFocusFollower::kKWinScriptName);
}

// Calls `method` and runs `then` with the reply on this thread.
template <typename Then>
void callThen(QObject* context, const char* method, const QVariantList& arguments, Then then)
{
    // The watcher is a child of `context`, which is also the connection's receiver: if that object
    // dies while a call is pending, the handler does not run, so `then` may capture `this`.
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(scriptingCall(method, arguments), kCallTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, then] {
        watcher->deleteLater();
        // A timeout or a refusal arrives here too, as a message of type ErrorMessage, so a handler
        // that needs the answer tests the type first.
        then(QDBusMessage(watcher->reply()));
    });
}

} // namespace

KWinScript::KWinScript()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the object stays idle: no watcher, no loadFinished, and m_loaded stays
    // false.
    if (!bus.isConnected())
        return;
    m_watcher = std::make_unique<QDBusServiceWatcher>(QString::fromLatin1(kKWinBusName), bus,
                                                      QDBusServiceWatcher::WatchForRegistration);
    // Connected before the check below, so that a KWin appearing between the two steps is not
    // missed.
    connect(m_watcher.get(), &QDBusServiceWatcher::serviceRegistered, this, [this] { load(); });
    if (bus.interface() && bus.interface()->isServiceRegistered(QString::fromLatin1(kKWinBusName)))
        load();
}

KWinScript::~KWinScript()
{
    if (!m_loaded)
        return;
    // Waited for: the daemon ends right after, and a script left loaded
    // would go on calling a daemon that is gone.
    QDBusConnection::sessionBus().call(scriptingCall("unloadScript", {scriptName()}), QDBus::Block, 1000);
}

QString KWinScript::scriptFile()
{
    // With the name morvik-focus this gives kwin/scripts/morvik-focus/contents/code/main.js.
    const QString relative = QStringLiteral("kwin/scripts/%1/contents/code/main.js").arg(scriptName());
    const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
    if (!installed.isEmpty())
        return installed;
    // applicationDirPath() needs an application object, so this place is skipped without one.
    if (QCoreApplication::instance()) {
        // A program in /opt/x/bin looks in /opt/x/share/kwin/scripts; canonicalFilePath() then
        // resolves the "..".
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/") + relative);
        if (QFileInfo(beside).isFile())
            return QFileInfo(beside).canonicalFilePath();
    }
    // The source tree has no "scripts" folder in its path, so `relative` cannot be reused here.
    const QString source = QStringLiteral(MORVIK_DESKTOP_SOURCE_DIR "/kwin/%1/contents/code/main.js").arg(scriptName());
    return QFileInfo(source).isFile() ? source : QString();
}

void KWinScript::load()
{
    const QString file = scriptFile();
    if (file.isEmpty()) {
        MORVIK_WARNING("KWin runs, but the daemon's KWin script is not installed: profiles per application are off");
        emit loadFinished(false);
        return;
    }
    // A KWin that has just registered does not run what an earlier one had loaded, so the flag is
    // earned anew by start's reply.
    m_loaded = false;
    // An error reply counts as "not loaded" and goes straight on to loadFile(). `file` is captured
    // by value because load() has returned by then.
    callThen(this, "isScriptLoaded", {scriptName()}, [this, file](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool())
            unloadThenLoad(file);
        else
            loadFile(file);
    });
}

void KWinScript::unloadThenLoad(const QString& file)
{
    // The reply is ignored: loading is tried even when the unload failed, and loadFile() reports a
    // refusal.
    callThen(this, "unloadScript", {scriptName()}, [this, file](const QDBusMessage&) { loadFile(file); });
}

void KWinScript::loadFile(const QString& file)
{
    callThen(this, "loadScript", {file, scriptName()}, [this, file](const QDBusMessage& reply) {
        // An error reply becomes -1, so one test covers it and a negative number returned by KWin;
        // 0 and above go on to start.
        const int id = reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toInt() : -1;
        if (id < 0) {
            MORVIK_WARNING("KWin refused the script %s: %s", qPrintable(file),
                           reply.type() == QDBusMessage::ErrorMessage ? qPrintable(reply.errorMessage())
                                                                      : "it returned no script");
            emit loadFinished(false);
            return;
        }
        // start() runs every script loaded and not running yet.
        callThen(this, "start", {}, [this, file](const QDBusMessage& started) {
            m_loaded = started.type() == QDBusMessage::ReplyMessage;
            if (m_loaded)
                MORVIK_INFO("the KWin script %s runs", qPrintable(file));
            else
                MORVIK_WARNING("KWin did not start the script: %s", qPrintable(started.errorMessage()));
            emit loadFinished(m_loaded);
        });
    });
}
