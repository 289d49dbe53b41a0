// Every channel of the suite writes through the one log: one destination,
// one level setting, whatever library the line comes from.
#include "FakeBackend.h"
#include "KRDeviceRequester.h"
#include "KRLog.h"
#include "KRLogger.h"
#include "KRUSBListen.h"
#include "MorvikRuntime/MorvikLog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>

namespace {

struct Line {
    KRLog::Level level;
    std::string text;
};

// Collects what reaches the shared log during a test. The sink and the threshold belong to the
// whole process, so each test has to put them back.
class OneLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The text arrives as a view and is copied into a string, because the lines are read long
        // after the logging call has returned.
        KRLog::setSink([this](KRLog::Level level, std::string_view text) { lines.push_back({level, std::string(text)}); });
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it must be gone before the fixture is destroyed; a
        // later log line would otherwise write into a dead vector.
        KRLog::setSink(nullptr);
        KRLog::setThreshold(KRLog::levelFromEnvironment());
    }

    // A requester that prints, on a bus with one mouse that refuses requests.
    std::unique_ptr<KRDeviceRequester> refusingMouse()
    {
        auto dev = std::make_shared<FakeDevice>();
        // Every request to this device fails with EPIPE, which shows up in the log as "Broken
        // pipe".
        dev->failWith = EPIPE;
        auto backend = std::make_unique<FakeBackend>();
        // The mouse has to be listed before the backend is moved into the requester, as the test
        // has no access to it afterwards.
        backend->initial = {FakeBackend::mouse(1, dev)};
        auto req = std::make_unique<KRDeviceRequester>(std::move(backend));
        req->setIsPrintMsg(true);
        return req;
    }

    std::vector<Line> lines;
};

// The result is ignored because the test looks only at the line the failure logs. The buffer is
// local and has to last just for this call.
void sendOneRequest(KRDeviceRequester& req)
{
    std::array<uint8_t, 8> report{0xDE};
    IOUSBDevRequest r;
    r.bmRequestType = 0x21;
    r.bRequest = 9;
    r.wValue = 0x0300;
    r.wLength = 8;
    r.pData = report.data();
    req.sendDeviceRequest(r);
}

} // namespace

TEST_F(OneLog, EveryChannelWritesToTheSameLog)
{
    // Info lets the four warnings through and holds back the debug lines of the mouse's arrival,
    // so the exact count below can be checked.
    KRLog::setThreshold(KRLog::Level::Info);
    MORVIK_WARNING("core %d", 1);
    KRLOG_WARNING(QStringLiteral("widgets"));
    const auto req = refusingMouse();
    ASSERT_TRUE(req->listenDevWithVid(0x12CF, 0x0200));  // its arrival lines are debug lines
    sendOneRequest(*req);
    KRUSBListen listener;  // without an application object it cannot run
    EXPECT_FALSE(listener.startListen());

    // Stops the test when the count is off, since the checks below index the vector directly.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, KRLog::Level::Warning);
    EXPECT_EQ(lines[0].text, "core 1");
    EXPECT_EQ(lines[1].level, KRLog::Level::Warning);
    // The widget macro puts the source file and a position before the text. Only the two ends are
    // compared, so moving the call within the file does not break the test.
    EXPECT_TRUE(lines[1].text.starts_with("OneLogTest.cpp:")) << lines[1].text;
    EXPECT_TRUE(lines[1].text.ends_with(" widgets")) << lines[1].text;
    EXPECT_EQ(lines[2].level, KRLog::Level::Warning);
    EXPECT_EQ(lines[2].text, "Request failed,OS reported error: Broken pipe");
    EXPECT_EQ(lines[3].level, KRLog::Level::Warning);
    EXPECT_EQ(lines[3].text, "No application object to run the loop in");
}

// The widget library's level, the core's debug switch and the requester's
// device lines follow one setting.
TEST_F(OneLog, OneLevelForEveryChannel)
{
    // Kept as closures so that the same calls run once with debug on and once with it off. The
    // third makes a new requester each time and accounts for two lines, hence 1 + 1 + 2 = 4 below.
    const std::function<void()> debugLines[] = {
        [] { MORVIK_DEBUG("core"); },
        [] { KRLOG_DEBUG(QStringLiteral("widgets")); },
        [this] { refusingMouse()->listenDevWithVid(0x12CF, 0x0200); },  // "device added", " *dev"
    };
    KRLogger::getLogger().setLevel(KRLogger::Debug);
    EXPECT_TRUE(Morvik::Log::debugEnabled());
    for (const auto& write : debugLines)
        write();
    ASSERT_EQ(lines.size(), 4u);
    for (const Line& line : lines)
        EXPECT_EQ(line.level, KRLog::Level::Debug) << line.text;
    EXPECT_EQ(lines[2].text, "-[KRDeviceRequester deviceAdded:](): device added 1.");

    lines.clear();
    // The level was raised through the widget logger and is lowered through the core's switch.
    // Switching debug off lands on Info.
    Morvik::Log::setDebugEnabled(false);
    EXPECT_EQ(KRLogger::getLogger().level(), KRLogger::Info);
    for (const auto& write : debugLines)
        write();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front().text;
}

TEST(LogLevel, ReadFromMorvikDebug)
{
    const struct {
        const char* value;  // none: unset
        KRLog::Level level;
    } cases[] = {
        {nullptr, KRLog::Level::Info}, {"", KRLog::Level::Info},     {"0", KRLog::Level::Info},
        {"1", KRLog::Level::Debug},    {"yes", KRLog::Level::Debug},
    };
    for (const auto& c : cases) {
        // An unset variable and an empty one are separate rows, and setenv cannot take a null
        // value. The final argument 1 overwrites what the previous row left.
        if (c.value)
            ::setenv("MORVIK_DEBUG", c.value, 1);
        else
            ::unsetenv("MORVIK_DEBUG");
        EXPECT_EQ(KRLog::levelFromEnvironment(), c.level) << (c.value ? c.value : "(unset)");
    }
    ::unsetenv("MORVIK_DEBUG");
}
