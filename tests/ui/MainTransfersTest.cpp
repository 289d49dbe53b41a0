// The main window's transfers without a window: what the end of a transfer
// asks of the window, the read of all profiles while busy, and the warning
// texts of a failed transfer.
#include "MainTransfers.h"

#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikSync/DeviceWorker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace {

// Records what the transfers asked of the window.
class RecordingFace : public MainTransfers::Face {
public:
    void raiseBusy() override { ++busyCount; }
    void lowerBusy() override { --busyCount; }
    bool busy() const override { return busyCount != 0; }
    void setNeedSave(bool waiting) override { needSave.push_back(waiting); }
    void noteMouseButtons() override { ++noted; }
    void followReadProfiles() override { ++followed; }
    void relaunch() override { ++relaunched; }
    void closeApp() override { ++closed; }
    void showMessage(const QString& text) override { messages << text; }
    void say(const QString& text, bool failed) override { (failed ? failedLines : doneLines) << text; }

    int busyCount = 0;
    std::vector<bool> needSave;
    int noted = 0, followed = 0, relaunched = 0, closed = 0;
    QStringList messages, doneLines, failedLines;
};

class MainTransfersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "main-transfers-tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            s_app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Before the static objects it uses go.
    static void TearDownTestSuite() { s_app.reset(); }

    RecordingFace face;
    MainTransfers transfers{face};
    static std::unique_ptr<QCoreApplication> s_app;
};
std::unique_ptr<QCoreApplication> MainTransfersTest::s_app;

MorvikAction::TransferOutcome writeOutcome(int failures, bool gone, std::vector<std::string> warnings = {})
{
    MorvikAction::TransferOutcome outcome;
    outcome.result.failures = failures;
    outcome.result.deviceGone = gone;
    outcome.result.warnings = std::move(warnings);
    return outcome;
}

}  // namespace

// A write's end lowers the busy count it raised, shows the mouse's warnings,
// and warns of a failure; a mouse gone under it (and not listed again) ends
// the application to start again, without a dialog. A write that was not an
// Apply leaves the Apply button and the remembered buttons alone.
TEST_F(MainTransfersTest, TheEndOfAWriteTellsTheWindowWhatHappened)
{
    const MorvikAction::TransferOutcome notAll = writeOutcome(2, false);
    struct Case {
        const char* name;
        MorvikAction::TransferOutcome outcome;
        QStringList messages;
        int relaunched;
    } cases[] = {
        {"taken, with warnings", writeOutcome(0, false, {"macro 3 left out", "macro 4 left out"}),
         {"macro 3 left out", "macro 4 left out"}, 0},
        {"not all taken", notAll, {MainTransfers::failureText(&notAll.result, "writing to the mouse")}, 0},
        {"the mouse gone", writeOutcome(1, true, {"never shown"}), {}, 1},
    };
    for (const Case& c : cases) {
        RecordingFace face;
        MainTransfers transfers(face);
        face.busyCount = 1;
        transfers.finish(0, c.outcome);
        EXPECT_EQ(face.busyCount, 0) << c.name;
        EXPECT_EQ(face.messages, c.messages) << c.name;
        EXPECT_EQ(face.relaunched, c.relaunched) << c.name;
        EXPECT_TRUE(face.needSave.empty()) << c.name;
        // A failure is said in the status line as well, with its reason.
        EXPECT_EQ(face.failedLines, c.outcome.ok() || c.relaunched ? QStringList{} : c.messages) << c.name;
        EXPECT_EQ(face.noted, 0) << c.name;
        EXPECT_EQ(face.followed, 0) << c.name;
    }
}

// The end of the read of all profiles has the window show the active one,
// once, and lets profile switches through again.
TEST_F(MainTransfersTest, TheEndOfTheReadOfAllProfilesHasTheWindowFollow)
{
    face.busyCount = 1;
    transfers.finish(Morvik::Notify::kHideLoadReadAll, std::nullopt);
    EXPECT_EQ(face.followed, 1);
    EXPECT_EQ(face.busyCount, 0);
    EXPECT_FALSE(transfers.readAllRunning());
    EXPECT_TRUE(face.messages.isEmpty());
}

// While a transfer or a sub-window runs, the read of all profiles does not
// start (the busy count stays as it was).
TEST_F(MainTransfersTest, TheReadOfAllProfilesWaitsWhileBusy)
{
    face.busyCount = 1;
    transfers.readAll();
    EXPECT_EQ(face.busyCount, 1);
    EXPECT_FALSE(transfers.readAllRunning());
}

// One warning per kind of failure, the first that applies winning.
TEST_F(MainTransfersTest, AFailedTransferIsToldByWhatWentWrong)
{
    struct Case {
        const char* name;
        MorvikAction::SyncResult result;
        const char* expected;
    };
    auto result = [](int failures, bool gone, bool busy, std::string save, std::string refused) {
        MorvikAction::SyncResult r;
        r.failures = failures;
        r.deviceGone = gone;
        r.deviceBusy = busy;
        r.saveError = std::move(save);
        r.refused = std::move(refused);
        return r;
    };
    const Case cases[] = {
        {"refused", result(1, true, true, "disk full", "macro 2 is not what was stored"),
         "macro 2 is not what was stored"},
        {"not saved", result(0, false, false, "disk full", ""), "The profiles could not be saved: disk full"},
        {"busy", result(1, false, true, "", ""),
         "The mouse is busy with another program while writing. Try again when it has finished."},
        {"gone", result(1, true, false, "", ""),
         "The mouse stopped answering while writing. Check the connection and try again."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainTransfers::failureText(&c.result, "writing").toStdString(), c.expected) << c.name;
    EXPECT_EQ(MainTransfers::failureText(nullptr, "writing").toStdString(),
              "The mouse did not take everything while writing. Check the connection and try again.");
    const MorvikAction::SyncResult some = result(3, false, false, "", "");
    EXPECT_TRUE(MainTransfers::failureText(&some, "writing")
                    .startsWith("The mouse did not take everything while writing ("));
}
