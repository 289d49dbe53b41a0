// The lighting panel run application-modally as the main window runs it;
// what it writes is read back from the virtual mouse's log.
#include "KRButton.h"
#include "KRImageView.h"
#include "KRNoTitleWindow.h"
#include "KeyPanelsSupport.h"
#include "LightOptionView.h"
#include "MorvikProfiles/ProfieController.h"
#include "PanelKit/Pictures.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <cstring>

using namespace KeyPanelsTest;

namespace {

constexpr uint16_t kZoneAddr[4] = {265, 266, 267, 268};  // slot 0

void click(KRButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

class Lighting : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUpWorld();
        // The stored profile: every zone on in colour 0, light mode normal.
        ProfieController& controller = ProfieController::getShareProCon();
        _Morvik_PROFILE stored = controller.currProfile()->profileData();
        stored.modeType = 0;
        for (int z = 0; z < 4; ++z) {
            stored.islightOnArr[z] = 1;
            stored.lightColorIndexArr[z] = 0;
        }
        controller.currProfile()->setProfileData(stored);
        controller.refreshSelProfileFromData();
        clearSimLog();
    }

    // Runs the panel; `drive` works it while its modal loop runs and ends it.
    int run(const std::function<void(LightOptionView*)>& drive)
    {
        auto previous = MorvikAction::setSubWindowObserver([&](KRNoTitleWindow* window) {
            // Once the modal loop runs; the drive always ends it.
            QTimer::singleShot(0, window, [window, &drive] {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
                drive(qobject_cast<LightOptionView*>(window->contentView()));
            });
        });
        const int code = MorvikAction::runModalPanel(host, MorvikAction::subWindowDef(SubWindow::LightOption).frame,
                                                     MorvikAction::subWindowMaker(SubWindow::LightOption));
        MorvikAction::setSubWindowObserver(previous);
        return code;
    }

    FakeHost host;
};

} // namespace

TEST_F(Lighting, LeftSideLightApplyWritesItsZoneOnceAndCancelPutsTheStoredValueBack)
{
    std::vector<std::string> firstApply, secondApply;
    const int code = run([&](LightOptionView* panel) {
        click(panel->lightBtn(5));  // left side light: zone 3 with the right one
        EXPECT_TRUE(panel->lightSelectedImg()->isVisible());
        EXPECT_TRUE(panel->lightSelectedImg2()->isVisible());  // both side lights are marked
        click(panel->colorBtn(5));
        EXPECT_EQ(selProfile().lightColorIndexArr[3], 5u);
        EXPECT_EQ(selProfile().lightColorIndexArr[0], 0u);
        // Both side lights show the new colour, the line joins the zone to the row.
        EXPECT_EQ(panel->lightBtn(4)->normalImage(), panel->lightColorPicture(5, 4));
        EXPECT_EQ(panel->lightBtn(5)->normalImage(), panel->lightColorPicture(5, 5));
        EXPECT_TRUE(panel->lightLineImageView()->isVisible());
        EXPECT_FALSE(panel->lightColorPicture(5, 5).isNull());
        EXPECT_TRUE(saveGallery(panel->window(), QStringLiteral("LightOption.png")));

        click(panel->applyBtn());
        firstApply = simLog();
        clearSimLog();
        click(panel->applyBtn());
        secondApply = simLog();
        clearSimLog();
        click(panel->cancelBtn());
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(writesTo(firstApply, kZoneAddr[3]), std::vector<uint8_t>{0x16});  // on, normal mode, code 5 + 1
    EXPECT_TRUE(secondApply.empty());
    // Cancel after Apply: the mouse gets the stored lights back, the working copy too.
    const auto log = simLog();
    EXPECT_EQ(writesTo(log, kZoneAddr[3]), std::vector<uint8_t>{0x11});
    EXPECT_EQ(selProfile().lightColorIndexArr[3], 0u);
}

TEST_F(Lighting, CancelWithoutApplyWritesNothingAndOffWithNoLightChosenSwitchesAllZones)
{
    run([&](LightOptionView* panel) {
        EXPECT_EQ(panel->currSelectedBtn(), 0);
        click(panel->lightOffBtn());
        for (int z = 0; z < 4; ++z)
            EXPECT_EQ(selProfile().islightOnArr[z], 0u) << z;
        for (int k = 0; k < 7; ++k)
            EXPECT_FALSE(panel->colorBtn(k)->isEnabled()) << k;
        EXPECT_EQ(panel->colorSetp()->currentSetp(), 0);
        EXPECT_TRUE(panel->lightBtn(1)->normalImage() != panel->lightColorPicture(0, 1));
        click(panel->cancelBtn());
    });
    EXPECT_TRUE(simLog().empty());
    EXPECT_EQ(selProfile().islightOnArr[0], 1u);
}

TEST_F(Lighting, OkStoresTheLightsAndNothingElseOfTheWorkingCopy)
{
    // A button edit of the main window that the mouse has not got.
    selProfile().btnInfo[2].FuncID = 0x1106;
    selProfile().btnInfo[2].FuncTableId = 2;
    const _BTN_INFO storedButton = ProfieController::getShareProCon().currProfile()->profileData().btnInfo[2];
    const int code = run([&](LightOptionView* panel) {
        click(panel->lightBtn(1));
        click(panel->lightOffBtn());
        click(panel->okBtn());
    });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(writesTo(simLog(), kZoneAddr[0]), std::vector<uint8_t>{0x00});
    const _Morvik_PROFILE& stored = ProfieController::getShareProCon().currProfile()->profileData();
    EXPECT_EQ(stored.islightOnArr[0], 0u);
    EXPECT_EQ(stored.islightOnArr[1], 1u);
    EXPECT_EQ(std::memcmp(&stored.btnInfo[2], &storedButton, sizeof storedButton), 0);
}

// The marks over the mouse are hidden when the panel opens: their pictures
// are decoded when a mark is first shown.
TEST_F(Lighting, TheMarksAreDecodedWhenFirstShown)
{
    QStringList decoded;
    auto previous = MorvikAction::setPictureSource([&](const QString& name) {
        decoded << name;
        return MorvikAction::loadPictureFile(name, 1.0);
    });
    run([&](LightOptionView* panel) {
        EXPECT_TRUE(decoded.contains(QStringLiteral("LightOption_Normal.png")));
        for (const char* mark : {"Selected.png", "Selected_Normal.png"})
            EXPECT_FALSE(decoded.contains(QLatin1String(mark))) << mark << " decoded before it is shown";

        click(panel->lightBtn(5));  // both side lights are marked
        const QImage selected = MorvikAction::loadPicture(QStringLiteral("Selected_Normal.png"));
        ASSERT_FALSE(selected.isNull());
        for (KRImageView* mark : {panel->lightSelectedImg(), panel->lightSelectedImg2()}) {
            EXPECT_TRUE(mark->isVisible());
            EXPECT_EQ(mark->image(), selected);
        }
        // The pointer over a light shows the hover mark.
        emit panel->lightBtn(2)->tipShowRequested(panel->lightBtn(2));
        EXPECT_TRUE(panel->lightOverImg()->isVisible());
        EXPECT_EQ(panel->lightOverImg()->image(), MorvikAction::loadPicture(QStringLiteral("Selected.png")));
        EXPECT_FALSE(panel->lightOverImg()->image().isNull());
        click(panel->cancelBtn());
    });
    MorvikAction::setPictureSource(previous);
}
