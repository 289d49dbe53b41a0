// The configuration application's main window on a virtual mouse: start,
// the profile selector, the left-click rule, Apply/OK/Reset against the
// mouse's memory, failures, and the hosting of a modal-session panel. Each
// test is a process of its own (one main window per process).
#include "KRImageView.h"
#include "KRLog.h"
#include "KRNoTitleWindow.h"
#include "KRTextField.h"
#include "MainWindowHarness.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikPrefs/AppPreferences.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikSync/DeviceWorker.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "PanelKit/EndCleanup.h"
#include "PanelKit/FileChooser.h"
#include "PanelKit/LoadView.h"
#include "PanelKit/NeedSave.h"
#include "PanelKit/Pictures.h"
#include "SubWindows.h"
#include "WindowControls.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

using namespace MorvikUiTest;

namespace {

// The start's reads: the 53 bytes of each of the five profiles and the
// active slot, each once.
constexpr int kStartReads = 5 * 53 + 1;

QString galleryFile(const QString& name)
{
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    return QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(name);
}

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

int selectedProfile(MainView* v)
{
    return control<KRSetpPanelObj>(v, "profileStep")->currentSetp();
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Gives mouse button `item` (1..8) a function other than the left click.
void giveSingleKey(int item)
{
    _BTN_INFO& b = selProfile().btnInfo[item - 1];
    b = _BTN_INFO{};
    b.FuncID = 30;  // a key of the catalogue
    b.FuncTableId = 2;
    b.btnType = Morvik::kBtnTypeSingleKey;
}

} // namespace

TEST(MainWindow, StartsOnTheMouseActiveProfileIdleWithNothingToApply)
{
    MainWindowHarness h(2);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    EXPECT_EQ(selectedProfile(v), 3);
    EXPECT_FALSE(control<KRButton>(v, "applyBtn")->isEnabled());
    EXPECT_FALSE(control<KRButton>(v, "okBtn")->isEnabled());
    EXPECT_EQ(v->buttons().selected(), 1);
    ASSERT_TRUE(waitUntil([&] { return h.sawBusMessage(110) && h.sawBusMessage(101); }));
    const QWidget* overlay = MorvikAction::loadOverlay();
    EXPECT_TRUE(!overlay || !overlay->isVisible());
    // The profiles read from the mouse are on disk.
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(fileBytes(h.profileFile(slot)).size(), sizeof(_Morvik_CONFIG)) << "slot " << slot;
    // The left button of a factory profile: badge D and a caption.
    EXPECT_FALSE(control<KRImageView>(v, "btnSelTagImageView")->image().isNull());
    EXPECT_FALSE(control<KRTextField>(v, "btnSelTagCaptionTxt")->text().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return AppDelegate::shared().window()->isVisible(); }));
    QTest::qWait(0);
    EXPECT_TRUE(AppDelegate::shared().window()->grab().save(galleryFile(QStringLiteral("MainWindow.png"))));
}

TEST(MainWindow, WithoutTheMouseOnlyWarnsAndEnds)
{
    MainWindowHarness h(0);
    h.sim({"unplug"});
    h.clearSimLog();
    EXPECT_FALSE(AppDelegate::shared().start());
    EXPECT_EQ(h.popViews, QStringList{QStringLiteral("WarningPlusIn")});
    EXPECT_TRUE(MorvikAction::isAppEnding());
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(h.simLog().empty());
}

// What the start says about the session bus goes to the one log, at a
// level, as every other line of the application. A case a process, as the
// application starts once per process.
namespace {
struct BusAtStartCase {
    const char* name;
    void (*arrange)();  // before the first use of the session bus
    bool starts;
    KRLog::Level level;
    const char* line;
};
const BusAtStartCase kBusAtStartCases[] = {
    {"NoSessionBus", [] { ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/morvik-test-bus", 1); }, true,
     KRLog::Level::Warning, "morvik-option: no session bus; the daemon cannot be told about changes"},
    {"AnotherInstance",
     [] {
         // Another instance: a second connection owning the application's name.
         QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
         ASSERT_TRUE(other.registerService(QString::fromLatin1(AppDelegate::kBusName)));
     },
     false, KRLog::Level::Info, "morvik-option: already running in this session"},
};

class BusAtStart : public ::testing::TestWithParam<BusAtStartCase> {};
} // namespace

TEST_P(BusAtStart, WhatTheStartSaysAboutTheSessionBusIsInTheLog)
{
    const BusAtStartCase& c = GetParam();
    c.arrange();
    MainWindowHarness h(0);
    std::mutex mutex;
    std::vector<std::pair<KRLog::Level, std::string>> lines;
    KRLog::setSink([&](KRLog::Level level, std::string_view text) {
        std::lock_guard lock(mutex);
        lines.emplace_back(level, std::string(text));
    });
    const bool started = AppDelegate::shared().start();
    KRLog::setSink(nullptr);
    EXPECT_EQ(started, c.starts);
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::make_pair(c.level, std::string(c.line))), lines.end())
        << c.line;
}

INSTANTIATE_TEST_SUITE_P(EachCase, BusAtStart, ::testing::ValuesIn(kBusAtStartCases),
                         [](const ::testing::TestParamInfo<BusAtStartCase>& info) { return info.param.name; });

TEST(MainWindow, TheLastLeftClickButtonCannotBeReassigned)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    MorvikAction::setFileChooser([](const MorvikAction::FileChoice&) { return std::optional<QString>(); });
    // Only button 1 left-clicks.
    for (int item = 2; item <= 8; ++item)
        if (selProfile().btnInfo[item - 1].FuncID == Morvik::kFuncIdLeftClick)
            giveSingleKey(item);
    ASSERT_EQ(selProfile().btnInfo[0].FuncID, Morvik::kFuncIdLeftClick);
    giveSingleKey(2);  // so that Default on button 2 has something to do
    v->displayBtnInfo();
    const _Morvik_PROFILE before = selProfile();
    for (const char* name : {"tkeyBtn", "singleBtn", "defaultBtn", "launchProBtn"}) {
        KRButton* function = control<KRButton>(v, name);
        h.popViews.clear();
        v->buttonAction(function);
        EXPECT_EQ(h.popViews, QStringList{QStringLiteral("WarningNeedLeft")}) << function->tag();
        EXPECT_EQ(std::memcmp(&before, &selProfile(), sizeof before), 0) << function->tag();
        EXPECT_FALSE(isNeedSave);
    }
    // On button 2 the rule lets them through (Default changes the record).
    click(control<KRButton>(v, "rightBtn"));
    ASSERT_EQ(v->buttons().selected(), 2);
    h.popViews.clear();
    v->buttonAction(control<KRButton>(v, "defaultBtn"));
    EXPECT_TRUE(h.popViews.isEmpty());
    EXPECT_TRUE(isNeedSave);
    EXPECT_TRUE(control<KRButton>(v, "applyBtn")->isEnabled());
}

TEST(MainWindow, ProfileClickWithUnappliedChangesAsksFirst)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    click(control<KRButton>(v, "rightBtn"));
    giveSingleKey(2);
    isNeedSave = true;
    v->refreshApplyBtn();
    const _Morvik_PROFILE edited = selProfile();

    // Stay: the profile, the edit and the flag stay.
    h.answerMessages([](const QString&) { return QMessageBox::Cancel; });
    h.clearSimLog();
    click(control<KRButton>(v, "profile2Btn"));
    ASSERT_EQ(h.messages.size(), 1);
    EXPECT_TRUE(h.messages[0].contains(QStringLiteral("Apply them now?")));
    EXPECT_EQ(selectedProfile(v), 1);
    EXPECT_TRUE(isNeedSave);
    EXPECT_EQ(std::memcmp(&edited, &selProfile(), sizeof edited), 0);
    EXPECT_TRUE(h.simLog().empty());

    // Apply: the edit reaches the mouse's slot 0 and the file, then the switch.
    h.answerMessages([](const QString&) { return QMessageBox::Apply; });
    click(control<KRButton>(v, "profile2Btn"));
    EXPECT_EQ(selectedProfile(v), 2);
    EXPECT_FALSE(isNeedSave);
    // Button record 1 of slot 0 is the mouse's button 2: table code 2 now.
    bool wroteTable = false;
    for (const std::string& line : h.simLog())
        wroteTable |= line.rfind("SET de", 0) == 0;
    EXPECT_TRUE(wroteTable);
    const std::string file = fileBytes(h.profileFile(0));
    ASSERT_EQ(file.size(), sizeof(_Morvik_CONFIG));
    _Morvik_CONFIG stored;
    std::memcpy(&stored, file.data(), sizeof stored);
    EXPECT_EQ(stored.profile.btnInfo[1].FuncID, 30u);
    EXPECT_EQ(MorvikAction::getFWProfile(), 1);
}

TEST(MainWindow, ResetWritesTheSlotsFactoryBytes)
{
    MainWindowHarness h(1);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    // Something in slot 1 that the factory profile does not have.
    giveSingleKey(2);
    MorvikAction::setCurrBtnInfoToDevice();
    h.clearSimLog();
    h.answerPopViews([](const QString&) { return true; });
    click(control<KRButton>(v, "reDefBtn"));
    EXPECT_EQ(h.popViews, QStringList{QStringLiteral("WarningReset")});
    ASSERT_TRUE(h.waitIdle());
    EXPECT_FALSE(h.simLog().empty());
    EXPECT_TRUE(h.messages.isEmpty()) << h.messages.join(u'\n').toStdString();
    // The mouse's memory is the factory's again, but for the active profile.
    const std::string memory = fileBytes(h.memoryFile());
    const std::string factory = fileBytes(MORVIK_TEST_RESOURCES "/factory-memory.bin");
    ASSERT_EQ(memory.size(), factory.size());
    ASSERT_FALSE(memory.empty());
    size_t differing = 0;
    for (size_t addr = 0; addr < memory.size(); ++addr)
        if (addr != 0x8c && memory[addr] != factory[addr])
            ++differing;
    EXPECT_EQ(differing, 0u);
    const _BTN_INFO def = ProfieController::getShareProCon().getDefBtnInfoByIndex(1);
    EXPECT_EQ(selProfile().btnInfo[1].FuncID, def.FuncID);
    EXPECT_FALSE(isNeedSave);
}

TEST(MainWindow, OkOnAFailingMouseWarnsAndKeepsTheWindow)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    click(control<KRButton>(v, "rightBtn"));
    giveSingleKey(2);
    isNeedSave = true;
    v->refreshApplyBtn();
    h.sim({"fail", "100000"});
    click(control<KRButton>(v, "okBtn"));
    ASSERT_TRUE(waitUntil([&] { return !h.messages.isEmpty(); }));
    EXPECT_FALSE(MorvikAction::isAppEnding());
    EXPECT_TRUE(isNeedSave);
    EXPECT_TRUE(control<KRButton>(v, "okBtn")->isEnabled());
    h.sim({"fail", "0"});
}

namespace {
// The smallest panel a modal session can host: it takes a button record
// and, when confirmed, hands back one with another function.
class TestButtonPanel : public LumoImageView, public ButtonDialogPanel {
public:
    void setTmpBtnInfo(const _BTN_INFO& info) override { m_info = info; }
    const _BTN_INFO& tmpBtnInfo() const override { return m_info; }
    void confirm()
    {
        m_info.FuncID = 77;
        m_info.btnType = Morvik::kBtnTypeSingleKey;
        isNeedSave = true;
        MorvikAction::endPanelWindow(this, 1);
    }

private:
    friend class LumoImageView;
    _BTN_INFO m_info{};
};
} // namespace

TEST(MainWindow, ModalSessionPanelHandsItsRecordBackWhenItsWindowCloses)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    QPointer<TestButtonPanel> panel;
    MorvikAction::setSubWindowMaker(SubWindow::SingleKey, [&panel](const QRect& frame) {
        panel = LumoImageView::create<TestButtonPanel>(frame, nullptr);
        return panel.data();
    });
    click(control<KRButton>(v, "rightBtn"));
    const _BTN_INFO before = selProfile().btnInfo[1];
    // Closed by the window manager: the record comes back unchanged.
    v->buttonAction(control<KRButton>(v, "singleBtn"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(v->busyCount(), 1);
    EXPECT_EQ(panel->tmpBtnInfo().FuncID, before.FuncID);
    click(control<KRButton>(v, "profile2Btn"));  // busy: ignored
    EXPECT_EQ(selectedProfile(v), 1);
    panel->window()->close();
    EXPECT_EQ(v->busyCount(), 0);
    EXPECT_EQ(std::memcmp(&before, &selProfile().btnInfo[1], sizeof before), 0);
    EXPECT_FALSE(control<KRButton>(v, "applyBtn")->isEnabled());
    // Confirmed: the new record is in the working copy, Apply is enabled.
    v->buttonAction(control<KRButton>(v, "singleBtn"));
    ASSERT_TRUE(panel);
    panel->confirm();
    EXPECT_EQ(v->busyCount(), 0);
    EXPECT_EQ(selProfile().btnInfo[1].FuncID, 77u);
    EXPECT_TRUE(control<KRButton>(v, "applyBtn")->isEnabled());
    EXPECT_EQ(control<KRImageView>(v, "btnSelTagImageView")->image().isNull(), false);
}

TEST(MainWindow, TheMenuSwitchesTheOnScreenDisplayOffAndTellsTheDaemon)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    click(control<KRButton>(v, "menuBtn"));
    ASSERT_TRUE(waitUntil([&] { return control<QMenu>(v, "mainMenu") && control<QMenu>(v, "mainMenu")->isVisible(); }));
    ASSERT_NE(control<QAction>(v, "osdMenu"), nullptr);
    EXPECT_EQ(control<QAction>(v, "osdMenu")->text(), QStringLiteral("Disable the OSD"));
    h.busMessages.clear();
    control<QAction>(v, "osdMenu")->trigger();
    ASSERT_TRUE(waitUntil([&] { return h.sawBusMessage(110); }));
    for (const BusMessage& m : h.busMessages)
        if (m.code == 110) {
            EXPECT_EQ(m.values, std::vector<int>{0});
        }
    EXPECT_EQ(MorvikAction::AppPreferences().boolValue(MorvikAction::kPrefOSDTag), std::optional<bool>(false));
    control<QMenu>(v, "mainMenu")->hide();
    v->menuNeedsUpdate(control<QMenu>(v, "mainMenu"));
    EXPECT_EQ(control<QAction>(v, "osdMenu")->text(), QStringLiteral("Enable the OSD"));
    // And on again.
    control<QAction>(v, "osdMenu")->trigger();
    EXPECT_EQ(MorvikAction::AppPreferences().boolValue(MorvikAction::kPrefOSDTag), std::optional<bool>(true));
}

TEST(MainWindow, SideButtonsShowTheCatalogueNamesOfTheirCodes)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    // The shipped catalogue gives Back and Forward the codes the Windows page
    // keys have when the catalogue does not know them.
    const struct {
        uint32_t funcId;
        const char* caption;
    } kCases[] = {{Morvik::kFuncIdPageUpWin, "Back"}, {Morvik::kFuncIdPageDownWin, "Forward"}};
    const auto items = control<KRSetpPanelObj>(v, "selBtnSetp")->tabBtnArr();
    for (const auto& c : kCases) {
        int shown = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            if (selProfile().btnInfo[i].FuncID != c.funcId)
                continue;
            click(items[i]);
            EXPECT_EQ(control<KRTextField>(v, "btnSelTagCaptionTxt")->text(), QLatin1String(c.caption)) << "button " << i + 1;
            ++shown;
        }
        EXPECT_GT(shown, 0) << "no factory button has " << c.caption;
    }
}

TEST(MainWindow, TheLoadingOverlayIsPartOfTheWindowAndTakesItsClicks)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    KRNoTitleWindow* window = AppDelegate::shared().window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    click(control<KRButton>(v, "rightBtn"));
    isNeedSave = true;
    v->refreshApplyBtn();
    const std::vector<KRButton*> buttons = {control<KRButton>(v, "applyBtn"), control<KRButton>(v, "okBtn"), control<KRButton>(v, "cancelBtn"), control<KRButton>(v, "closeBtn"), control<KRButton>(v, "profile1Btn"),
                                            control<KRButton>(v, "macroBtn"), control<KRButton>(v, "leftClickBtn")};
    h.sim({"delay", "30"});
    click(control<KRButton>(v, "applyBtn"));
    ASSERT_GT(v->busyCount(), 0);
    // Whatever stacks the windows (or nothing), the overlay shows with the
    // window and lies over its controls.
    for (KRButton* b : buttons) {
        QWidget* at = window->childAt(b->mapTo(window, b->rect().center()));
        ASSERT_NE(at, nullptr);
        EXPECT_NE(at, b) << "a control is uncovered during the transfer";
        EXPECT_TRUE(at->isVisible());
    }
    QWidget* overlay = MorvikAction::loadOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->window(), window);
    EXPECT_EQ(overlay->geometry(), v->rect());
    ASSERT_TRUE(waitUntil([] { return !MorvikAction::isTransferRunning(); }, 60000));
    h.sim({"delay", "0"});
    ASSERT_TRUE(h.waitIdle());
    EXPECT_FALSE(overlay->isVisible());
    for (KRButton* b : buttons)
        EXPECT_EQ(window->childAt(b->mapTo(window, b->rect().center())), b);
}

TEST(MainWindow, WithoutTheMouseAtStartItWaitsBrieflyBehindTheOverlay)
{
    MainWindowHarness h(0);
    h.sim({"unplug"});
    // The user plugs the mouse in while the window waits for it.
    bool plugged = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* overlay = MorvikAction::loadOverlay();
        if (plugged || !overlay || !overlay->isVisible())
            return;
        EXPECT_EQ(overlay->window(), AppDelegate::shared().window());
        EXPECT_TRUE(overlay->window()->isVisible());
        plugged = true;
        h.sim({"plug"});
    });
    look.start(1);
    ASSERT_TRUE(h.startApp());
    look.stop();
    EXPECT_TRUE(plugged);
    EXPECT_TRUE(h.popViews.isEmpty());
    EXPECT_FALSE(MorvikAction::isAppEnding());
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(fileBytes(h.profileFile(slot)).size(), sizeof(_Morvik_CONFIG)) << "slot " << slot;
}

TEST(MainWindow, StartReadsTheMouseAndWritesNothing)
{
    // The mouse has slot 3 active: showing it is not a change to the mouse.
    MainWindowHarness h(2);
    ASSERT_TRUE(h.startApp());
    int reads = 0, activeReads = 0;
    for (const std::string& line : h.simLog()) {
        EXPECT_NE(line.rfind("SET de", 0), 0u) << "a write at start: " << line;
        EXPECT_NE(line.rfind("SET c4", 0), 0u) << "a command at start: " << line;
        reads += line.rfind("SET df", 0) == 0;
        activeReads += line.rfind("SET df 8c 00 00", 0) == 0;
    }
    EXPECT_EQ(activeReads, 1) << "the active slot is read once";
    EXPECT_EQ(reads, kStartReads) << "the five profiles and the active slot, each byte once";
    EXPECT_EQ(h.peek(140) & 0x0f, 2);
}

TEST(MainWindow, StatePicturesAreDecodedWhenFirstShown)
{
    QStringList decoded;
    auto previous = MorvikAction::setPictureSource([&](const QString& name) {
        decoded << name;
        return MorvikAction::loadPictureFile(name, 1.0);
    });
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    ASSERT_TRUE(waitUntil([&] { return AppDelegate::shared().window()->isVisible(); }));
    QTest::qWait(0);
    MainView* v = h.view();
    EXPECT_TRUE(decoded.contains(QStringLiteral("MainView_Normal.png")));
    // Active is in the first frame (the selected tab and button); the pointer
    // has been over nothing and nothing has been pressed.
    for (const char* state : {"MainView_Over.png", "MainView_Down.png"})
        EXPECT_FALSE(decoded.contains(QLatin1String(state))) << state << " decoded before it is shown";
    // The pointer over the Apply button shows its Over state.
    QTest::mouseMove(control<KRButton>(v, "okBtn")->isEnabled() ? control<KRButton>(v, "okBtn") : control<KRButton>(v, "cancelBtn"));
    ASSERT_TRUE(waitUntil([&] { return decoded.contains(QStringLiteral("MainView_Over.png")); }));
    EXPECT_EQ(decoded.count(QStringLiteral("MainView_Normal.png")), 1) << "each picture decoded once";
    // The task bar's icon, which the window's own frame does not draw, is
    // given once the first frame is painted.
    EXPECT_TRUE(waitUntil([] { return !AppDelegate::shared().window()->windowIcon().isNull(); }));
    MorvikAction::setPictureSource(previous);
}
