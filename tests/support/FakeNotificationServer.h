// A desktop notification server for tests: owns org.freedesktop.Notifications
// on the session bus (on a connection of its own, so that a client in the
// same process talks to it through the bus) and keeps every Notify call.
// Its answers can be held back to see what a client does meanwhile.
#pragma once

#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <vector>

struct NotifyCall {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QVariantMap hints;
    int expireTimeout = 0;
    uint answeredId = 0;  // the id the server gave it
    // When it came: the system clock's time, in µs since the epoch (as
    // dbus-monitor stamps the messages it sees).
    long long receivedAt = 0;
};

class FakeNotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Ids start here, so that a client sending 0 or its own guess shows.
    static constexpr uint kFirstId = 41;

    FakeNotificationServer();
    ~FakeNotificationServer() override;

    // Takes the name on the session bus; false when there is no bus or the
    // name is taken.
    bool start();
    // While held, calls are kept but not answered; release() answers them.
    void holdAnswers(bool hold) { m_hold = hold; }
    void release();

    const std::vector<NotifyCall>& calls() const { return m_calls; }
    // Waits (on the event loop) until `count` calls have come in all.
    bool waitForCalls(size_t count, int timeoutMs = 20000);

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout);
    QStringList GetCapabilities();
    void CloseNotification(uint id);
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion);

signals:
    void notified();

private:
    QString m_connection;
    std::vector<NotifyCall> m_calls;
    std::vector<QDBusMessage> m_held;
    bool m_hold = false;
    uint m_nextId = kFirstId;
};
