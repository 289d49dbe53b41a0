// One subscription of the distributed centre on the session bus: the
// signals of one name (and, when set, of one sender) come in through this
// object's slot and go to the centre's handler.
#pragma once

#include <QDBusMessage>
#include <QObject>

#include <functional>

class KRSignalRoute : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QDBusMessage&)>;
    explicit KRSignalRoute(Handler handler) : m_handler(std::move(handler)) {}

public slots:
    void onSignal(const QDBusMessage& message) { m_handler(message); }

private:
    Handler m_handler;
};
