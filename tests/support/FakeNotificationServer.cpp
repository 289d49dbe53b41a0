/*
 * Answers notification calls over D-Bus and records them for a test to inspect. start() exports
 * the object, after which Notify() files a call, picks its id, and either answers at once or parks
 * the reply until release() sends it. waitForCalls() runs the event loop and rechecks the record
 * whenever notified() fires.
 */
#include "FakeNotificationServer.h"

#include <chrono>

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace {
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
} // namespace

// The object's address is part of the connection name, so two servers alive at once never share a
// connection.
FakeNotificationServer::FakeNotificationServer()
    : m_connection(QStringLiteral("fake-notification-server-%1").arg(quintptr(this)))
{
}

FakeNotificationServer::~FakeNotificationServer()
{
    QDBusConnection::disconnectFromBus(m_connection);
}

bool FakeNotificationServer::start()
{
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connection);
    // The object goes up before the name, so a client that sees the name finds something to call.
    return bus.isConnected()
           && bus.registerObject(QLatin1String(kPath), this, QDBusConnection::ExportAllSlots)
           && bus.registerService(QLatin1String(kService));
}

uint FakeNotificationServer::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                                    const QString& summary, const QString& body, const QStringList&,
                                    const QVariantMap& hints, int expireTimeout)
{
    // As the protocol has it: a known id is replaced in place, anything
    // else gets a new one.
    const bool known = replacesId >= kFirstId && replacesId < m_nextId;
    // The first call with 0 gets 41; a second with 41 keeps 41; one with 99 gets 42.
    const uint id = known ? replacesId : m_nextId++;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    m_calls.push_back({appName, replacesId, appIcon, summary, body, hints, expireTimeout, id,
                       std::chrono::duration_cast<std::chrono::microseconds>(now).count()});
    // With a delayed reply Qt drops the returned id, so the parked message carries it.
    if (m_hold) {
        setDelayedReply(true);
        m_held.push_back(message().createReply(id));
    }
    emit notified();
    return id;
}

void FakeNotificationServer::release()
{
    // Cleared first, so that later calls are answered directly.
    m_hold = false;
    QDBusConnection bus(m_connection);
    for (const QDBusMessage& reply : std::exchange(m_held, {}))
        bus.send(reply);
}

QStringList FakeNotificationServer::GetCapabilities()
{
    return {QStringLiteral("body")};
}

void FakeNotificationServer::CloseNotification(uint) {}

QString FakeNotificationServer::GetServerInformation(QString& vendor, QString& version, QString& specVersion)
{
    vendor = QStringLiteral("Morvik tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("fake-notification-server");
}

bool FakeNotificationServer::waitForCalls(size_t count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    const auto check = connect(this, &FakeNotificationServer::notified, &loop, [&] {
        if (m_calls.size() >= count)
            loop.quit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Calls already in need no wait, and notified() would not fire again for them.
    if (m_calls.size() < count) {
        guard.start(int(deadline.remainingTime()));
        loop.exec();
    }
    disconnect(check);
    return m_calls.size() >= count;
}
