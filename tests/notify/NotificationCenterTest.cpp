/*
 * Checks a notification centre from the observer's side: who is called, in what order and on which
 * thread, what its value readers return, and when removal takes effect. Each test builds its own
 * centre, so no observers carry over between them. Lambdas record into locals of the test, which
 * are read after the posting thread is joined.
 */
#include "KRNotificationCenter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(NotificationCenter, DeliversByNameInRegistrationOrderOnThePostingThread)
{
    KRNotificationCenter center;
    std::vector<std::string> calls;
    std::thread::id seenOn;
    center.addObserver("A", [&](const KRNotification& n) {
        calls.push_back("first " + std::to_string(n.objectInt()));
        seenOn = std::this_thread::get_id();
    });
    center.addObserver("B", [&](const KRNotification&) { calls.push_back("other"); });
    center.addObserver("A", [&](const KRNotification& n) { calls.push_back("second " + std::to_string(n.intValue("value1"))); });

    std::thread poster([&] { center.post({"A", int32_t{7}, KRUserInfo{{"value1", int32_t{3}}}}); });
    // Taken before join, because a joined std::thread no longer has an id to compare.
    const auto posterId = poster.get_id();
    poster.join();
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "second 3"}));
    EXPECT_EQ(seenOn, posterId);
}

TEST(NotificationCenter, AbsentOrMistypedValuesReadAsZero)
{
    KRNotification n{"X", std::string("text"), KRUserInfo{{"flag", true}, {"name", std::string("x")}}};
    EXPECT_EQ(n.objectInt(), 0);
    EXPECT_EQ(n.intValue("flag"), 1);
    EXPECT_EQ(n.intValue("name"), 0);
    EXPECT_EQ(n.intValue("missing"), 0);
    EXPECT_EQ(KRNotification{}.intValue("value1"), 0);
}

TEST(NotificationCenter, RemovedObserverIsNeverCalledAgain)
{
    KRNotificationCenter center;
    int selfRemoving = 0;
    // Declared before the observer because the lambda captures it by reference; addObserver has
    // filled it in by the time the first post runs the lambda.
    KRNotificationCenter::Token token = 0;
    token = center.addObserver("A", [&](const KRNotification&) {
        ++selfRemoving;
        center.removeObserver(token);  // from inside its own call
    });
    center.post({"A", {}, std::nullopt});
    center.post({"A", {}, std::nullopt});
    EXPECT_EQ(selfRemoving, 1);

    // Removal on one thread while another keeps posting: once removeObserver
    // returns, the observer has run for the last time.
    std::atomic<bool> removed{false};
    std::atomic<int> lateCalls{0};
    const auto t = center.addObserver("B", [&](const KRNotification&) {
        if (removed)
            ++lateCalls;
    });
    std::atomic<bool> stop{false};
    std::thread poster([&] {
        while (!stop)
            center.post({"B", {}, std::nullopt});
    });
    std::this_thread::yield();
    center.removeObserver(t);
    // Set only after removeObserver has returned, so an observer that sees true is running too
    // late and is counted.
    removed = true;
    stop = true;
    poster.join();
    EXPECT_EQ(lateCalls, 0);
}
