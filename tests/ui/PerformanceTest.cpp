// The performance panel run application-modally as the main window runs it:
// the bytes it writes, from the virtual mouse's log; the daemon message on
// the session bus; the pointer settings through the system's preferences.
#include "KRButton.h"
#include "KRDistributedCenter.h"
#include "KRMouseAction.h"
#include "KRNoTitleWindow.h"
#include "KRNotificationCenter.h"
#include "KRNumberTextField.h"
#include "KRProgressBar.h"
#include "KRTextField.h"
#include "KeyPanelsSupport.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikProfiles/SysPreferences.h"
#include "PanelKit/ControlFactory.h"
#include "PanelKit/Geometry.h"
#include "PanelKit/PictureDiskCache.h"
#include "PanelKit/PictureParts.h"
#include "PanelKit/Pictures.h"
#include "PerformanceView.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTimer>

using namespace KeyPanelsTest;
using MorvikUiTest::waitUntil;

namespace {

// Each stage has one byte per axis: stages 0 to 3 lie at 257 to 260 for X and at 261 to 264 for Y,
// so the tests address a stage as base + stage.
constexpr uint16_t kSettingsAddr = 256, kDpiXAddr = 257, kDpiYAddr = 261;  // slot 0

void click(KRButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Goes through the bar's own mouse handling instead of setting a value, so whatever the panel does
// on a user's move happens too. The position is rounded to the nearest whole pixel.
void slideTo(KRProgressBar* bar, double value)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(int(std::lround(bar->xForValue(value))), bar->height() / 2));
}

// The mouse's code of a resolution of 1 to 57 hundred DPI: the n-th of the
// numbers 1 to 63 that do not end in 5 (1 -> 1, 5 -> 6, 12 -> 13, 57 -> 63).
uint8_t dpiCode(uint32_t hundreds)
{
    // Each pass moves to the next code, and a code ending in 5 is passed over without being
    // counted. For 24 hundred the codes 5, 15 and 25 are skipped, which gives 27; for 8 hundred
    // only 5 is skipped, which gives 9. Zero would give 0, as the loop never runs.
    uint32_t code = 0;
    for (uint32_t counted = 0; counted < hundreds;)
        if (++code % 10 != 5)
            ++counted;
    return static_cast<uint8_t>(code);
}

// Every test starts from the same stored profile and an empty mouse log, then drives the panel
// through run(). Values that a test needs beyond these are stored before run() is called, because
// the panel shows them when it opens.
class Performance : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUpWorld();
        // The pointer settings go through the object this sets up. If it is still null the ASSERT
        // ends SetUp, and the test body is not run.
        MorvikAction::initSysPrePro();
        ASSERT_NE(MorvikAction::selMouseAction(), nullptr);
        ProfieController& controller = ProfieController::getShareProCon();
        _Morvik_PROFILE stored = controller.currProfile()->profileData();
        stored.poRate = 0;  // 125 reports a second
        stored.currSelectDPI = 0;
        // Sensitivities are in hundreds of DPI, the same for both axes: 8, 16, 24 and 32, that is
        // 800 to 3200 DPI. The four differ so that a mixed-up stage shows in the results.
        for (uint32_t s = 0; s < 4; ++s)
            stored.xSensArr[s] = stored.ySensArr[s] = 8 * (s + 1);
        controller.currProfile()->setProfileData(stored);
        // The stored profile and the working copy behind selProfile() are separate, so the working
        // copy has to be filled again after the stored one changes.
        controller.refreshSelProfileFromData();
        clearSimLog();
    }

    // Opens the panel modally and runs `drive` inside its event loop, returning the panel's end
    // code. The call blocks until the panel ends, so `drive` has to finish by clicking OK or
    // Cancel.
    int run(const std::function<void(PerformanceView*)>& drive)
    {
        auto previous = MorvikAction::setSubWindowObserver([&](KRNoTitleWindow* window) {
            // The zero timer puts `drive` off until the event loop runs; called directly, it would
            // act within the observer, before the session is under way. With the window as context
            // object, the call is dropped if the window is destroyed first.
            QTimer::singleShot(0, window, [window, &drive] {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
                drive(qobject_cast<PerformanceView*>(window->contentView()));
            });
        });
        const int code = MorvikAction::runModalPanel(host, MorvikAction::subWindowDef(SubWindow::Performance).frame,
                                                     MorvikAction::subWindowMaker(SubWindow::Performance));
        // The observer refers to this call's `drive`, so it must not stay installed after the
        // return.
        MorvikAction::setSubWindowObserver(previous);
        return code;
    }

    FakeHost host;
};

} // namespace

TEST_F(Performance, StageSliderWritesAtOnceWithTheStoredRateAndTypedDpiGoesOutWithOk)
{
    // Collects the daemon messages in order of arrival; the order is checked after the panel has
    // closed.
    std::vector<KRNotification> messages;
    KRDistributedCenter::defaultCenter().addObserver(Morvik::Notify::kMorvikSettingChange,
                                                     [&](const KRNotification& n) { messages.push_back(n); });
    std::vector<std::string> stageLog;
    const int code = run([&](PerformanceView* panel) {
        click(panel->rateBtn(3));  // 1000 a second, not applied
        // Leaves only the slider's own writes in stageLog, without anything the rate click may
        // have caused.
        clearSimLog();
        slideTo(panel->dpiLevelPro(), 2);
        stageLog = simLog();
        EXPECT_EQ(panel->dpiTxt()->text(), QStringLiteral("2400"));
        // The message is delivered through the event loop, some time after the click, so it is
        // waited for rather than expected at once.
        EXPECT_TRUE(waitUntil([&] {
            return std::any_of(messages.begin(), messages.end(),
                               [](const KRNotification& n) { return n.intValue("value1") == 3; });
        }));

        // Typed digit by digit, taken on Return.
        panel->dpiTxt()->setFocus();
        panel->dpiTxt()->selectAll();
        QTest::keyClicks(panel->dpiTxt(), QStringLiteral("1234"));
        EXPECT_EQ(panel->dpiTxt()->text(), QStringLiteral("1234"));
        QTest::keyClick(panel->dpiTxt(), Qt::Key_Return);
        // Return takes the text down to whole hundreds: 1234 becomes 12 hundred, shown as 1200.
        // Until then the field keeps the digits as typed, which the check before Return shows.
        EXPECT_EQ(panel->dpiTxt()->text(), QStringLiteral("1200"));
        EXPECT_EQ(selProfile().xSensArr[2], 12u);
        EXPECT_EQ(selProfile().ySensArr[2], 12u);
        EXPECT_TRUE(saveGallery(panel->window(), QStringLiteral("Performance.png")));
        // From here the log holds what OK writes, apart from the stage write already kept in
        // stageLog.
        clearSimLog();
        click(panel->okBtn());
    });
    EXPECT_EQ(code, 1);
    // The settings byte carries the rate the mouse runs at (125), not the
    // unapplied 1000: 0x40 | (3 - 0) << 2 | stage 2.
    EXPECT_EQ(writesTo(stageLog, kSettingsAddr), std::vector<uint8_t>{0x4E});
    // The rate choice went out first (kind 4); then the stage (kind 3).
    const auto stage = std::find_if(messages.begin(), messages.end(),
                                    [](const KRNotification& n) { return n.intValue("value1") == 3; });
    ASSERT_NE(stage, messages.end());
    EXPECT_EQ(messages.front().intValue("value1"), 4);
    const KRNotification& shown = *stage;
    EXPECT_EQ(std::get<std::string>(shown.object), "111");
    // Kind 3, stage 2, then 24 hundred DPI for each axis: the stored value of that stage, as 1234
    // had not been typed yet.
    EXPECT_EQ((std::vector<int32_t>{shown.intValue("value1"), shown.intValue("value2"), shown.intValue("value3"),
                                    shown.intValue("value4")}),
              (std::vector<int32_t>{3, 2, 24, 24}));
    const auto log = simLog();
    EXPECT_EQ(writesTo(log, kDpiXAddr + 2), std::vector<uint8_t>{dpiCode(12)});
    EXPECT_EQ(writesTo(log, kDpiYAddr + 2), std::vector<uint8_t>{dpiCode(12)});
    // With the rate now applied, the same formula gives 0x40 | (3 - 3) << 2 | 2 = 0x42.
    EXPECT_EQ(writesTo(log, kSettingsAddr), std::vector<uint8_t>{0x42}) << "1000 reports a second, stage 2";
    EXPECT_EQ(ProfieController::getShareProCon().currProfile()->profileData().xSensArr[2], 12u);
}

TEST_F(Performance, CancelPutsThePointerSpeedBackAlsoAfterApply)
{
    KRMouseAction* system = MorvikAction::selMouseAction();
    const uint32_t before = system->getValueByType(kMouseSpeedItem);
    // Picks a value that differs from the present one, whatever the system starts with; otherwise
    // the checks could pass without any move.
    const uint32_t moved = before == 9 ? 3 : 9;
    run([&](PerformanceView* panel) {
        slideTo(panel->speedPro(PerformanceView::kMouseSpeedTag), moved);
        // The slider acts on the system at once, before Apply. That is why Cancel has something to
        // undo even when nothing was applied.
        EXPECT_EQ(system->getValueByType(kMouseSpeedItem), moved);
        click(panel->applyBtn());
        click(panel->cancelBtn());
    });
    EXPECT_EQ(system->getValueByType(kMouseSpeedItem), before);
    // Committed as well: a later revert does not bring the moved value back.
    system->resetDefault();
    EXPECT_EQ(system->getValueByType(kMouseSpeedItem), before);
}

TEST_F(Performance, StageSwitchedOnTheMouseMovesTheSlider)
{
    run([&](PerformanceView* panel) {
        // Stands in for the daemon's report of a switch made on the mouse: stage 3 at 20 hundred
        // DPI on both axes.
        KRNotificationCenter::defaultCenter().post(
            {Morvik::Notify::kNotify_DPIChange, {}, KRUserInfo{{"type", 2}, {"value1", 3}, {"value2", 20}, {"value3", 20}}});
        EXPECT_TRUE(waitUntil([&] { return panel->dpiLevelPro()->currentPos() == 3; }));
        // Stage 3 is stored as 32 hundred, so 2000 can only come from the message. The panel must
        // also not count the switch as an unsaved edit of the user's, hence hasSaved().
        EXPECT_EQ(panel->dpiTxt()->text(), QStringLiteral("2000"));
        EXPECT_TRUE(panel->hasSaved());
        click(panel->cancelBtn());
    });
}

TEST_F(Performance, ResetToDefaultThenCancelPutsTheStoredDpiBackAndZeroGoesOutAs100)
{
    ProfieController& controller = ProfieController::getShareProCon();
    _Morvik_PROFILE stored = controller.currProfile()->profileData();
    stored.currSelectDPI = 1;
    stored.xSensArr[1] = stored.ySensArr[1] = 0;  // as an old file may hold
    controller.currProfile()->setProfileData(stored);
    controller.refreshSelProfileFromData();
    std::vector<std::string> resetLog;
    run([&](PerformanceView* panel) {
        // A sensitivity of zero is shown as the lowest step, 1 hundred DPI.
        EXPECT_EQ(panel->dpiTxt()->text(), QStringLiteral("100"));
        click(panel->reDefBtn());
        // Reset writes to the mouse at once, before any OK. Its log is taken and cleared here so
        // that the writes of Cancel can be checked apart from it.
        resetLog = simLog();
        clearSimLog();
        click(panel->cancelBtn());
    });
    const auto def = controller.defaultProfile();
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(writesTo(resetLog, kDpiXAddr), std::vector<uint8_t>{dpiCode(def->profileData().xSensArr[0])});
    const auto log = simLog();
    // Cancel writes the stored values over the defaults: stage 0 holds 8 hundred, code 9, and the
    // zero of stage 1 goes out as 1 hundred, code 1. The settings byte is 0x40 | (3 - 0) << 2 | 1
    // = 0x4D.
    EXPECT_EQ(writesTo(log, kDpiXAddr), std::vector<uint8_t>{dpiCode(8)});
    EXPECT_EQ(writesTo(log, kDpiXAddr + 1), std::vector<uint8_t>{dpiCode(1)});
    EXPECT_EQ(writesTo(log, kSettingsAddr), std::vector<uint8_t>{0x4D}) << "125 reports a second, stage 1";
}

TEST_F(Performance, EachPointerSliderShowsItsValueBesideIt)
{
    ProfieController& controller = ProfieController::getShareProCon();
    _Morvik_PROFILE stored = controller.currProfile()->profileData();
    // Three different values, so that a label tied to the wrong slider is noticed. The mouse speed
    // slider shows `acceler`, the scroll one `srcSpeed`.
    stored.doubleSpeed = 7;
    stored.acceler = 3;
    stored.srcSpeed = 5;
    controller.currProfile()->setProfileData(stored);
    controller.refreshSelProfileFromData();

    const struct {
        int tag;
        const char* shownAtOpening;
        double slideTo;
        const char* shownAfter;
    } cases[] = {
        {PerformanceView::kDoubleSpeedTag, "7", 2, "2"},
        {PerformanceView::kMouseSpeedTag, "3", 10, "10"},
        {PerformanceView::kScrSpeedTag, "5", 1, "1"},
    };
    run([&](PerformanceView* panel) {
        for (const auto& c : cases) {
            KRProgressBar* bar = panel->speedPro(c.tag);
            KRTextField* value = panel->speedValueLab(c.tag);
            ASSERT_NE(value, nullptr) << c.tag;
            EXPECT_TRUE(value->isVisible());
            // Beside its slider, on the same line.
            EXPECT_GT(value->geometry().left(), bar->geometry().right()) << c.tag;
            EXPECT_EQ(value->geometry().center().y(), bar->geometry().center().y()) << c.tag;
            EXPECT_EQ(value->text(), QLatin1String(c.shownAtOpening)) << c.tag;
            slideTo(bar, c.slideTo);
            EXPECT_EQ(value->text(), QLatin1String(c.shownAfter)) << c.tag;
        }
        EXPECT_TRUE(saveGallery(panel->window(), QStringLiteral("Performance_SliderValues.png")));
        // Reset to default fills the sliders again, and their values with them.
        click(panel->reDefBtn());
        const auto def = ProfieController::getShareProCon().defaultProfile();
        ASSERT_NE(def, nullptr);
        // The slider was last moved to 10, so the label must have followed the reset to show the
        // default's value.
        EXPECT_EQ(panel->speedValueLab(PerformanceView::kMouseSpeedTag)->text(),
                  QString::number(def->profileData().acceler));
        click(panel->cancelBtn());
    });
}

// The DPI bar fills with its part of the Over picture in the first frame:
// that part is taken (and kept, as the controls' state parts are), not the
// whole Over picture cut on every open.
TEST_F(Performance, TheDpiBarFillsWithItsPartOfTheOverPicture)
{
    const QRectF bar = MorvikAction::panelGeometry(QStringLiteral("Performance")).rect(QStringLiteral("dpiPro"));
    // The expected part is cut here from the whole picture, at the screen's scale, independently
    // of the panel and its kept parts.
    const QImage expected = MorvikAction::GetImageFromRect(
        MorvikAction::loadPictureFile(QStringLiteral("Performance_Over.png"), MorvikAction::screenScale()), bar);
    ASSERT_FALSE(expected.isNull());
    // A part kept by an earlier run would satisfy the count below even if this run stored nothing,
    // so the folder is emptied first.
    QDir(MorvikAction::picturePartsFolder()).removeRecursively();
    run([&](PerformanceView* panel) {
        EXPECT_EQ(panel->dpiPro()->overImage(), expected);
        click(panel->cancelBtn());
    });
    MorvikAction::PictureDiskCache::writePending();  // parts are written a moment after they were cut
    const QStringList kept = QDir(MorvikAction::picturePartsFolder()).entryList({QStringLiteral("Performance_Over*")});
    EXPECT_EQ(kept.size(), 1) << "the bar's part of the Over picture is kept";
}
