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
                            [&](int32_t slot) { answers.push_back(slot); });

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
