#include "FakeTrayWatcher.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace {
constexpr const char* kName = "org.kde.StatusNotifierWatcher";
int gConnections = 0;
} // namespace

FakeTrayWatcher::FakeTrayWatcher() : m_connection(QStringLiteral("fake-tray-watcher-%1").arg(++gConnections)) {}

FakeTrayWatcher::~FakeTrayWatcher()
{
    QDBusConnection bus(m_connection);
    if (bus.isConnected()) {
        // Released by a call the bus answers, so the name is gone when this
        // returns.
        bus.unregisterService(QLatin1String(kName));
        bus.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
    }
    QDBusConnection::disconnectFromBus(m_connection);
}

bool FakeTrayWatcher::start()
{
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connection);
    if (!bus.isConnected())
        return false;
    if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties))
        return false;
    return bus.registerService(QLatin1String(kName));
}

void FakeTrayWatcher::RegisterStatusNotifierItem(const QString& service)
{
    // An item may give its object path only; its bus name is then the
    // sender's.
    const QString name = service.startsWith(QLatin1Char('/')) ? message().service() : service;
    m_items.append(name);
    emit StatusNotifierItemRegistered(name);
}

void FakeTrayWatcher::RegisterStatusNotifierHost(const QString&)
{
    emit StatusNotifierHostRegistered();
}
