// The display's notifications in the session's language: the words of each
// picture, and the resolution written after a level's, come out of the
// translation the daemon chose at its start.
#include "AppTranslation.h"
#include "FakeNotificationServer.h"
#include "OsdNotifier.h"

#include <QDBusConnection>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(OsdNotifications, TheWordsAreInTheLanguageOfTheSession)
{
    // The program's other tests run in this process, in English.
    struct BackToEnglish {
        ~BackToEnglish() { MorvikTranslation::use(QStringLiteral("en")); }
    } backToEnglish;
    FakeNotificationServer server;
    ASSERT_TRUE(server.start());
    OsdNotifier notifier(QDBusConnection::sessionBus());
    QSignalSpy answers(&notifier, &OsdNotifier::answered);
    const struct {
        const char* locale;
        std::function<void(OsdNotifier&)> show;
        const char* words;
    } cases[] = {
        {"de", [](OsdNotifier& n) { n.showWithImageTag("P2"); }, "Profil 2"},
        {"de", [](OsdNotifier& n) { n.showDpi(1, 16, 18); }, "DPI-Stufe 2: 1600 DPI"},
        {"fr", [](OsdNotifier& n) { n.showWithImageTag("battle"); }, "Mode d'éclairage : combat"},
        {"ja", [](OsdNotifier& n) { n.showWithImageTag("rate3"); }, "レポートレート 1000 Hz"},
        {"zh_TW", [](OsdNotifier& n) { n.showDpi(0, 4, 4); }, "DPI 段位 1：400 DPI"},
        {"en", [](OsdNotifier& n) { n.showWithImageTag("normal"); }, "Light mode: Normal"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].locale);
        ASSERT_TRUE(MorvikTranslation::use(QString::fromLatin1(cases[i].locale)));
        cases[i].show(notifier);
        ASSERT_TRUE(server.waitForCalls(i + 1));
        // The next one goes out only once this one was answered.
        while (answers.count() < int(i) + 1)
            ASSERT_TRUE(answers.wait());
        EXPECT_EQ(server.calls()[i].summary.toStdString(), cases[i].words);
    }
}

} // namespace
