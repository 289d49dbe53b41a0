// Opens every confirmation dialog and the loading overlay on the display,
// checks where their controls are, presses their buttons for real and writes a
// PNG of each into <build>/gallery for people to look at.
#include "KRCoords.h"
#include "KRFont.h"
#include "KRNoTitleWindow.h"
#include "NodeData.h"
#include "PanelKit/LoadView.h"
#include "PanelKit/MenuListUI.h"
#include "PanelKit/Pictures.h"
#include "PanelKit/PopView.h"
#include "MorvikPalette.h"
#include "PopDialogGeometry.h"
#include "PopDialogView.h"
#include "QtTestApp.h"
#include "ShowLoadView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <map>
#include <optional>
#include <thread>

namespace {

// Creates the folder on each call, so a test run alone can still save its picture; mkpath also
// succeeds when the folder is already there.
QString galleryFile(const QString& name)
{
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    return QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(name);
}

// What a dialog looked like while it ran, as the observer saw it.
struct SeenDialog {
    // Stays false when the observer never ran or stopped at one of its first checks. The other
    // fields then hold only their defaults, so a test looks at this one before trusting them.
    bool seen = false;
    bool modal = false;
    QSize size;
    QRectF okBottomUp, cancelBottomUp;
    bool hasCancel = false;
    // Both tags start at 0, and cancelTag keeps that value when the dialog has no Cancel button.
    int okTag = 0, cancelTag = 0;
    QRect windowGeometry;
};

// Shows a dialog; inside its modal loop records it, saves its picture and
// presses `answer` (OK, or Cancel when there is one and `pressCancel`).
SeenDialog runDialog(const std::function<bool()>& show, bool pressCancel, bool* result, const QString& pngName = {})
{
    SeenDialog seen;
    // The observer has to be in place before show(), which returns only once the dialog has been
    // answered. It is called with the dialog's window while show() is still running and fills
    // `seen` through a reference. An ASSERT that fails inside it leaves only the lambda, not the
    // test.
    auto previous = MorvikAction::setPopViewObserver([&](KRNoTitleWindow* window) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        auto* view = qobject_cast<PopDialogView*>(window->contentView());
        ASSERT_NE(view, nullptr);
        seen.seen = true;
        // Can only be read here: once show() has returned, the dialog is no longer the active
        // modal widget.
        seen.modal = QApplication::activeModalWidget() == window;
        seen.size = window->size();
        seen.windowGeometry = window->geometry();
        // Qt measures from the top edge, the expected frames from the bottom one. In a view 174
        // high, a 26 high button whose top is at 124 gets the bottom-up y 174 - 124 - 26 = 24.
        seen.okBottomUp = KRCoords::fromQt(QRectF(view->okBtn()->geometry()), view->height());
        seen.okTag = view->okBtn()->tag();
        seen.hasCancel = view->cancelBtn() != nullptr;
        if (seen.hasCancel) {
            seen.cancelBottomUp = KRCoords::fromQt(QRectF(view->cancelBtn()->geometry()), view->height());
            seen.cancelTag = view->cancelBtn()->tag();
        }
        if (!pngName.isEmpty()) {
            EXPECT_TRUE(window->grab().save(galleryFile(pngName + QStringLiteral(".png"))));
            // The same dialog with the pointer over OK: its Over cut-out.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), view->okBtn()->mapToGlobal(QPointF(5, 5)));
            // Delivered straight to the button before sendEvent returns, so the next grab already
            // shows the Over state and the real pointer need not move.
            QApplication::sendEvent(view->okBtn(), &enter);
            EXPECT_TRUE(window->grab().save(galleryFile(pngName + QStringLiteral("_OverOK.png"))));
        }
        // Falls back to OK when there is no Cancel button, so a single-button dialog is still
        // answered when the caller asked for Cancel; the result is then true.
        KRButton* target = pressCancel && view->cancelBtn() ? view->cancelBtn() : view->okBtn();
        // The point (10, 10) is within a 92 x 26 button. The click gives the answer that lets
        // show() return, so all that is to be recorded or grabbed has to come before it.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(10, 10));
    });
    *result = show();
    // The observer refers to locals of this call, so the previous one must be back before they go
    // out of scope.
    MorvikAction::setPopViewObserver(previous);
    return seen;
}

// The parameter is the dialog's name. It selects the entry in the geometry file, the artwork, the
// row of expected frames and the names of the saved pictures.
class GalleryDialogs : public ::testing::TestWithParam<QString> {};

// Where each dialog's buttons sit, bottom-up: 92 x 26 with the lower-left
// corner at (x, height - y - 26) for the origin (x, y) from the top edge.
struct ButtonFrames {
    // The OK frame is present for each dialog; an empty `cancel` means that OK is the only button.
    QRectF ok;
    std::optional<QRectF> cancel;
};
// Written out as numbers rather than worked out from the geometry file, so a changed origin or a
// wrong flip of the y axis fails the test. For WarningBattle, 173 high with OK at 124 from the
// top, y is 173 - 124 - 26 = 23.
const std::map<QString, ButtonFrames> kButtonFrames = {
    {QStringLiteral("WarningReset"), {{284, 24, 92, 26}, QRectF(387, 24, 92, 26)}},       // 494 x 174
    {QStringLiteral("WarningNeedSave"), {{283, 21, 92, 26}, QRectF(384, 21, 92, 26)}},    // 494 x 171
    {QStringLiteral("WarningBattle"), {{489, 23, 92, 26}, std::nullopt}},                 // 598 x 173
    {QStringLiteral("WarningPlusIn"), {{448, 21, 92, 26}, std::nullopt}},                 // 556 x 164
    {QStringLiteral("WarningNeedLeft"), {{448, 21, 92, 26}, std::nullopt}},               // 556 x 164
};

// Runs the dialog once with OK, checking its layout and saving its pictures, and a second time
// with Cancel if the first run found such a button.
TEST_P(GalleryDialogs, ShowsTheDialogWhereTheGeometryFileSaysAndAnswers)
{
    const QString name = GetParam();
    const auto geometry = MorvikArt::findPopDialog(MorvikAction::picturePath(QStringLiteral("geometry/PopDialogs.json")), name);
    ASSERT_TRUE(geometry) << "the installed geometry file lists " << name.toStdString();
    ASSERT_FALSE(MorvikAction::loadPicture(name + QStringLiteral("_Normal.png")).isNull()) << "artwork was generated";

    bool result = false;
    const SeenDialog seen = runDialog([&] { return MorvikAction::showPopView(name); }, false, &result, name);
    ASSERT_TRUE(seen.seen);
    EXPECT_TRUE(seen.modal) << "application-modal";
    EXPECT_EQ(QSizeF(seen.size), geometry->size);
    // at() throws for an unknown key, so a name added to the instantiation below needs a row in
    // kButtonFrames too.
    const ButtonFrames& expected = kButtonFrames.at(name);
    EXPECT_EQ(seen.okBottomUp, expected.ok);
    EXPECT_EQ(seen.okTag, PopDialogView::kOkTag);
    EXPECT_EQ(seen.hasCancel, expected.cancel.has_value());
    // Both sides are tested because the EXPECT above does not stop the test: without the second
    // condition a surplus Cancel button would read an empty optional.
    if (seen.hasCancel && expected.cancel) {
        EXPECT_EQ(seen.cancelBottomUp, *expected.cancel);
        EXPECT_EQ(seen.cancelTag, PopDialogView::kCancelTag);
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // One pixel of play covers whole-number rounding. On a screen 900 high, centre 449, a window
    // 173 high belongs at 363.5: placed at 363 its centre is 449, at 364 it is 450.
    EXPECT_LE(std::abs(seen.windowGeometry.center().x() - screen.center().x()), 1) << "centred";
    EXPECT_LE(std::abs(seen.windowGeometry.center().y() - screen.center().y()), 1) << "centred";
    EXPECT_TRUE(result) << "OK answers true";

    if (seen.hasCancel) {
        // No picture name is passed, so this run leaves the PNGs of the first one as they are.
        const SeenDialog again = runDialog([&] { return MorvikAction::showPopView(name); }, true, &result);
        EXPECT_TRUE(again.seen);
        EXPECT_FALSE(result) << "Cancel answers false";
    }
}

INSTANTIATE_TEST_SUITE_P(Warnings, GalleryDialogs,
                         ::testing::Values(QStringLiteral("WarningReset"), QStringLiteral("WarningNeedSave"),
                                           QStringLiteral("WarningBattle"), QStringLiteral("WarningPlusIn"),
                                           QStringLiteral("WarningNeedLeft")),
                         [](const auto& info) { return info.param.toStdString(); });

// Gives size and origins directly instead of through the geometry file. OK at 117 from the top of
// a dialog 164 high ends up at 164 - 117 - 26 = 21 from the bottom, and the cancel origin (0, 0)
// gives no Cancel button.
TEST(Gallery, OkOriginsAreMeasuredFromTheTopEdge)
{
    bool result = false;
    const SeenDialog seen = runDialog(
        [] { return MorvikAction::showPopView(QStringLiteral("WarningPlusIn"), {556, 164}, {448, 117}, {0, 0}); },
        false, &result);
    EXPECT_EQ(seen.okBottomUp, QRectF(448, 21, 92, 26));
    EXPECT_FALSE(seen.hasCancel);
    EXPECT_TRUE(result);
}

// A Cancel button needs both coordinates to be other than zero. The run asks for Cancel, so the
// true result also shows that runDialog had only OK to press.
TEST(Gallery, ACancelOriginWithOneZeroCoordinateGivesASingleOk)
{
    for (QPointF cancel : {QPointF(387, 0), QPointF(0, 124)}) {
        bool result = false;
        const SeenDialog seen = runDialog(
            [&] { return MorvikAction::showPopView(QStringLiteral("WarningReset"), {494, 174}, {284, 124}, cancel); },
            true, &result);
        EXPECT_TRUE(seen.seen);
        EXPECT_FALSE(seen.hasCancel);
        EXPECT_TRUE(result) << "the only button is OK";
    }
}

// A false result alone could also come from a pressed Cancel, so the observer is what shows that
// no window was opened.
TEST(Gallery, AnUnknownDialogNameShowsNothing)
{
    bool shown = false;
    auto previous = MorvikAction::setPopViewObserver([&](KRNoTitleWindow*) { shown = true; });
    EXPECT_FALSE(MorvikAction::showPopView(QStringLiteral("WarningNoSuchThing")));
    MorvikAction::setPopViewObserver(previous);
    EXPECT_FALSE(shown);
}

// The origin is bottom-up and keeps its fractions. For 1440 x 900 and an overlay of 173 x 173, x
// is (1440 - 173) / 2 = 633.5 and y is (900 - 173) / 2 - 200 = 163.5.
TEST(Gallery, OverlaySitsTwoHundredBelowTheCentre)
{
    EXPECT_EQ(MorvikAction::loadViewOrigin({1440, 900}), QPointF(633.5, 163.5));
    EXPECT_EQ(MorvikAction::loadViewOrigin({1280, 1024}), QPointF(553.5, 225.5));
}

TEST(Gallery, OverlayShowsAnimatesAndOneHideEndsAnyNumberOfShows)
{
    // The null check after this call holds only while no earlier test in the same process has
    // shown the overlay, because the window is kept once it exists.
    MorvikAction::hideLoadViewPro();  // before any show: nothing
    EXPECT_EQ(MorvikAction::showLoadFrm(), nullptr);

    MorvikAction::showLoadViewPro();
    MorvikAction::showLoadViewPro();
    KRNoTitleWindow* window = MorvikAction::showLoadFrm();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->isCanDrag());
    EXPECT_EQ(window->size(), QSize(173, 173));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPointF origin = MorvikAction::loadViewOrigin(screen.size());
    // On a 1440 x 900 screen the flip gives the top edge 900 - 163.5 - 173 = 563.5. Window
    // positions are whole pixels, so the checks below allow half a pixel for rounding either way.
    const QPointF expectedTopLeft = KRCoords::toQt(QRectF(origin, QSizeF(173, 173)), screen.height()).topLeft();
    EXPECT_LE(std::abs(window->x() - expectedTopLeft.x()), 0.5);
    EXPECT_LE(std::abs(window->y() - expectedTopLeft.y()), 0.5);

    auto* content = qobject_cast<ShowLoadView*>(window->contentView());
    ASSERT_NE(content, nullptr);
    KRImageView* animation = content->showView();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->geometry(), content->rect());
    ASSERT_NE(animation->movie(), nullptr);
    EXPECT_EQ(animation->movie()->frameCount(), 12);
    EXPECT_TRUE(animation->isAnimating());
    // Let the animation move on a few frames, then keep a picture of it.
    ASSERT_TRUE(MorvikUiTest::waitUntil([&] { return animation->movie()->currentFrameNumber() >= 3; }));
    EXPECT_TRUE(window->grab().save(galleryFile(QStringLiteral("LoadingOverlay.png"))));

    // One hide against the two shows above: shows are not counted. The `animation` pointer must
    // not be used after this call.
    MorvikAction::hideLoadViewPro();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(content->showView(), nullptr) << "the animation is removed while hidden";
    EXPECT_EQ(MorvikAction::showLoadFrm(), window) << "the window is kept";

    MorvikAction::showLoadViewPro();
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(content->showView(), nullptr);
    MorvikAction::hideLoadViewPro();
    EXPECT_FALSE(window->isVisible());
}

TEST(Gallery, MarkersAndBadges)
{
    // One sheet of the small pictures on the panel colour, at their size and
    // four times enlarged, for a look at their edges.
    const QStringList names = {"Selected.png", "Selected_Normal.png", "BtnFunType_D.png", "BtnFunType_S.png",
                               "BtnFunType_T.png", "BtnFunType_L.png"};
    // Six columns of 110 pixels and a margin of 10 make a sheet 670 wide.
    QImage sheet(names.size() * 110 + 10, 150, QImage::Format_RGB32);
    sheet.fill(MorvikPalette::panelBg());
    QPainter painter(&sheet);
    painter.setPen(MorvikPalette::textSecondary());
    painter.setFont(KRFont::systemFont(10));
    int x = 10;
    for (const QString& name : names) {
        const QImage picture = MorvikAction::loadPicture(name);
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        // Keeps the columns apart: enlarged four times, 24 pixels become 96, less than the step of
        // 110. A picture 24 high then ends at 40 + 96 = 136, where its name begins.
        EXPECT_LE(picture.width(), 24);
        painter.drawImage(QPoint(x, 10), picture);
        painter.drawImage(QRect(x, 40, picture.width() * 4, picture.height() * 4), picture);
        painter.drawText(QRect(x, 136, 105, 12), int(Qt::AlignLeft), name);
        x += 110;
    }
    // Painting has to be finished before the sheet is saved.
    painter.end();
    EXPECT_TRUE(sheet.save(galleryFile(QStringLiteral("Pictures.png"))));
}

} // namespace

namespace {

// The new node is added to the children of `root`, so callers may ignore the return value, and the
// order of the calls is the order of the entries.
KRTreeNode::Ptr catalogueEntry(const KRTreeNode::Ptr& root, const char* title, uint8_t separator)
{
    auto info = std::make_shared<MenuInfo>();
    info->setTitleStr(title);
    info->setNeedSepretor(separator);
    return KRTreeNode::initWithData(info, root);
}

// Keeps the node the list reports. It stays empty if no entry was picked, which makes the final
// comparison fail.
class KeepPick : public KRMenulistDelegate {
public:
    void onMenulistSelected(KRMenulist*, const KRTreeNode::Ptr& node) override { picked = node; }
    KRTreeNode::Ptr picked;
};

TEST(Gallery, MenuListUnderItsDropDownButton)
{
    auto root = KRTreeNode::initWithData(nullptr);
    for (const char* title : {"Left Click", "Right Click", "Middle Click"})
        catalogueEntry(root, title, 0);
    catalogueEntry(root, "Forward", 0);
    catalogueEntry(root, "Back", 1);
    for (const char* title : {"DPI Up", "DPI Down", "Profile Switch", "An entry whose title is far too long"})
        catalogueEntry(root, title, 0);

    QWidget panel;
    panel.resize(220, 60);
    panel.setStyleSheet(QStringLiteral("background: #242427;"));
    KRButton button(&panel);
    button.setGeometry(30, 20, 146, 22);
    button.setNormalImage([] {
        QImage face(146, 22, QImage::Format_ARGB32_Premultiplied);
        face.fill(MorvikPalette::controlBg());
        return face;
    }());
    MorvikAction::setBtnAtr(&button);
    button.setText(QStringLiteral("Right Click"));
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    KRMenulist* list = nullptr;
    KeepPick delegate;
    // Takes `list` as a null pointer and sets it to the new list, built from the children of
    // `root` with the width of the button.
    MorvikAction::refreshMenuListData(list, &delegate, root, 146);
    // Declared after the delegate and the panel, so the list is destroyed before both of them.
    std::unique_ptr<KRMenulist> owner(list);
    MorvikAction::showMenulistWithBtn(&button, list);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    // Point at the second entry so the picture shows the selection colour.
    const QPointF over = list->rows()[1].rect.center();
    // Row rectangles are in the list's own coordinates; only the global position needs mapping. No
    // button is held, so this is a plain hover.
    QMouseEvent move(QEvent::MouseMove, over, list->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list, &move);
    EXPECT_TRUE(button.grab().save(galleryFile(QStringLiteral("MenuListButton.png"))));
    EXPECT_TRUE(list->grab().save(galleryFile(QStringLiteral("MenuList.png"))));
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rows()[1].rect.center());
    // The root itself has no row, so row 1 and child 1 are the same entry, "Right Click".
    EXPECT_EQ(delegate.picked, root->children()[1]);
}

} // namespace

namespace {

TEST(Gallery, OverlayCallsFromAWorkerThreadReachTheMainThread)
{
    // Starts from a hidden overlay, whether or not an earlier test left a window behind.
    MorvikAction::hideLoadViewPro();
    std::thread worker([] { MorvikAction::showLoadViewPro(); });
    // Joining does not run the main thread's event loop, so the request is still waiting when the
    // next check looks: the window is either missing or hidden.
    worker.join();
    EXPECT_FALSE(MorvikAction::showLoadFrm() && MorvikAction::showLoadFrm()->isVisible())
        << "nothing happens on the worker itself";
    ASSERT_TRUE(MorvikUiTest::waitUntil([] { return MorvikAction::showLoadFrm() && MorvikAction::showLoadFrm()->isVisible(); }));
    // Widgets may only live on the main thread, so the window must belong to it although a worker
    // asked for it.
    EXPECT_EQ(MorvikAction::showLoadFrm()->thread(), QCoreApplication::instance()->thread());

    std::thread hider([] { MorvikAction::hideLoadViewPro(); });
    hider.join();
    // Needs no null check: the wait above has seen the window, and a hide keeps it.
    ASSERT_TRUE(MorvikUiTest::waitUntil([] { return !MorvikAction::showLoadFrm()->isVisible(); }));
}

} // namespace
