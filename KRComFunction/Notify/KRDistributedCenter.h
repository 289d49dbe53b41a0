// Notifications between the processes of the logged-in user, as signals on
// the D-Bus session bus (path /com/vexo/Morvik, interface com.vexo.Morvik).
// The signals are those of the shipped interface file com.vexo.Morvik.xml:
// they go out through an adaptor generated from it, registered at the path
// (so the bus can introspect it), and observers subscribe by the signal
// signatures generated from it; a name the file does not declare is
// neither sent nor heard. Nothing is queued: a signal reaches the
// observers running when it is sent.
//
// Only the session bus is used: the bus daemon admits no connection but the
// user's own, so every signal on it comes from this user's programs. (Asking
// the bus for each sender's user would lose the messages of programs that
// exit right after sending.) Any of them can send any name, though: an
// observer that acts on what one program says (the daemon's device status)
// names that program's bus name and hears only its current owner. The
// content is outside input too: the object must be a string, the user info
// a dictionary of at most kMaxValues entries, and values of a type other
// than int32 or boolean read as absent.
#pragma once

#include "KRNotificationCenter.h"
#include "KRSignalRoute.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QDBusMessage;

class KRDistributedCenter : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kPath = "/com/vexo/Morvik";
    // The interface as its peers name it; the bus side takes it from the
    // interface file (a test holds the two together).
    static constexpr const char* kInterface = "com.vexo.Morvik";
    // The most values one message carries: message 111 with a DPI (value1
    // to value4) and the DPI status (type, value1 to value3). A larger
    // dictionary is refused before its entries are read.
    static constexpr int kMaxValues = 4;

    using Observer = std::function<void(const KRNotification&)>;

    // The process's centre on the session bus; created on first use, on the
    // thread that is to receive (the main thread).
    static KRDistributedCenter& defaultCenter();

    // True when the session bus is reachable.
    bool isConnected() const;

    // Sends `name` with a text object and a dictionary of int32 and boolean
    // values. Safe from any thread; returns false when nothing was sent (no
    // bus, or `name` is not a signal of the interface).
    bool post(const std::string& name, const std::string& object, const KRUserInfo& userInfo);

    // Waits until everything posted so far has left for the bus (before a
    // short-lived program exits).
    void flush();

    // Calls `observer` on this centre's thread for every `name` signal sent
    // after this returns. With a `sender` (a well-known bus name), only
    // signals from the connection that owns that name when they are sent
    // reach the observer; while nobody owns it, none do. False (and nothing
    // is watched) when `name` is not a signal of the interface.
    bool addObserver(const std::string& name, Observer observer, const std::string& sender = {});

    // Turns a received signal's arguments into a notification; none when
    // the arguments are not (string, dictionary) or the dictionary holds
    // more than kMaxValues entries.
    static std::optional<KRNotification> decode(const std::string& name, const QVariantList& arguments);

private:
    KRDistributedCenter();
    void onSignal(const std::string& sender, const QDBusMessage& message);

    // The object at kPath that carries the generated adaptor.
    QObject m_busObject;
    QObject* m_adaptor = nullptr;
    bool m_registered = false;

    struct Watch {
        std::string name;
        std::string sender;
        Observer observer;
    };
    std::vector<Watch> m_watches;
    std::vector<std::unique_ptr<KRSignalRoute>> m_routes;
};
