// Broadcasts on a private session bus: what the application sends reaches
// an observer with the agreed keys and types, and malformed signals from
// the bus never reach observers as anything but absent values.
#include "KRDistributedCenter.h"
#include "MorvikAction/NotifyDaemon.h"
#include "MorvikAction/NotifyNames.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace Morvik::Notify;

// Collects what arrives and runs the event loop until `count` notifications
// came in (or a generous limit passes, which fails the test).
struct Inbox {
    std::vector<KRNotification> received;
    explicit Inbox(const char* name)
    {
        KRDistributedCenter::defaultCenter().addObserver(name, [this](const KRNotification& n) { received.push_back(n); });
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

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
