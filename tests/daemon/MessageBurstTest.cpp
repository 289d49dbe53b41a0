// The daemon under bursts of the application's messages: restarts of the
// application and refreshes of the settings fold into as few as do the job,
// and a refresh never holds up the event loop while it waits for the mouse.
#include "OptionAppStarter.h"
#include "SettingsRefresh.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

bool waitUntil(const std::function<bool()>& done)
{
    QDeadlineTimer guard(20000);
    while (!done() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The application as the bus sees it, and the starts the daemon makes.
struct FakeApp {
    bool running = false;
    bool canStart = true;
    int started = 0;
    OptionAppStarter starter{{[this] { return running; },
                              [this] {
                                  started += canStart ? 1 : 0;
                                  return canStart;
                              }},
                             1ms};

    void requests(int n)
    {
        for (int i = 0; i < n; ++i)
            starter.request();
        ASSERT_TRUE(waitUntil([&] { return !starter.pending(); }));
    }
};

TEST(OptionAppStarter, StartsOneInstanceForABurstAndNoneWhileOneRunsOrComesUp)
{
    FakeApp app;
    app.requests(30);
    EXPECT_EQ(app.started, 1) << "thirty requests at once";
    app.requests(5);
    EXPECT_EQ(app.started, 1) << "the new instance has not taken its name yet";

    app.starter.instanceAppeared();
    app.running = true;
    app.requests(3);
    EXPECT_EQ(app.started, 1) << "an instance owns the name";

    app.running = false;  // it quit in order to restart
    app.requests(1);
    EXPECT_EQ(app.started, 2);
    EXPECT_EQ(app.starter.starts(), 2);
}

TEST(OptionAppStarter, AFailedStartDoesNotHoldOffTheNextRequest)
{
    FakeApp app;
    app.canStart = false;
    app.requests(1);
    EXPECT_EQ(app.starter.starts(), 0);
    app.canStart = true;
    app.requests(1);
    EXPECT_EQ(app.started, 1);
}

TEST(SettingsRefresh, ABurstDuringARefreshFoldsIntoOneMoreAndTheLoopNeverWaits)
{
    std::promise<void> answer;
    const std::shared_future<void> mouseAnswers = answer.get_future().share();
    int begun = 0;
    std::atomic<int> reads{0};
    std::vector<int32_t> answers;
    SettingsRefresh refresh([&] { ++begun; },
                            [&] {
                                ++reads;
                                // A mouse that is slow to answer. Read on the
                                // loop thread, it would never answer: the
                                // loop could not go on to set it free.
                                if (QThread::currentThread() == QCoreApplication::instance()->thread())
                                    return int32_t{-1};
                                mouseAnswers.wait_for(20s);
                                return int32_t{3};
                            },
                            [&](int32_t slot) { answers.push_back(slot); },
                            [](std::function<void()> resume) { resume(); });

    for (int i = 0; i < 100; ++i)
        refresh.request();
    EXPECT_TRUE(refresh.busy());
    EXPECT_EQ(begun, 1) << "the requests came back while the mouse had not answered";
    EXPECT_TRUE(answers.empty());

    answer.set_value();
    ASSERT_TRUE(waitUntil([&] { return !refresh.busy(); }));
    EXPECT_EQ(begun, 2);
    EXPECT_EQ(reads.load(), 2);
    EXPECT_EQ(answers, (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(refresh.runs(), 2);
}

// The steps of one refresh as they happen on the loop, with a mouse that
// answers at once and a settling the test ends by hand.
struct RefreshTrace {
    std::vector<std::string> events;
    std::function<void()> resume;
    int32_t mouseSlot = 1;
    SettingsRefresh refresh{[this] { events.push_back("begin"); },
                            [this] { return mouseSlot; },
                            [this](int32_t slot) { events.push_back("done " + std::to_string(slot)); },
                            [this](std::function<void()> then) {
                                events.push_back("settle");
                                resume = std::move(then);
                            }};
    int idles = 0;

    RefreshTrace()
    {
        QObject::connect(&refresh, &SettingsRefresh::idle, [this] { ++idles; });
    }
    bool settling() { return waitUntil([this] { return bool(resume); }); }
    void endSettling()
    {
        auto then = std::exchange(resume, nullptr);
        then();
    }
};

// The slot is kept before the mouse settles; the settling holds off the
// next refresh without holding up the loop, and only the last refresh of a
// burst says it is idle.
TEST(SettingsRefresh, KeepsTheSlotThenSettlesOnTheLoopBeforeTheNextRefresh)
{
    RefreshTrace t;
    t.refresh.request();
    ASSERT_TRUE(t.settling());
    EXPECT_EQ(t.events, (std::vector<std::string>{"begin", "done 1", "settle"}));
    EXPECT_TRUE(t.refresh.busy()) << "settling is part of the refresh";

    t.mouseSlot = 4;
    t.refresh.request();
    t.refresh.request();
    EXPECT_EQ(t.refresh.runs(), 1) << "requests while settling wait for its end";
    t.endSettling();
    ASSERT_TRUE(t.settling());
    EXPECT_EQ(t.events, (std::vector<std::string>{"begin", "done 1", "settle", "begin", "done 4", "settle"}));
    EXPECT_EQ(t.idles, 0);
    t.endSettling();
    EXPECT_FALSE(t.refresh.busy());
    EXPECT_EQ(t.idles, 1);
}

// A profile switch reported by the mouse while the slot is being read is
// newer than the read: the read's slot must not overwrite it. A switch
// before the refresh or after it does not touch the refresh.
TEST(SettingsRefresh, ASwitchReportedDuringTheReadWinsOverTheSlotRead)
{
    struct Case {
        const char* when;
        bool during;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"during the read", true, {"begin", "settle"}},
        {"before the refresh", false, {"begin", "done 1", "settle"}},
    };
    for (const Case& c : cases) {
        RefreshTrace t;
        if (!c.during)
            t.refresh.supersede();
        t.refresh.request();
        if (c.during)
            t.refresh.supersede();
        ASSERT_TRUE(t.settling()) << c.when;
        EXPECT_EQ(t.events, c.events) << c.when;
        t.endSettling();
        // The next refresh reads again.
        t.refresh.request();
        ASSERT_TRUE(t.settling()) << c.when;
        EXPECT_EQ(t.events.back(), "settle");
        EXPECT_EQ(t.events[t.events.size() - 2], "done 1") << c.when;
        t.endSettling();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
