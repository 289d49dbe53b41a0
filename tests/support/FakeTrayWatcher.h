// A StatusNotifierWatcher for tests, as a panel runs one: owns
// org.kde.StatusNotifierWatcher on the session bus (on a connection of its
// own), says a host is there, and keeps the items that register.
#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>

class FakeTrayWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    FakeTrayWatcher();
    ~FakeTrayWatcher() override;

    // Takes the name; false when there is no bus or the name is taken.
    bool start();

    // The bus names of the items registered so far, oldest first.
    QStringList items() const { return m_items; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString& service);
    void RegisterStatusNotifierHost(const QString& service);

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();

private:
    QString m_connection;
    QStringList m_items;
};
