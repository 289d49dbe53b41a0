// Broadcasts on a private session bus: what the application sends reaches
// an observer with the agreed keys and types, and malformed signals from
// the bus never reach observers as anything but absent values.
#include "KRDistributedCenter.h"
#include "MorvikDaemonLink/NotifyDaemon.h"
#include "MorvikDaemonLink/NotifyNames.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace Morvik::Notify;

// Collects what arrives and runs the event loop until `count` notifications
// came in (or a generous limit passes, which fails the test). The centre
// keeps its observers for good: what comes after the test goes into a list
// that outlives the inbox.
struct Inbox {
    std::shared_ptr<std::vector<KRNotification>> box = std::make_shared<std::vector<KRNotification>>();
    std::vector<KRNotification>& received = *box;
    explicit Inbox(const char* name, const std::string& sender = {})
    {
        KRDistributedCenter::defaultCenter().addObserver(
            name, [box = box](const KRNotification& n) { box->push_back(n); }, sender);
        // The bus connection hands out signals once the event loop has run.
        QCoreApplication::processEvents();
    }
    // The message with this object text. Signals that reach the connection
    // before its delivery is switched on are queued and may come out after
    // later ones, so the test matches by content, not by position.
    const KRNotification& withObject(const std::string& object) const
    {
        for (const auto& n : received)
            if (std::get<std::string>(n.object) == object)
                return n;
        static const KRNotification none;
        ADD_FAILURE() << "no message " << object;
        return none;
    }
    bool waitFor(size_t count)
    {
        QElapsedTimer timer;
        timer.start();
        while (received.size() < count && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return received.size() >= count;
    }
};

} // namespace

TEST(DistributedCenter, ApplicationMessagesCarryCodeAndValues)
{
    ASSERT_TRUE(KRDistributedCenter::defaultCenter().isConnected());
    Inbox inbox(kMorvikSettingChange);
    MorvikAction::sendMessageToDaemon(kMsgSettingsChanged);
    MorvikAction::sendDPiChangeToDaemon(2, 16, 18);
    MorvikAction::sendMessageToDaemon(kMsgOsdSwitch, {1});
    MorvikAction::sendMessageToDaemon(105, {});
    ASSERT_TRUE(inbox.waitFor(4));

    const auto& plain = inbox.withObject("101");
    ASSERT_TRUE(plain.userInfo);
    EXPECT_TRUE(plain.userInfo->empty());

    const auto& dpi = inbox.withObject("111");
    ASSERT_TRUE(dpi.userInfo);
    EXPECT_EQ(dpi.intValue("value1"), kShowDpi);
    EXPECT_EQ(dpi.intValue("value2"), 2);
    EXPECT_EQ(dpi.intValue("value3"), 16);
    EXPECT_EQ(dpi.intValue("value4"), 18);
    EXPECT_TRUE(std::holds_alternative<int32_t>(dpi.userInfo->at("value1")));

    const auto& osd = inbox.withObject("110");
    ASSERT_TRUE(osd.userInfo);
    EXPECT_TRUE(std::holds_alternative<bool>(osd.userInfo->at("value1")));
    EXPECT_EQ(osd.intValue("value1"), 1);

    const auto& none = inbox.withObject("105");
    ASSERT_TRUE(none.userInfo);
    EXPECT_TRUE(none.userInfo->empty());
}

TEST(DistributedCenter, MalformedSignalsAreDroppedOrReadAsAbsent)
{
    Inbox inbox(kMorvikDevStatus);
    auto send = [](const QVariantList& args) {
        QDBusMessage m = QDBusMessage::createSignal(KRDistributedCenter::kPath, KRDistributedCenter::kInterface,
                                                    kMorvikDevStatus);
        m.setArguments(args);
        ASSERT_TRUE(QDBusConnection::sessionBus().send(m));
    };
    send({42});                                   // no dictionary: dropped
    send({QString(), QString("not a dict")});     // wrong second argument: dropped
    QVariantMap odd;
    odd.insert("type", QString("2"));             // a string where an int32 belongs
    odd.insert("value1", QVariant::fromValue<qlonglong>(1LL << 40));
    odd.insert("value2", 17);
    send({QString(), odd});
    QVariantMap good;
    good.insert("type", int(kStatusPresent));
    good.insert("value", int(kStatusPresent));
    send({QString(), good});

    ASSERT_TRUE(inbox.waitFor(2));
    EXPECT_EQ(inbox.received.size(), 2u);
    const bool oddFirst = inbox.received[0].intValue("value2") == 17;
    const auto& first = inbox.received[oddFirst ? 0 : 1];
    const auto& second = inbox.received[oddFirst ? 1 : 0];
    EXPECT_EQ(first.intValue("type"), 0);
    EXPECT_EQ(first.intValue("value1"), 0);
    EXPECT_EQ(first.intValue("value2"), 17);
    EXPECT_EQ(second.intValue("type"), kStatusPresent);
    EXPECT_EQ(second.intValue("value"), kStatusPresent);
}

namespace {

// A device status with `marker` as its value, sent over `bus`; the bus has
// routed it to every receiver by the time this returns (a round trip on the
// same connection comes after it).
void sendStatus(QDBusConnection bus, int marker)
{
    QDBusMessage m = QDBusMessage::createSignal(KRDistributedCenter::kPath, KRDistributedCenter::kInterface,
                                                kMorvikDevStatus);
    QVariantMap info;
    info.insert("type", int(kStatusProfile));
    info.insert("value", marker);
    m << QString() << info;
    ASSERT_TRUE(bus.send(m));
    QDBusMessage ping = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                      "org.freedesktop.DBus.Peer", "Ping");
    bus.call(ping, QDBus::Block, 5000);
}

} // namespace

// Another program on the bus sends a device status: only the daemon's (the
// owner of its bus name at the time) reaches an observer that names it.
TEST(DistributedCenter, DeviceStatusCountsOnlyFromTheOwnerOfTheDaemonsName)
{
    Inbox inbox(kMorvikDevStatus, kDaemonBusName);
    QDBusConnection daemon = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "daemon");
    QDBusConnection forger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "forger");
    ASSERT_TRUE(daemon.isConnected() && forger.isConnected());

    // Each forged status goes out (and is routed) before the next genuine
    // one: were it let through, it would arrive first.
    sendStatus(forger, 1);   // nobody owns the name
    sendStatus(daemon, 2);   // nor yet the daemon
    ASSERT_TRUE(daemon.registerService(kDaemonBusName));
    sendStatus(forger, 3);
    sendStatus(daemon, 4);
    ASSERT_TRUE(inbox.waitFor(1));
    ASSERT_TRUE(daemon.unregisterService(kDaemonBusName));
    ASSERT_TRUE(forger.registerService(kDaemonBusName));  // a new daemon
    sendStatus(daemon, 5);
    sendStatus(forger, 6);
    ASSERT_TRUE(inbox.waitFor(2));
    std::vector<int32_t> values;
    for (const auto& n : inbox.received)
        values.push_back(n.intValue("value"));
    EXPECT_EQ(values, (std::vector<int32_t>{4, 6}));
    forger.unregisterService(kDaemonBusName);
    QDBusConnection::disconnectFromBus("daemon");
    QDBusConnection::disconnectFromBus("forger");
}

// No code carries more than four values: a larger dictionary is dropped,
// however large, and the messages around it still arrive.
TEST(DistributedCenter, DictionariesWithMoreValuesThanAnyCodeAreDropped)
{
    Inbox inbox(kMorvikSettingChange);
    const struct {
        int entries;
        bool delivered;
    } cases[] = {{0, true}, {4, true}, {5, false}, {200000, false}};
    for (const auto& c : cases) {
        QVariantMap info;
        for (int i = 0; i < c.entries; ++i)
            info.insert(QStringLiteral("value%1").arg(i + 1), i);
        QDBusMessage m = QDBusMessage::createSignal(KRDistributedCenter::kPath, KRDistributedCenter::kInterface,
                                                    kMorvikSettingChange);
        m << QString::number(c.entries) << info;
        ASSERT_TRUE(QDBusConnection::sessionBus().send(m));
    }
    MorvikAction::sendMessageToDaemon(kMsgSettingsChanged);  // the last one sent
    ASSERT_TRUE(inbox.waitFor(3));
    std::vector<std::string> objects;
    for (const auto& n : inbox.received)
        objects.push_back(std::get<std::string>(n.object));
    std::sort(objects.begin(), objects.end());
    EXPECT_EQ(objects, (std::vector<std::string>{"0", "101", "4"}));
    for (const auto& c : cases) {
        if (c.delivered) {
            EXPECT_EQ(inbox.withObject(std::to_string(c.entries)).userInfo->size(), size_t(c.entries));
        }
    }
}

namespace {

// The signals of interface com.vexo.Morvik in an introspection document, as
// "Name(type,type)".
std::vector<std::string> interfaceSignals(const QByteArray& xml)
{
    std::vector<std::string> found;
    QXmlStreamReader reader(xml);
    bool inInterface = false;
    std::string current;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringView tag = reader.name();
        if (reader.isStartElement() && tag == u"interface")
            inInterface = reader.attributes().value("name") == QLatin1String("com.vexo.Morvik");
        else if (reader.isEndElement() && tag == u"interface")
            inInterface = false;
        else if (inInterface && reader.isStartElement() && tag == u"signal")
            current = reader.attributes().value("name").toString().toStdString() + "(";
        else if (inInterface && reader.isStartElement() && tag == u"arg" && !current.empty())
            current += (current.back() == '(' ? "" : ",") + reader.attributes().value("type").toString().toStdString();
        else if (inInterface && reader.isEndElement() && tag == u"signal") {
            found.push_back(current + ")");
            current.clear();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return found;
}

} // namespace

// What the programs put on the bus is the shipped interface file: the
// centre's object answers introspection with its signals, and a name the
// file does not declare is neither sent nor watched.
TEST(DistributedCenter, TheBusObjectIsTheShippedInterface)
{
    QFile shipped(QString::fromUtf8(MORVIK_DBUS_INTERFACE_FILE));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const std::vector<std::string> expected = interfaceSignals(shipped.readAll());
    ASSERT_EQ(expected, (std::vector<std::string>{"MorvikSettingChange(s,a{sv})", "MorvikDevStatus(s,a{sv})"}));

    KRDistributedCenter& center = KRDistributedCenter::defaultCenter();
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
        bus.baseService(), KRDistributedCenter::kPath, "org.freedesktop.DBus.Introspectable", "Introspect"));
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(interfaceSignals(reply.arguments().value(0).toString().toUtf8()), expected);

    EXPECT_FALSE(center.post("MorvikSettingChanged", "101", {}));
    EXPECT_FALSE(center.addObserver("MorvikDevStatusX", [](const KRNotification&) {}));
    EXPECT_TRUE(center.post(kMorvikSettingChange, "101", {}));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
