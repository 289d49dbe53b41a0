/*
 * Drives a KRButton with synthetic mouse events and checks which picture it shows and which
 * callback runs. The fixture gives each state a picture of one plain colour, so a single pixel
 * tells the state, and its action logs clicks together with the checked flag at that moment. Later
 * tests put a delegate, a shape mask or notification observers in the way of the same events.
 * QTest and sendEvent deliver directly, so results can be checked on the next line.
 */
#include "KRButton.h"
#include "KRNotificationCenter.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>

#include <vector>

namespace {

// The default size equals the fixture button's 40 by 20, so a picture covers the whole button and
// pixel (5, 5) is inside it.
QImage solid(QColor colour, QSize size = {40, 20})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

class KRButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        button.resize(40, 20);
        button.setNormalImage(solid(Qt::red));
        button.setHoverImage(solid(Qt::green));
        button.setHightImage(solid(Qt::blue));
        button.setDisableImage(solid(Qt::gray));
        // The flag is recorded inside the action, not after the click, which lets a test see
        // whether the toggle came before or after the call.
        button.setAction([this](KRButton* b) {
            ++clicks;
            checkedSeen.push_back(b->Checked());
        });
        button.show();
    }
    // Asks the button for the picture it has chosen rather than grabbing the screen, so title and
    // scaling play no part.
    QColor shown() const { return button.currentImage().pixelColor(5, 5); }

    KRButton button;
    int clicks = 0;
    std::vector<bool> checkedSeen;
};

TEST_F(KRButtonTest, ShowsThePictureOfItsState)
{
    EXPECT_EQ(shown(), QColor(Qt::red));
    button.setChecked(true);
    EXPECT_EQ(shown(), QColor(Qt::blue)) << "a checked button is highlighted";
    button.setChecked(false);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(shown(), QColor(Qt::blue)) << "a pressed button is highlighted";
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    button.setIsEnable(false);
    EXPECT_EQ(shown(), QColor(Qt::gray));
}

TEST_F(KRButtonTest, MissingStatePictureDrawsNothing)
{
    // An empty image for the highlighted state must be passed on as empty; the grab below then
    // checks that painting does not fall back to the red normal picture either.
    button.setHightImage(QImage());
    button.setChecked(true);
    EXPECT_TRUE(button.currentImage().isNull());
    const QImage grabbed = button.grab().toImage();
    EXPECT_NE(grabbed.pixelColor(5, 5), QColor(Qt::red)) << "no fallback to another state's picture";
}

TEST_F(KRButtonTest, ClickRunsTheActionAndCheckBoxesToggleFirst)
{
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Checked()) << "a plain button does not latch";

    button.setIsCheckBox(true);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // The first false comes from the plain click above. The two check box clicks then report true
    // and false, the values after each toggle, so the action can read Checked() as the new state.
    EXPECT_EQ(checkedSeen, (std::vector<bool>{false, true, false}));

    button.setIsEnable(false);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 3) << "a disabled button does nothing";
}

TEST_F(KRButtonTest, RightAndDoubleClicksHaveTheirOwnActions)
{
    int right = 0, twice = 0;
    button.setRightAction([&](KRButton*) { ++right; });
    button.setDoubleAction([&](KRButton*) { ++twice; });
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(right, 1);
    // Checked before the double click is sent, so it speaks for the right click alone: that must
    // not reach the ordinary action.
    EXPECT_EQ(clicks, 0);
    QTest::mouseDClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(twice, 1);
}

TEST_F(KRButtonTest, PostsTipNoticesWithItselfOnEnterAndLeave)
{
    std::vector<std::pair<std::string, const void*>> posted;
    auto& centre = KRNotificationCenter::defaultCenter();
    // One recorder serves both observers, so the vector also keeps the order of the notices. The
    // std::get demands that the sender is posted as a const void*; another type in the variant
    // would throw.
    const auto record = [&](const KRNotification& n) { posted.emplace_back(n.name, std::get<const void*>(n.object)); };
    const auto show = centre.addObserver(KRNotifyShowTipNameStr, record);
    const auto hide = centre.addObserver(KRNotifyHideTipNameStr, record);
    // Sent by hand, so the test does not depend on where the real pointer is. The three points are
    // the local, window and global positions.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(shown(), QColor(Qt::green)) << "hover picture while the pointer is inside";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    // The centre is shared by the whole process and the recorder refers to locals of this test, so
    // both observers must go before it ends. Doing it ahead of the ASSERT matters, since a failed
    // ASSERT returns at once.
    centre.removeObserver(show);
    centre.removeObserver(hide);
    const void* self = &button;
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0], std::make_pair(std::string(KRNotifyShowTipNameStr), self));
    EXPECT_EQ(posted[1], std::make_pair(std::string(KRNotifyHideTipNameStr), self));
    EXPECT_EQ(shown(), QColor(Qt::red));
}

class RecordingDelegate : public KRBtnDelege {
public:
    // The return value decides who handles the event: true means the delegate took it and the
    // button must not act, false lets the button carry on as usual.
    bool onMouseEvent(QObject* sender, QMouseEvent*, int type) override
    {
        types.push_back(type);
        lastSender = sender;
        return take;
    }
    std::vector<int> types;
    QObject* lastSender = nullptr;
    bool take = true;
};

TEST_F(KRButtonTest, CaptureModeHandsPressesToTheDelegate)
{
    RecordingDelegate delegate;
    button.setKRBtnDelege(&delegate);
    button.setIsCaptureMouseEvent(true);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(&button, Qt::MiddleButton, {}, QPoint(5, 5));
    // Each click is a press followed by a release, which gives the pairs 4 and 5 for left, 6 and 7
    // for right, 8 and 9 for middle.
    EXPECT_EQ(delegate.types, (std::vector<int>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(delegate.lastSender, &button);
    EXPECT_EQ(clicks, 0) << "taken events do not click";

    // A delegate that lets an event through keeps the button working (the
    // recorder's Stop button).
    delegate.take = false;
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);

    // The delegate stays set; turning capture off is enough to keep events from it.
    button.setIsCaptureMouseEvent(false);
    delegate.types.clear();
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(delegate.types.empty());
}

TEST_F(KRButtonTest, ShapedButtonsTakeThePointerOnlyOnTheirPicture)
{
    // The picture starts fully transparent and only columns 0 to 19 are painted, so x 30 lies on
    // nothing and x 10 on the shape, though both are inside the widget.
    QImage shape = solid(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            shape.setPixelColor(x, y, Qt::red);  // left half opaque
    button.setNormalImage(shape);
    // Set after the picture; with it on, a press counts only where the picture has something to
    // show.
    button.setIsNoanomaly(true);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
}

TEST_F(KRButtonTest, LongTitlesAreCutOffAtTheEndInsideThePads)
{
    button.resize(120, 20);
    button.setLeftPad(2);
    button.setRightPad(40);
    button.setText(QStringLiteral("A very long function name that cannot fit"));
    const QString shownTitle = button.displayedTitle();
    EXPECT_TRUE(shownTitle.endsWith(QChar(0x2026))) << shownTitle.toStdString();
    // The title has 120 - 2 - 40 = 78 pixels, and the ellipsis must fit into them too.
    EXPECT_LE(button.fontMetrics().horizontalAdvance(shownTitle), 120 - 2 - 40);
    // A short title must come back unchanged, which also shows that the cut is worked out anew for
    // each text.
    button.setText(QStringLiteral("Ctrl+C"));
    EXPECT_EQ(button.displayedTitle(), QStringLiteral("Ctrl+C"));
}

} // namespace
