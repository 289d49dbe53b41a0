#include "KRDistributedCenter.h"

#include "KRLog.h"
#include "krmorvikadaptor.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusReply>
#include <QMetaMethod>

#include <algorithm>


namespace {

// The interface name and the signals, as generated from the interface file.
QString interfaceName()
{
    const QMetaObject& meta = KRMorvikAdaptor::staticMetaObject;
    return QString::fromLatin1(meta.classInfo(meta.indexOfClassInfo("D-Bus Interface")).value());
}

// The D-Bus signature of the interface's signal `name` ("sa{sv}"); none
// when the interface has no such signal.
std::optional<QString> signalSignature(const std::string& name)
{
    const QMetaObject& meta = KRMorvikAdaptor::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() != QMetaMethod::Signal || method.name() != QByteArrayView(name))
            continue;
        QString signature;
        for (int p = 0; p < method.parameterCount(); ++p)
            signature += QString::fromLatin1(QDBusMetaType::typeToSignature(method.parameterMetaType(p)));
        return signature;
    }
    return std::nullopt;
}

QVariantMap toDBus(const KRUserInfo& info)
{
    QVariantMap map;
    for (const auto& [key, value] : info) {
        if (const auto* i = std::get_if<int32_t>(&value))
            map.insert(QString::fromStdString(key), QVariant::fromValue<int>(*i));
        else if (const auto* b = std::get_if<bool>(&value))
            map.insert(QString::fromStdString(key), QVariant::fromValue<bool>(*b));
        else if (const auto* s = std::get_if<std::string>(&value))
            map.insert(QString::fromStdString(key), QString::fromStdString(*s));
    }
    return map;
}

// Values of the types the protocol uses; anything else is left out so that
// it reads as absent.
KRNotifyValue fromDBus(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int: return static_cast<int32_t>(v.toInt());
    case QMetaType::Bool: return v.toBool();
    default: return std::monostate{};
    }
}

// The entries of an a{sv} argument, read one by one so that a dictionary
// larger than `limit` is refused after limit + 1 entries instead of being
// built whole; none when it is too large.
std::optional<QVariantMap> readDictionary(const QDBusArgument& arg, int limit)
{
    QVariantMap map;
    arg.beginMap();
    while (!arg.atEnd()) {
        if (map.size() >= limit)
            return std::nullopt;
        QString key;
        QDBusVariant value;
        arg.beginMapEntry();
        arg >> key >> value;
        arg.endMapEntry();
        map.insert(key, value.variant());
    }
    arg.endMap();
    return map;
}

// The bus connection's own thread sends what the adaptor emits. A program
// that posts and then ends at once would tear down the D-Bus type registry
// under that thread; waiting for the bus's answer first lets it finish.
void flushAtExit()
{
    KRDistributedCenter::defaultCenter().flush();
}

} // namespace

KRDistributedCenter& KRDistributedCenter::defaultCenter()
{
    static KRDistributedCenter* center = new KRDistributedCenter();
    return *center;
}

KRDistributedCenter::KRDistributedCenter()
{
    m_adaptor = new KRMorvikAdaptor(&m_busObject);
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_registered = bus.isConnected() && bus.registerObject(kPath, &m_busObject, QDBusConnection::ExportAdaptors);
    if (m_registered && QCoreApplication::instance())
        qAddPostRoutine(flushAtExit);
}

bool KRDistributedCenter::isConnected() const
{
    return QDBusConnection::sessionBus().isConnected();
}

bool KRDistributedCenter::post(const std::string& name, const std::string& object, const KRUserInfo& userInfo)
{
    if (!m_registered || !signalSignature(name))
        return false;
    // Emitting the adaptor's signal hands it to the bus connection, which
    // sends it in order with everything else this process sends.
    return QMetaObject::invokeMethod(m_adaptor, name.c_str(), Qt::DirectConnection,
                                     Q_ARG(QString, QString::fromStdString(object)),
                                     Q_ARG(QVariantMap, toDBus(userInfo)));
}

void KRDistributedCenter::flush()
{
    // Messages of one connection arrive in order, so the bus's answer to a
    // ping means everything sent before it has gone out.
    QDBusMessage ping = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                       "org.freedesktop.DBus.Peer", "Ping");
    QDBusConnection::sessionBus().call(ping, QDBus::Block, 5000);
}

bool KRDistributedCenter::addObserver(const std::string& name, Observer observer, const std::string& sender)
{
    const auto signature = signalSignature(name);
    if (!signature) {
        KRLog::writef(KRLog::Level::Error, "%s is not a signal of %s", name.c_str(), qPrintable(interfaceName()));
        return false;
    }
    const bool first = std::none_of(m_watches.begin(), m_watches.end(),
                                    [&](const Watch& w) { return w.name == name && w.sender == sender; });
    m_watches.push_back({name, sender, std::move(observer)});
    if (!first)
        return true;
    // A route per name and sender: a signal matching two subscriptions must
    // reach each observer once. With a sender the bus itself only passes
    // that name's current owner's signals, and Qt checks the owner again.
    m_routes.push_back(std::make_unique<KRSignalRoute>(
        [this, sender](const QDBusMessage& message) { onSignal(sender, message); }));
    // Messages of another signature never reach the route.
    QDBusConnection::sessionBus().connect(QString::fromStdString(sender), kPath, interfaceName(),
                                          QString::fromStdString(name), *signature, m_routes.back().get(),
                                          SLOT(onSignal(QDBusMessage)));
    // The bus learns the new match rule asynchronously; wait until it has,
    // so that whatever is sent after this returns reaches the observer.
    flush();
    return true;
}

std::optional<KRNotification> KRDistributedCenter::decode(const std::string& name, const QVariantList& arguments)
{
    if (arguments.size() < 2 || arguments[0].metaType().id() != QMetaType::QString)
        return std::nullopt;
    QVariantMap map;
    if (arguments[1].canConvert<QDBusArgument>()) {
        const QDBusArgument arg = arguments[1].value<QDBusArgument>();
        if (arg.currentSignature() != QLatin1String("a{sv}"))
            return std::nullopt;
        auto read = readDictionary(arg, kMaxValues);
        if (!read)
            return std::nullopt;
        map = std::move(*read);
    } else if (arguments[1].metaType().id() == QMetaType::QVariantMap) {
        map = arguments[1].toMap();
        if (map.size() > kMaxValues)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    KRNotification n;
    n.name = name;
    n.object = arguments[0].toString().toStdString();
    KRUserInfo info;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const KRNotifyValue value = fromDBus(it.value());
        if (!std::holds_alternative<std::monostate>(value))
            info.emplace(it.key().toStdString(), value);
    }
    n.userInfo = std::move(info);
    return n;
}

void KRDistributedCenter::onSignal(const std::string& sender, const QDBusMessage& message)
{
    if (message.type() != QDBusMessage::SignalMessage || message.interface() != interfaceName()
        || message.path() != QLatin1String(kPath))
        return;
    const std::string name = message.member().toStdString();
    const auto notification = decode(name, message.arguments());
    if (!notification)
        return;
    // Copy: an observer may add observers while being called.
    const std::vector<Watch> watches = m_watches;
    for (const Watch& w : watches)
        if (w.name == name && w.sender == sender)
            w.observer(*notification);
}
