// The on-screen display as desktop notifications (the Wayland session's
// display): what reaches a notification server on the test's private bus,
// how quick changes replace one notification, and a session without a
// server. Every wait is for the server's calls or the notifier's answers.
#include "DaemonHarness.h"
#include "FakeNotificationServer.h"
#include "KRLog.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "OsdNotifier.h"

#include <QDBusConnection>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using DaemonTest::Harness;
using DaemonTest::Step;

bool waitForAnswers(QSignalSpy& spy, int count)
{
    while (spy.count() < count)
        if (!spy.wait(SimTest::kGuardMs))
            return false;
    return true;
}

struct StateCase {
    const char* what;
    std::function<void(OsdNotifier&)> show;
    const char* words;
};

TEST(OsdNotifications, EachStateInTheWordsOfItsPictureReplacingThePreviousOne)
{
    FakeNotificationServer server;
    ASSERT_TRUE(server.start());
    OsdNotifier notifier(QDBusConnection::sessionBus());
    QSignalSpy answers(&notifier, &OsdNotifier::answered);
    const StateCase cases[] = {
        {"a profile", [](OsdNotifier& n) { n.showWithImageTag("P2"); }, "Profile 2"},
        {"a DPI level with X in hundreds", [](OsdNotifier& n) { n.showDpi(1, 16, 18); }, "DPI level 2: 1600 DPI"},
        {"a report rate", [](OsdNotifier& n) { n.showWithImageTag("rate3"); }, "Report rate 1000 Hz"},
        {"a light mode", [](OsdNotifier& n) { n.showWithImageTag("battle"); }, "Light mode: Battle"},
        {"the lowest level", [](OsdNotifier& n) { n.showDpi(0, 4, 4); }, "DPI level 1: 400 DPI"},
    };
    uint previous = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        cases[i].show(notifier);
        ASSERT_TRUE(server.waitForCalls(i + 1));
        ASSERT_TRUE(waitForAnswers(answers, int(i) + 1));
        const NotifyCall& call = server.calls()[i];
        EXPECT_EQ(call.summary, QString::fromUtf8(cases[i].words));
        EXPECT_EQ(call.appName, QStringLiteral("Morvik"));
        // The names the package installs: the icon and the desktop entry.
        EXPECT_EQ(call.appIcon, QStringLiteral("morvik-option"));
        EXPECT_EQ(call.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("com.vexo.MorvikOption"));
        EXPECT_EQ(call.expireTimeout, 3000) << "as long as the display window stays up";
        EXPECT_EQ(call.replacesId, previous) << "replaces the notification before it";
        EXPECT_EQ(notifier.lastId(), call.answeredId);
        previous = call.answeredId;
    }
    EXPECT_EQ(previous, FakeNotificationServer::kFirstId) << "one notification, replaced each time";
}

TEST(OsdNotifications, StatesWithoutAPictureSendNothing)
{
    FakeNotificationServer server;
    ASSERT_TRUE(server.start());
    OsdNotifier notifier(QDBusConnection::sessionBus());
    notifier.showWithImageTag("P9");
    notifier.showWithImageTag("");
    notifier.showDpi(7, 16, 16);
    notifier.showWithImageTag("P1");
    ASSERT_TRUE(server.waitForCalls(1));
    EXPECT_EQ(server.calls().front().summary, QStringLiteral("Profile 1"));
}

TEST(OsdNotifications, ChangesBeforeTheServerAnswersFoldIntoTheNewest)
{
    FakeNotificationServer server;
    ASSERT_TRUE(server.start());
    server.holdAnswers(true);
    OsdNotifier notifier(QDBusConnection::sessionBus());
    QSignalSpy answers(&notifier, &OsdNotifier::answered);
    notifier.showWithImageTag("P1");
    ASSERT_TRUE(server.waitForCalls(1));
    // Presses while the first is on its way: only the last one counts, and it
    // must replace the first, whose id is known only from the answer.
    notifier.showWithImageTag("P2");
    notifier.showDpi(2, 32, 32);
    notifier.showWithImageTag("P3");
    server.release();
    ASSERT_TRUE(server.waitForCalls(2));
    ASSERT_TRUE(waitForAnswers(answers, 2));
    EXPECT_EQ(server.calls()[1].summary, QStringLiteral("Profile 3"));
    EXPECT_EQ(server.calls()[1].replacesId, server.calls()[0].answeredId);
    EXPECT_EQ(server.calls().size(), 2u);
}

TEST(OsdNotifications, WithoutAServerOneWarningAndNothingElse)
{
    std::vector<std::string> warnings;
    KRLog::setSink([&](KRLog::Level level, std::string_view text) {
        if (level == KRLog::Level::Warning)
            warnings.emplace_back(text);
    });
    {
        OsdNotifier notifier(QDBusConnection::sessionBus());
        QSignalSpy answers(&notifier, &OsdNotifier::answered);
        for (const char* key : {"P1", "rate0", "normal"}) {
            notifier.showWithImageTag(key);
            ASSERT_TRUE(waitForAnswers(answers, answers.count() + 1));
        }
        EXPECT_EQ(notifier.lastId(), 0u);
    }
    KRLog::setSink(nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("notification"), std::string::npos) << warnings.front();
}

// The handler with notifications in place of the window: a DPI press on the
// virtual mouse and a change the application asks to show reach the server;
// no display window is made; the display switched off sends nothing.
TEST(OsdNotifications, TheHandlerSendsTheMousesSwitchesAsNotifications)
{
    FakeNotificationServer server;
    ASSERT_TRUE(server.start());
    // Stage codes in slot 0, so that dpi-up reports a switch.
    Harness::ctl({"poke", "257", "18", "18", "18", "18", "18", "18", "18", "18"});
    Harness h;
    h.handler().setOsdNotifier(std::make_unique<OsdNotifier>(QDBusConnection::sessionBus()));
    h.wakeOn(&server, &FakeNotificationServer::notified);
    const auto said = [&](size_t i) { return server.calls().size() > i ? server.calls()[i].summary : QString(); };
    ASSERT_TRUE(h.run({
        {"the mouse is there", nullptr, [&] { return !h.statuses().empty(); }},
        {"dpi-up on the mouse", [] { Harness::ctl({"press", "dpi-up"}); },
         [&] { return said(0).startsWith(QStringLiteral("DPI level ")); }},
        {"the application shows a light mode",
         [] { Harness::message(111, {{"value1", 2}, {"value2", 1}}); },
         [&] { return said(1) == QStringLiteral("Light mode: Battle"); }},
        {"display off, then a profile and display on again",
         [] {
             Harness::message(110, {{"value1", false}});
             Harness::message(111, {{"value1", 1}, {"value2", 2}});
             Harness::message(110, {{"value1", true}});
             Harness::message(111, {{"value1", 1}, {"value2", 4}});
         },
         [&] { return server.calls().size() >= 3; }},
    })) << h.failure;
    // The words of the level and resolution the handler told the bus.
    const auto dpi = std::find_if(h.statuses().begin(), h.statuses().end(),
                                  [](const KRNotification& n) { return n.intValue("type") == Morvik::Notify::kStatusDpi; });
    ASSERT_NE(dpi, h.statuses().end());
    EXPECT_EQ(said(0), QStringLiteral("DPI level %1: %2 DPI").arg(dpi->intValue("value1") + 1).arg(dpi->intValue("value2") * 100));
    EXPECT_EQ(said(2), QStringLiteral("Profile 5")) << "nothing while the display was off";
    EXPECT_EQ(h.handler().showMsgFrm(), nullptr) << "no display window beside the notifications";
    EXPECT_EQ(h.handler().getShowFrmView(), nullptr) << "asked for the window, still none";
    EXPECT_EQ(h.handler().showMsgFrm(), nullptr);
}

} // namespace
