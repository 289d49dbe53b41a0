// The main window's Backup…, Restore… and Reset without the window, on a
// virtual mouse of its own: a backup written and restored, the questions and
// the refusals, and nothing started while the window is busy.
#include "MainMaintenance.h"

#include "MorvikBackup/Backup.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikPrefs/SysPath.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "PanelKit/FileChooser.h"
#include "QtTestApp.h"
#include "SimProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Records what the maintenance asked of the window, and answers its
// questions as told.
class RecordingFace : public MainMaintenance::Face {
public:
    void raiseBusy() override { ++busyCount; }
    void lowerBusy() override { --busyCount; }
    bool busy() const override { return busyCount != 0; }
    bool changesWaiting() const override { return waiting; }
    bool confirmReset() override
    {
        ++resetAsked;
        return answer;
    }
    bool confirm(const QString& question) override
    {
        questions << question;
        return answer;
    }
    void showMessage(const QString& text) override { messages << text; }
    void warnFailed(const MorvikAction::SyncResult&, const QString& what) override { failures << what; }
    void followResetProfile() override { ++followedReset; }
    void followRestoredMouse(int32_t activeSlot, bool mouseHoldsIt) override
    {
        restored.emplace_back(activeSlot, mouseHoldsIt);
    }
    void resetWriteStarted(int32_t slot) override { resetSlots.push_back(slot); }
    void say(const QString& text, bool failed) override { (failed ? failedLines : doneLines) << text; }

    std::vector<int32_t> resetSlots;
    QStringList doneLines, failedLines;
    int busyCount = 0;
    bool waiting = false;
    bool answer = true;
    int resetAsked = 0;
    int followedReset = 0;
    QStringList questions, messages, failures;
    std::vector<std::pair<int32_t, bool>> restored;
};

class MainMaintenanceTest : public ::testing::Test {
protected:
    // The application's folders and the mouse are set up once, as the
    // application does once at its start.
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<SimTest::TempDir>();
        s_socket = s_dir->file("mouse.sock");
        ::setenv("XDG_DATA_HOME", s_dir->file("data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", s_dir->file("config").c_str(), 1);
        ::setenv("MORVIK_DEVICE", ("sim:" + s_socket).c_str(), 1);
        // The shipped factory image, as a new mouse has it.
        s_sim = std::make_unique<SimTest::SimServerProcess>(s_socket, s_dir->file("memory.bin"),
                                                            std::map<std::string, std::string>{},
                                                            std::vector<std::string>{});
        s_simStarted = s_sim->start();
        MorvikAction::getSysPath();
        MorvikAction::initMenuList();
        MorvikAction::startListenDev();
    }
    static void TearDownTestSuite()
    {
        s_sim.reset();
        s_dir.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_simStarted) << s_sim->stderrText();
        ASSERT_TRUE(MorvikAction::checkListenDev());
        m_previousChooser = MorvikAction::setFileChooser([this](const MorvikAction::FileChoice& choice) {
            chosen.push_back(choice.mode);
            return file;
        });
    }
    void TearDown() override { MorvikAction::setFileChooser(std::move(m_previousChooser)); }

    static void setActiveSlot(int slot)
    {
        ASSERT_EQ(SimTest::ctl(s_socket, {"poke", "0x8c", slot == 0 ? "50" : slot == 2 ? "52" : "51"}).status, 0);
    }
    static int activeSlotByte()
    {
        const SimTest::Finished f = SimTest::ctl(s_socket, {"peek", std::to_string(0x8c)});
        return f.status == 0 ? int(std::strtol(f.out.c_str(), nullptr, 16)) : -1;
    }
    static QString path(const char* name) { return QString::fromStdString(s_dir->file(name)); }

    RecordingFace face;
    MainMaintenance maintenance{face};
    std::optional<QString> file;  // what the file dialog answers; none: cancelled
    std::vector<MorvikAction::FileChoice::Mode> chosen;

private:
    MorvikAction::FileChooser m_previousChooser;
    static std::unique_ptr<SimTest::TempDir> s_dir;
    static std::string s_socket;
    static std::unique_ptr<SimTest::SimServerProcess> s_sim;
    static bool s_simStarted;
};
std::unique_ptr<SimTest::TempDir> MainMaintenanceTest::s_dir;
std::string MainMaintenanceTest::s_socket;
std::unique_ptr<SimTest::SimServerProcess> MainMaintenanceTest::s_sim;
bool MainMaintenanceTest::s_simStarted = false;

} // namespace

// The whole mouse goes into the file and comes back from it: the restore
// asks first, puts back the active profile the backup held and has the
// window follow it; the busy count is back where it was after each.
TEST_F(MainMaintenanceTest, ABackupWrittenIsRestored)
{
    setActiveSlot(2);
    file = path("mouse-backup.json");
    maintenance.backup();
    EXPECT_EQ(face.messages, QStringList{});
    EXPECT_EQ(face.busyCount, 0);
    // The window says where the backup went, in one line.
    EXPECT_EQ(face.doneLines, QStringList{QStringLiteral("Backup saved to %1").arg(*file)});
    EXPECT_EQ(face.failedLines, QStringList{});
    std::string why;
    const auto backup = MorvikAction::Backup::readBackupFile(file->toStdString(), &why);
    ASSERT_TRUE(backup) << why;
    EXPECT_EQ(backup->activeProfile, 2);

    setActiveSlot(0);
    maintenance.restore();
    ASSERT_EQ(face.questions.size(), 1);
    EXPECT_TRUE(face.questions[0].startsWith(QStringLiteral("Restore the mouse from mouse-backup.json?")));
    EXPECT_EQ(face.messages, QStringList{});
    EXPECT_EQ(face.restored, (std::vector<std::pair<int32_t, bool>>{{2, true}}));
    EXPECT_EQ(face.doneLines.value(1), QStringLiteral("The mouse was restored from mouse-backup.json"));
    EXPECT_EQ(face.failedLines, QStringList{});
    EXPECT_EQ(activeSlotByte(), 0x52);
    EXPECT_EQ(face.busyCount, 0);
    EXPECT_EQ(chosen, (std::vector{MorvikAction::FileChoice::Mode::Save, MorvikAction::FileChoice::Mode::Open}));
}

// What stops a backup or a restore before it touches anything: a target
// that is a folder, a file that is no backup, the question answered No
// (which names the unapplied changes), the file dialog cancelled.
TEST_F(MainMaintenanceTest, RefusedOrDeclinedChangesNothing)
{
    file = path("not-a-backup.json");
    {
        QFile out(*file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("{\"not\": \"a backup\"}");
    }
    maintenance.restore();
    ASSERT_EQ(face.messages.size(), 1);
    EXPECT_TRUE(face.messages[0].startsWith(QStringLiteral("This backup cannot be restored; nothing was changed.\n")))
        << face.messages[0].toStdString();
    EXPECT_EQ(face.questions, QStringList{});
    // The status line says the same failure.
    EXPECT_EQ(face.failedLines, face.messages);

    face.messages.clear();
    face.failedLines.clear();
    file = path("");  // the test's folder
    maintenance.backup();
    ASSERT_EQ(face.messages.size(), 1);
    EXPECT_EQ(face.failedLines, face.messages);
    EXPECT_EQ(face.doneLines, QStringList{});
    EXPECT_TRUE(face.messages[0].startsWith(QStringLiteral("The backup was not written: ")))
        << face.messages[0].toStdString();
    EXPECT_TRUE(QFileInfo(*file).isDir());

    face.messages.clear();
    file = path("mouse-backup.json");
    maintenance.backup();
    ASSERT_EQ(face.messages, QStringList{});
    setActiveSlot(1);
    face.waiting = true;
    face.answer = false;
    maintenance.restore();
    ASSERT_EQ(face.questions.size(), 1);
    EXPECT_TRUE(face.questions[0].endsWith(QStringLiteral(" The changes not yet applied are lost.")));
    EXPECT_EQ(face.restored.size(), 0u);
    EXPECT_EQ(activeSlotByte(), 0x51);

    const size_t asked = chosen.size();
    file.reset();
    maintenance.backup();
    maintenance.restore();
    EXPECT_EQ(chosen.size(), asked + 2);
    EXPECT_EQ(face.messages, QStringList{});
    EXPECT_EQ(face.busyCount, 0);
}

// While a transfer or a session runs, neither asks for a file; Reset
// answered No does nothing.
TEST_F(MainMaintenanceTest, BusyOrDeclinedStartsNothing)
{
    face.busyCount = 1;
    file = path("mouse-backup.json");
    maintenance.backup();
    maintenance.restore();
    EXPECT_EQ(chosen.size(), 0u);
    EXPECT_FALSE(QFileInfo::exists(*file));

    face.busyCount = 0;
    face.answer = false;
    maintenance.reset();
    EXPECT_EQ(face.resetAsked, 1);
    EXPECT_EQ(face.followedReset, 0);
    EXPECT_EQ(face.busyCount, 0);
}
