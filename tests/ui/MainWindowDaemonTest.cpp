// The main window with the daemon on the same bus and virtual mouse: what
// the user assigns reaches the mouse and the daemon acts on it; the mouse's
// own profile button moves the window; an unplugged mouse ends the window
// and the daemon starts a fresh one. One process and one bus per test.
#include "KRImageView.h"
#include "KRNoTitleWindow.h"
#include "KRTextField.h"
#include "MainWindowHarness.h"
#include "MorvikAction/AreaCodecs.h"
#include "MorvikAction/DeviceProtocol.h"
#include "MorvikAction/DeviceWorker.h"
#include "MorvikAction/EndCleanup.h"
#include "MorvikAction/FileChooser.h"
#include "MorvikAction/NeedSave.h"
#include "ProfieController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>

#include <fstream>
#include <iterator>

using namespace MorvikUiTest;

namespace {

using SimTest::writeLine;

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool logHas(const std::vector<std::string>& log, const std::string& line)
{
    return std::find(log.begin(), log.end(), line) != log.end();
}

} // namespace

TEST(MainWindowWithDaemon, LauncherAssignedInTheWindowIsOpenedByTheDaemonFromTheMouse)
{
    MainWindowHarness h(1);
    ASSERT_TRUE(h.startDaemon());
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    const QString marker = QString::fromStdString(h.dataDir() + "/launched");
    const QString entry = QString::fromStdString(h.dataDir() + "/Marker Maker.desktop");
    {
        QFile f(entry);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[Desktop Entry]\nType=Application\nName=Marker Maker\nExec=/usr/bin/touch \"" + marker + "\"\n")
                    .toUtf8());
    }
    MorvikAction::FileChoice asked;
    MorvikAction::setFileChooser([&](const MorvikAction::FileChoice& c) {
        asked = c;
        return std::optional<QString>(entry);
    });
    click(v->middleClickBtn);
    ASSERT_EQ(v->selBtnIndex, 3);
    v->buttonAction(v->launchProBtn);
    EXPECT_EQ(asked.folder, QStringLiteral("/usr/share/applications"));
    EXPECT_TRUE(h.popViews.isEmpty());
    EXPECT_EQ(v->btnSelTagCaptionTxt->text(), QStringLiteral("Marker Maker"));
    EXPECT_EQ(v->btnSelTagImageView->image(), v->selTagImageArrs[Morvik::kBtnTypeLauncher]);
    EXPECT_TRUE(v->applyBtn->isEnabled());

    h.clearSimLog();
    click(v->applyBtn);
    ASSERT_TRUE(h.waitIdle());
    EXPECT_TRUE(h.messages.isEmpty()) << h.messages.join(u'\n').toStdString();
    // Table code 15 with zero parameters at button 3 of slot 1.
    const _BTN_INFO& record = selProfile().btnInfo[2];
    EXPECT_EQ(record.FuncTableId, Morvik::kTableLauncher);
    const auto log = h.simLog();
    const auto bytes = Morvik::MemoryMap::encodeButton(1, MorvikAction::getBtnIndexBy(2), record);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.front().value, Morvik::kTableLauncher);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(bytes[i].value, 0) << "parameter " << i;
        }
        EXPECT_TRUE(logHas(log, writeLine(bytes[i].addr, bytes[i].value))) << writeLine(bytes[i].addr, bytes[i].value);
    }
    // The slot's file holds the path.
    const std::string file = fileBytes(h.profileFile(1));
    EXPECT_NE(file.find(entry.toStdString()), std::string::npos);

    // Application -> mouse -> daemon.
    ASSERT_FALSE(QFile::exists(marker));
    EXPECT_EQ(h.sim({"press", "launch", "1", "2"}).status, 0);
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(marker); }, 20000));
}

TEST(MainWindowWithDaemon, TheMouseProfileButtonMovesTheSelectorOnlyWhenIdle)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startDaemon());
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    isNeedSave = true;  // a change made on the mouse switches without asking
    EXPECT_EQ(h.sim({"press", "profile"}).status, 0);
    ASSERT_TRUE(waitUntil([&] { return v->profileStep->currentSetp() == 2; }));
    EXPECT_TRUE(h.popViews.isEmpty());
    EXPECT_FALSE(isNeedSave);

    // While a transfer runs, nothing moves.
    h.sim({"delay", "40"});
    click(v->reDefBtn);  // Reset (answered OK) writes the whole profile
    ASSERT_GT(v->isModalSeron, 0);
    EXPECT_EQ(h.sim({"press", "profile"}).status, 0);
    // The daemon's status arrives within milliseconds; the Reset takes
    // seconds at this delay, so it comes while the window is busy.
    waitUntil([&] { return !MorvikAction::isTransferRunning(); }, 30000);
    h.sim({"delay", "0"});
    ASSERT_TRUE(h.waitIdle());
    EXPECT_EQ(v->profileStep->currentSetp(), 2);
}

TEST(MainWindowWithDaemon, UnpluggedWhileIdleWarnsThenTheDaemonStartsAFreshWindowWhenTheMouseCameBack)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startDaemon());
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    // Before the user answers the warning, the mouse is back.
    h.answerPopViews([&](const QString& name) {
        if (name == QLatin1String("WarningPlusIn")) {
            h.sim({"plug"});
            waitUntil([&] { return v->isDevOnTag; }, 20000);
        }
        return true;
    });
    EXPECT_EQ(h.sim({"unplug"}).status, 0);
    ASSERT_TRUE(waitUntil([&] { return MorvikAction::isAppEnding(); }, 20000));
    EXPECT_EQ(h.popViews, QStringList{QStringLiteral("WarningPlusIn")});
    // The name is let go before the daemon is asked; a new instance takes it.
    EXPECT_TRUE(h.endRelaunchedInstance());
}

TEST(MainWindowWithDaemon, UnpluggedDuringApplyEndsWithoutLosingAProfile)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startDaemon());
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    std::vector<std::string> before;
    for (int slot = 0; slot < 5; ++slot)
        before.push_back(fileBytes(h.profileFile(slot)));
    click(v->rightBtn);
    v->buttonAction(v->defaultBtn);  // makes Apply available (a no-op change is fine)
    isNeedSave = true;
    v->refreshApplyBtn();
    h.sim({"delay", "30"});
    click(v->applyBtn);
    ASSERT_GT(v->isModalSeron, 0);
    EXPECT_EQ(h.sim({"unplug"}).status, 0);
    // Busy: no dialog, the application ends and has the daemon start it again.
    ASSERT_TRUE(waitUntil([&] { return MorvikAction::isAppEnding(); }, 30000));
    EXPECT_TRUE(h.popViews.isEmpty());
    EXPECT_FALSE(MorvikAction::isTransferRunning());
    for (int slot = 0; slot < 5; ++slot) {
        const std::string now = fileBytes(h.profileFile(slot));
        EXPECT_EQ(now.size(), sizeof(_Morvik_CONFIG)) << "slot " << slot;
        if (slot != 0) {
            EXPECT_EQ(now, before[static_cast<size_t>(slot)]) << "slot " << slot;
        }
    }
    h.sim({"delay", "0"});
    // The daemon starts a fresh instance (which then finds no mouse and
    // warns); it is not this test's to keep.
    EXPECT_TRUE(h.endRelaunchedInstance());
}
