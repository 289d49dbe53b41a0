// The main window with the daemon on the same bus and virtual mouse: what
// the user assigns reaches the mouse and the daemon acts on it; the mouse's
// own profile button moves the window, also past button changes not applied
// and sub-windows that were open; an unplugged mouse ends the window and the
// daemon starts a fresh one once the mouse is back. One process and one bus
// per test.
#include "KRDistributedCenter.h"
#include "KRImageView.h"
#include "KRNoTitleWindow.h"
#include "KRTextField.h"
#include "MainWindowHarness.h"
#include "MorvikCodecs/AreaCodecs.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikSync/DeviceWorker.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "PanelKit/EndCleanup.h"
#include "PanelKit/FileChooser.h"
#include "PanelKit/NeedSave.h"
#include "SubWindows.h"
#include "WindowControls.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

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

// Gives button `item` (1..8) of the working copy a single key, as the
// single-key dialog does, without applying it.
void editButtonUnapplied(MainView* v, int item)
{
    _BTN_INFO& b = selProfile().btnInfo[item - 1];
    b = _BTN_INFO{};
    b.FuncID = 30;  // a key of the catalogue
    b.FuncTableId = 2;
    b.btnType = Morvik::kBtnTypeSingleKey;
    isNeedSave = true;
    v->refreshApplyBtn();
    v->displayBtnInfo();
}

bool sameRecord(const _BTN_INFO& a, const _BTN_INFO& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Set once the daemon has reported a profile switch made on the mouse, and
// the window has had its turn to handle it (its handling is queued).
std::shared_ptr<bool> watchProfileReports()
{
    auto seen = std::make_shared<bool>(false);
    KRDistributedCenter::defaultCenter().addObserver(Morvik::Notify::kMorvikDevStatus, [seen](const KRNotification& n) {
        if (n.intValue("type") == Morvik::Notify::kStatusProfile)
            QMetaObject::invokeMethod(qApp, [seen] { *seen = true; }, Qt::QueuedConnection);
    });
    return seen;
}

int countBusMessages(const MainWindowHarness& h, int code)
{
    return static_cast<int>(std::count_if(h.busMessages.begin(), h.busMessages.end(),
                                          [code](const BusMessage& m) { return m.code == code; }));
}

// Each kind of sub-window, and the main window's button that opens it.
struct SubWindowCase {
    const char* name;
    SubWindow kind;
    int openerTag;  // MainView::Tag
};
const SubWindowCase kSubWindowCases[] = {
    {"Lighting", SubWindow::LightOption, MainView::kTagLightOption},
    {"Performance", SubWindow::Performance, MainView::kTagSetting},
    {"MacroEditor", SubWindow::Macro, MainView::kTagMacro},
    {"TKey", SubWindow::TKey, MainView::kTagTKey},
    {"SingleKey", SubWindow::SingleKey, MainView::kTagSingle},
};

// Opens the sub-window from the main window and runs `whileOpen` with it on
// screen (the lighting and performance panels run a modal loop of their
// own: the click returns only when they close); then closes it, dropping
// its work, unless the application is ending.
void withSubWindow(MainView* v, const SubWindowCase& sub, const std::function<void()>& whileOpen)
{
    if (sub.kind == SubWindow::TKey || sub.kind == SubWindow::SingleKey)
        click(control<KRButton>(v, "rightBtn"));  // a button the key dialogs may change
    bool done = false;
    const auto previous = MorvikAction::setSubWindowObserver([&](KRNoTitleWindow* w) {
        QPointer<KRNoTitleWindow> window(w);
        QTimer::singleShot(0, w, [&, window] {
            whileOpen();
            if (window && !MorvikAction::isAppEnding())
                window->close();
            done = true;
        });
    });
    click(buttonWithTag(v, sub.openerTag));
    EXPECT_TRUE(waitUntil([&] { return done; }, 30000)) << sub.name << " did not open";
    MorvikAction::setSubWindowObserver(previous);
}

class WithSubWindowOpen : public ::testing::TestWithParam<SubWindowCase> {};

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
    click(control<KRButton>(v, "middleClickBtn"));
    ASSERT_EQ(v->buttons().selected(), 3);
    v->buttonAction(control<KRButton>(v, "launchProBtn"));
    EXPECT_EQ(asked.folder, QStringLiteral("/usr/share/applications"));
    EXPECT_TRUE(h.popViews.isEmpty());
    EXPECT_EQ(control<KRTextField>(v, "btnSelTagCaptionTxt")->text(), QStringLiteral("Marker Maker"));
    EXPECT_EQ(control<KRImageView>(v, "btnSelTagImageView")->image(), v->typeBadge(Morvik::kBtnTypeLauncher));
    EXPECT_TRUE(control<KRButton>(v, "applyBtn")->isEnabled());

    h.clearSimLog();
    click(control<KRButton>(v, "applyBtn"));
    ASSERT_TRUE(h.waitIdle());
    EXPECT_TRUE(h.messages.isEmpty()) << h.messages.join(u'\n').toStdString();
    // Table code 15 with zero parameters at button 3 of slot 1.
    const _BTN_INFO& record = selProfile().btnInfo[2];
    EXPECT_EQ(record.FuncTableId, Morvik::kTableLauncher);
    const auto log = h.simLog();
    const auto bytes = Morvik::MemoryMap::encodeButton(1, MorvikAction::getBtnIndexBy(2), record);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.front().value, Morvik::kTableLauncher);
    EXPECT_TRUE(logHas(log, writeLine(bytes.front().addr, bytes.front().value)));
    // Parameter bytes the mouse already held are not sent again: the mouse
    // holds every byte of the button.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(bytes[i].value, 0) << "parameter " << i;
        }
        EXPECT_EQ(h.peek(bytes[i].addr), bytes[i].value) << writeLine(bytes[i].addr, bytes[i].value);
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
    ASSERT_TRUE(waitUntil([&] { return control<KRSetpPanelObj>(v, "profileStep")->currentSetp() == 2; }));
    EXPECT_TRUE(h.popViews.isEmpty());
    EXPECT_FALSE(isNeedSave);

    // While a transfer runs, nothing moves.
    h.sim({"delay", "40"});
    click(control<KRButton>(v, "reDefBtn"));  // Reset (answered OK) writes the whole profile
    ASSERT_GT(v->busyCount(), 0);
    EXPECT_EQ(h.sim({"press", "profile"}).status, 0);
    // The daemon's status arrives within milliseconds; the Reset takes
    // seconds at this delay, so it comes while the window is busy.
    waitUntil([&] { return !MorvikAction::isTransferRunning(); }, 30000);
    h.sim({"delay", "0"});
    ASSERT_TRUE(h.waitIdle());
    EXPECT_EQ(control<KRSetpPanelObj>(v, "profileStep")->currentSetp(), 2);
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
            waitUntil([&] { return v->mouseFound(); }, 20000);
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
    click(control<KRButton>(v, "rightBtn"));
    v->buttonAction(control<KRButton>(v, "defaultBtn"));  // makes Apply available (a no-op change is fine)
    isNeedSave = true;
    v->refreshApplyBtn();
    h.sim({"delay", "30"});
    // Without the mirror of the mouse's memory the Apply sends every byte:
    // long enough to unplug the mouse in the middle of it.
    std::filesystem::remove(h.socket() + ".mirror");
    click(control<KRButton>(v, "applyBtn"));
    ASSERT_GT(v->busyCount(), 0);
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
    // The daemon starts a fresh instance once the mouse is back; it is not
    // this test's to keep.
    EXPECT_EQ(h.sim({"plug"}).status, 0);
    EXPECT_TRUE(h.endRelaunchedInstance());
}

TEST(MainWindowWithDaemon, AProfileSwitchOnTheMouseDropsButtonChangesNotAppliedAndNoLaterApplyWritesThem)
{
    MainWindowHarness h(2);
    ASSERT_TRUE(h.startDaemon());
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    ASSERT_EQ(control<KRSetpPanelObj>(v, "profileStep")->currentSetp(), 3);
    click(control<KRButton>(v, "rightBtn"));
    ASSERT_EQ(v->buttons().selected(), 2);
    const _BTN_INFO held = selProfile().btnInfo[1];
    const QString heldCaption = control<KRTextField>(v, "btnSelTagCaptionTxt")->text();
    const std::string heldFile = fileBytes(h.profileFile(2));
    const auto heldBytes = Morvik::MemoryMap::encodeButton(2, MorvikAction::getBtnIndexBy(1), held);
    ASSERT_FALSE(heldBytes.empty());

    editButtonUnapplied(v, 2);
    ASSERT_TRUE(control<KRButton>(v, "applyBtn")->isEnabled());
    ASSERT_NE(control<KRTextField>(v, "btnSelTagCaptionTxt")->text(), heldCaption);
    EXPECT_EQ(h.sim({"press", "profile"}).status, 0);
    // A switch on the mouse is not asked about: the window follows and says
    // that the change was dropped.
    ASSERT_TRUE(waitUntil([&] { return control<KRSetpPanelObj>(v, "profileStep")->currentSetp() == 4; }));
    EXPECT_TRUE(h.popViews.isEmpty());
    EXPECT_FALSE(isNeedSave);
    EXPECT_FALSE(control<KRButton>(v, "applyBtn")->isEnabled());
    ASSERT_EQ(h.messages.size(), 1);
    EXPECT_TRUE(h.messages[0].contains(QStringLiteral("dropped"))) << h.messages[0].toStdString();

    // An Apply on profile 4 writes profile 4 only.
    click(control<KRButton>(v, "middleClickBtn"));
    editButtonUnapplied(v, 3);
    click(control<KRButton>(v, "applyBtn"));
    ASSERT_TRUE(h.waitIdle());
    EXPECT_EQ(fileBytes(h.profileFile(2)), heldFile) << "Default3.pro got the dropped change";
    for (const auto& b : heldBytes)
        EXPECT_EQ(h.peek(b.addr), b.value) << "mouse byte " << b.addr;

    // Back on profile 3 the window shows what the mouse holds, with nothing
    // to apply.
    click(control<KRButton>(v, "profile3Btn"));
    ASSERT_EQ(control<KRSetpPanelObj>(v, "profileStep")->currentSetp(), 3);
    EXPECT_TRUE(h.popViews.isEmpty());
    click(control<KRButton>(v, "rightBtn"));
    EXPECT_TRUE(sameRecord(selProfile().btnInfo[1], held));
    EXPECT_EQ(control<KRTextField>(v, "btnSelTagCaptionTxt")->text(), heldCaption);
    EXPECT_FALSE(control<KRButton>(v, "applyBtn")->isEnabled());
    EXPECT_FALSE(control<KRButton>(v, "okBtn")->isEnabled());
}

TEST_P(WithSubWindowOpen, AProfileSwitchOnTheMouseIsFollowedWhenTheSubWindowCloses)
{
    MainWindowHarness h(1);
    ASSERT_TRUE(h.startDaemon());
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    const auto reported = watchProfileReports();
    withSubWindow(v, GetParam(), [&] {
        EXPECT_EQ(h.sim({"press", "profile"}).status, 0);
        ASSERT_TRUE(waitUntil([&] { return *reported; }));
        // The open window works on the profile it was opened for.
        EXPECT_EQ(control<KRSetpPanelObj>(v, "profileStep")->currentSetp(), 2);
        EXPECT_EQ(ProfieController::getShareProCon().currFWProfileIndex(), 1);
    });
    ASSERT_TRUE(waitUntil([&] { return control<KRSetpPanelObj>(v, "profileStep")->currentSetp() == 3; }))
        << "the switch made while " << GetParam().name << " was open was lost";
    EXPECT_EQ(ProfieController::getShareProCon().currFWProfileIndex(), 2);
    EXPECT_EQ(h.peek(140), 0x52);
    EXPECT_EQ(v->busyCount(), 0);
    EXPECT_TRUE(h.popViews.isEmpty());
}

TEST_P(WithSubWindowOpen, AShortUnplugSaysWhatIsLostAndTheDaemonStartsTheWindowAgainWhenTheMouseIsBack)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startDaemon());
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    withSubWindow(v, GetParam(), [&] {
        EXPECT_EQ(h.sim({"unplug"}).status, 0);
        ASSERT_TRUE(waitUntil([] { return MorvikAction::isAppEnding(); }, 20000));
    });
    EXPECT_TRUE(h.popViews.isEmpty());
    ASSERT_EQ(h.messages.size(), 1);
    EXPECT_TRUE(h.messages[0].contains(QStringLiteral("unplugged"))) << h.messages[0].toStdString();
    const int readsBefore = countBusMessages(h, Morvik::Notify::kMsgSettingsChanged);
    // The mouse stays away, as until a user plugs it back: no instance may
    // start meanwhile, as it would find no mouse. The daemon has handled
    // the unplug and the request to start the application again once it
    // says that it waits for the mouse, or that it started one.
    const QString waits = QStringLiteral("the mouse is away: the configuration application starts when it is back");
    const QString started = QStringLiteral("the configuration application started again");
    ASSERT_TRUE(waitUntil([&] { return h.daemonSaid(waits) || h.daemonSaid(started); }, 20000))
        << "the daemon did not handle the request";
    EXPECT_FALSE(h.daemonSaid(started)) << "the daemon started the application while the mouse was away";
    EXPECT_TRUE(h.daemonSaid(waits));
    const qint64 owner = MainWindowHarness::busNameOwner(QString::fromLatin1(AppDelegate::kBusName));
    EXPECT_TRUE(owner == 0 || owner == QCoreApplication::applicationPid()) << "an instance runs: " << owner;
    EXPECT_EQ(h.sim({"plug"}).status, 0);
    // The fresh instance reads the profiles (and says so with message 101)
    // instead of saying that the mouse is missing.
    EXPECT_TRUE(waitUntil([&] { return countBusMessages(h, Morvik::Notify::kMsgSettingsChanged) > readsBefore; },
                          30000));
    EXPECT_TRUE(h.waitDaemonSaid(started));
    EXPECT_TRUE(h.endRelaunchedInstance());
}

INSTANTIATE_TEST_SUITE_P(EachKind, WithSubWindowOpen, ::testing::ValuesIn(kSubWindowCases),
                         [](const ::testing::TestParamInfo<SubWindowCase>& info) { return info.param.name; });

TEST(MainWindowWithDaemon, AProfileSwitchOnTheMouseDuringTheStartReadIsFollowedAfterIt)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startDaemon());
    // Slow commands, so the read of all profiles lasts a few seconds.
    h.sim({"delay", "15"});
    bool pressed = false;
    QTimer pressDuringRead;
    QObject::connect(&pressDuringRead, &QTimer::timeout, [&] {
        if (!pressed && MorvikAction::isTransferRunning()) {
            pressed = true;
            h.sim({"press", "profile"});
        }
    });
    pressDuringRead.start(5);
    ASSERT_TRUE(h.startApp());
    pressDuringRead.stop();
    h.sim({"delay", "0"});
    ASSERT_TRUE(pressed);
    EXPECT_EQ(h.peek(140) & 0x0f, 1);
    // The switch was reported during the read and is followed after it,
    // without reading the active slot again.
    EXPECT_TRUE(waitUntil([&] { return control<KRSetpPanelObj>(h.view(), "profileStep")->currentSetp() == 2; }));
}
