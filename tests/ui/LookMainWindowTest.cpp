// What the main window and the windows it opens show a user, as a user
// meets them: the ring of the selected button, the assignment display under
// the pointer, the repeat count of a T Key, window titles, the way to the
// help and the web site without a desktop handler, the About window, the
// look of messages and the menu, and windows kept in reach when dragged.
// One main window per process (each test runs on its own).
#include "AboutConnortller.h"
#include "KRImageView.h"
#include "KRNoTitleWindow.h"
#include "KRNumberTextField.h"
#include "KRSetpPanelObj.h"
#include "KRTextField.h"
#include "MainView.h"
#include "MainWindowHarness.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikPalette.h"
#include "PanelKit/FileChooser.h"
#include "PanelKit/Geometry.h"
#include "PanelKit/Pictures.h"
#include "PanelKit/PopView.h"
#include "PopDialogView.h"
#include "SubWindows.h"
#include "TkeyRepeatView.h"
#include "TkeyView.h"
#include "WindowControls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <fstream>

using namespace MorvikUiTest;

namespace {

// The point is taken from the widget's own rect, so the press and release land on its middle
// wherever its parent has placed it.
void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The folder is made first because saving an image does not create missing folders; mkpath also
// succeeds when the folder is already there.
QString galleryFile(const QString& name)
{
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    return QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(name);
}

// Gives nullptr both for a null window and for a window whose content is another class. A caller
// can therefore poll one pointer until the expected panel is up, as the T Key test does while it
// waits for the count dialog.
template <class Panel>
Panel* panelOf(KRNoTitleWindow* window)
{
    return window ? qobject_cast<Panel*>(window->contentView()) : nullptr;
}

// The pointer enters and leaves a control, as the window system tells it.
void pointerEnters(QWidget* w)
{
    // The event carries the position in the widget, in its window and on the screen. All three
    // come from the same centre point, so a handler reading any one of them sees the same place.
    QEnterEvent enter(w->rect().center(), w->mapTo(w->window(), w->rect().center()),
                      w->mapToGlobal(w->rect().center()));
    // sendEvent runs the handler before it returns; processEvents then runs what the handler
    // queued, so the display has caught up when the caller reads it.
    QApplication::sendEvent(w, &enter);
    QApplication::processEvents();
}

void pointerLeaves(QWidget* w)
{
    // A leave event has no position, so a plain QEvent is enough.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
    QApplication::processEvents();
}

// Holds copies of the two texts, so a state read earlier can be compared with the display after
// the pointer or the assignment has changed.
struct Assignment {
    QString name, caption;
};

// Reads both fields afresh at each call; keep the result to compare with a later state.
Assignment shown(MainView* v)
{
    return {control<KRTextField>(v, "buttonNameTxt")->text(), control<KRTextField>(v, "btnSelTagCaptionTxt")->text()};
}

// Holds PATH without any program and BROWSER unset while it lives: the
// desktop then has no handler for addresses or files.
class NoDesktopHandler {
public:
    // The old values are read in the initializer list, before the body overwrites them. m_empty is
    // declared first, so its folder already exists when PATH is pointed at it.
    NoDesktopHandler() : m_path(qgetenv("PATH")), m_browser(qgetenv("BROWSER"))
    {
        // An existing but empty folder makes each lookup of a launcher program through PATH fail,
        // while PATH itself stays a valid value.
        qputenv("PATH", QByteArray(m_empty.path().toLocal8Bit()));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    // The body runs before the members are destroyed, so PATH no longer names the temporary folder
    // when that folder is deleted.
    ~NoDesktopHandler()
    {
        qputenv("PATH", m_path);
        // qgetenv gives an empty array for a variable that is not set; in that case BROWSER is
        // left unset instead of being created empty.
        if (!m_browser.isEmpty())
            qputenv("BROWSER", m_browser);
    }

private:
    QTemporaryDir m_empty;
    QByteArray m_path, m_browser;
};

// Samples the background near the left edge, 6 logical pixels in and halfway down. Only the 6
// needs scaling, because height() already counts device pixels: at a ratio of 2 the column is 12.
QColor middleLeft(const QImage& image)
{
    const qreal r = image.devicePixelRatio();
    return image.pixelColor(int(6 * r), image.height() / 2);
}

} // namespace

TEST(LookInMainWindow, TheSelectedButtonIsRingedAndItsNumberStaysInSight)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    const auto buttons = control<KRSetpPanelObj>(v, "selBtnSetp")->tabBtnArr();
    // The loop below runs over whatever the array holds, so the count is fixed here; with an empty
    // array it would pass without checking anything.
    ASSERT_EQ(buttons.size(), 8u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // selectindex counts from 1 while the array counts from 0: buttons[0] is chosen with 1 and
        // buttons[7] with 8.
        control<KRSetpPanelObj>(v, "selBtnSetp")->selectindex(int(i) + 1);
        ASSERT_EQ(v->buttons().selected(), int(i) + 1);
        QWidget* button = buttons[i];
        KRImageView* ring = control<KRImageView>(v, "btnSelImageView");
        ASSERT_TRUE(ring->isVisible());
        // The ring has to reach around the whole button, or part of its mark would be cut off by
        // the widget's own edge.
        EXPECT_TRUE(ring->geometry().contains(button->geometry())) << "button " << i + 1;
        const QImage image = ring->image();
        ASSERT_FALSE(image.isNull());
        const qreal scale = image.devicePixelRatio();
        // The pixel loop relies on this size: with a ring 60 wide and a scale of 2 the image is
        // 120 wide, and the last x, 59, reads column 118, still inside.
        ASSERT_EQ(image.size(), ring->size() * scale);
        // Nothing of the mark lies on the button itself (where its number
        // is), and the mark is there around it.
        const MorvikArt::PanelControl* c =
            MorvikAction::panelGeometry(QStringLiteral("MainView")).controlByTag(buttons[i]->tag());
        // The layout entry with the button's tag supplies the name of its picture, so a missing
        // entry has to stop the test before it is dereferenced.
        ASSERT_NE(c, nullptr);
        // The entry holds the picture's base name and the state is appended. The normal face tells
        // which pixels the button really paints, which its rectangle alone cannot.
        const QImage face = MorvikAction::loadPicture(c->extra.value(QStringLiteral("picture")).toString()
                                                      + QStringLiteral("_Normal.png"));
        // The face and the ring may be loaded at different pixel ratios, so each keeps its own
        // scale.
        const qreal faceScale = face.devicePixelRatio();
        // Where the button starts inside the ring; subtracting it turns a ring coordinate into a
        // button coordinate.
        const QPoint offset = button->pos() - ring->pos();
        int covering = 0, marking = 0;
        for (int y = 0; y < ring->height(); ++y)
            for (int x = 0; x < ring->width(); ++x) {
                // Fully transparent pixels are not part of the mark; any other alpha, however
                // faint, counts.
                if (image.pixelColor(int(x * scale), int(y * scale)).alpha() == 0)
                    continue;
                ++marking;
                // With an offset of (10, 10) and a face scale of 2, ring point (12, 15) becomes
                // face pixel (4, 10), while (3, 15) becomes (-14, 10), which lies outside the
                // face.
                const QPoint onFace(int((x - offset.x()) * faceScale), int((y - offset.y()) * faceScale));
                // The rectangle is tested first because pixelColor needs a point inside the image.
                // Transparent parts of the face, such as rounded corners, may lie under the mark.
                if (face.rect().contains(onFace) && face.pixelColor(onFace).alpha() > 0)
                    ++covering;
            }
        // The two counts belong together: a fully transparent ring image would cover nothing and
        // pass the first check, and the second one rules that out.
        EXPECT_EQ(covering, 0) << "button " << i + 1;
        EXPECT_GT(marking, 0) << "button " << i + 1;
        // Index 5 is button 6. The zero wait lets pending events run, so the saved picture shows
        // the new selection.
        if (i == 5) {
            QTest::qWait(0);
            EXPECT_TRUE(AppDelegate::shared().window()->grab().save(galleryFile(QStringLiteral("MainWindow_button6.png"))));
        }
    }
}

TEST(LookInMainWindow, TheSelectedButtonStaysShownWhenThePointerLeavesAndAfterALauncher)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    control<KRSetpPanelObj>(v, "selBtnSetp")->selectindex(4);
    const Assignment selected = shown(v);
    // Both texts must be present, or the later comparisons could match empty with empty.
    ASSERT_FALSE(selected.name.isEmpty());
    ASSERT_FALSE(selected.caption.isEmpty());

    // Over another button: that one is shown; off it: the selected one again.
    pointerEnters(control<KRButton>(v, "right1Btn"));
    EXPECT_NE(shown(v).name, selected.name);
    pointerLeaves(control<KRButton>(v, "right1Btn"));
    EXPECT_EQ(shown(v).name, selected.name);
    EXPECT_EQ(shown(v).caption, selected.caption);

    // A launcher chosen for the selected button shows once chosen, and
    // stays when the pointer leaves the Launcher button.
    QTemporaryDir apps;
    const QString entry = apps.filePath(QStringLiteral("Calculator.desktop"));
    // The stream is a temporary and closes at the end of this statement, so the entry is complete
    // on disk before its path is handed over. Its Name line is the caption expected below.
    std::ofstream(entry.toStdString()) << "[Desktop Entry]\nType=Application\nName=Calculator\nExec=true\n";
    // Replaces the file dialog with a function that returns the entry at once; the earlier chooser
    // is handed back so that it can be restored.
    const auto previous = MorvikAction::setFileChooser([&](const MorvikAction::FileChoice&) { return entry; });
    // The order matters: the assignment changes while the pointer is over the Launcher button, so
    // the leave that follows must bring back the new caption and not one remembered from the
    // enter.
    pointerEnters(control<KRButton>(v, "launchProBtn"));
    click(control<KRButton>(v, "launchProBtn"));
    pointerLeaves(control<KRButton>(v, "launchProBtn"));
    MorvikAction::setFileChooser(previous);
    // The name belongs to the button and stays; the caption and the badge belong to the assignment
    // and change.
    EXPECT_EQ(shown(v).name, selected.name);
    EXPECT_EQ(shown(v).caption, QStringLiteral("Calculator"));
    EXPECT_EQ(control<KRImageView>(v, "btnSelTagImageView")->image(), v->typeBadge(Morvik::kBtnTypeLauncher));
}

TEST(LookInMainWindow, TheTKeyDialogShowsTheRepeatCountBesideItsMode)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    auto macro = std::make_shared<MacroInfo>();
    macro->macroId = 3;
    macro->nameStr = "Burst";
    macro->keyInfoArr = {{0, 0, 150}, {0, 1, 0}};
    // The macro has to be in the shared library before the dialog opens, because its menu node is
    // looked up below.
    MorvikAction::macroListArrs().push_back(macro);
    control<KRSetpPanelObj>(v, "selBtnSetp")->selectindex(5);
    v->buttonAction(control<KRButton>(v, "tkeyBtn"));
    auto* panel = panelOf<TkeyView>(v->sessions().window(SubWindow::TKey));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->countLab()->isVisible());
    KRTreeNode::Ptr burst;
    // Nodes are matched by the macro object they point to, so another macro with the same name
    // would not be picked.
    for (const auto& child : MorvikAction::macroNode()->children())
        if (MorvikAction::menuInfoOf(child)->macroInfo() == macro)
            burst = child;
    ASSERT_NE(burst, nullptr);
    panel->onMenulistSelected(MorvikAction::macroMenuList(), burst);
    // Chooses "a number of times" and answers the count dialog with `typed`.
    QString countTitle;
    const auto playTimes = [&](const QString& typed) {
        // The answer is queued before the click because the count dialog is modal: the click does
        // not return until it closes, and the timer fires inside the dialog's own event loop. A
        // failed ASSERT in here leaves only this lambda.
        QTimer::singleShot(0, [&, typed] {
            KRNoTitleWindow* w = nullptr;
            TkeyRepeatView* count = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                w = qobject_cast<KRNoTitleWindow*>(QApplication::activeModalWidget());
                count = panelOf<TkeyRepeatView>(w);
                return count != nullptr;
            }));
            countTitle = w->windowTitle();
            // Selecting everything first makes the typed digits replace the count already in the
            // field instead of being added to it.
            count->countTxt()->selectAll();
            QTest::keyClicks(count->countTxt(), typed);
            click(count->okBtn());
        });
        click(panel->modeBtn(TkeyView::kPlayTimes));
    };
    playTimes(QStringLiteral("12"));
    EXPECT_EQ(countTitle, QStringLiteral("Repeat count \u2014 Morvik"));
    EXPECT_TRUE(panel->countLab()->isVisible());
    EXPECT_EQ(panel->countLab()->text(), QStringLiteral("\u00d7 12"));
    EXPECT_TRUE(panel->window()->grab().save(galleryFile(QStringLiteral("TKeyView_count.png"))));
    click(panel->okBtn());
    // OK starts work that may outlast the click; the dialog is opened again only once the main
    // window is idle.
    ASSERT_TRUE(waitUntil([&] { return v->busyCount() == 0; }));

    // Opened again for the same button, the dialog shows the count it keeps;
    // another mode has no count.
    v->buttonAction(control<KRButton>(v, "tkeyBtn"));
    // Looked up again because the earlier pointer belongs to the first opening of the dialog.
    panel = panelOf<TkeyView>(v->sessions().window(SubWindow::TKey));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->countLab()->isVisible());
    EXPECT_EQ(panel->countLab()->text(), QStringLiteral("\u00d7 12"));
    click(panel->modeBtn(TkeyView::kPlayHeld));
    EXPECT_FALSE(panel->countLab()->isVisible());
    click(panel->cancelBtn());
}

TEST(LookInMainWindow, EveryWindowCarriesATitleInWords)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    struct Opened {
        int buttonTag;  // MainView::Tag
        const char* title;
    };
    control<KRSetpPanelObj>(v, "selBtnSetp")->selectindex(4);  // a button the key dialogs may change
    const Opened windows[] = {
        {MainView::kTagLightOption, "Lighting"}, {MainView::kTagSetting, "Performance"},
        {MainView::kTagMacro, "Macro Editor"},   {MainView::kTagTKey, "T Key"},
        {MainView::kTagSingle, "Single Key"},
    };
    QString seen;
    // The title is read while the window opens, but the close is left to a timer so that the
    // opening can finish first. With the window as its context, the timer does nothing if the
    // window is already gone.
    const auto previous = MorvikAction::setSubWindowObserver([&](KRNoTitleWindow* window) {
        seen = window->windowTitle();
        QTimer::singleShot(0, window, [window] { window->close(); });
    });
    for (const Opened& w : windows) {
        // Cleared on each pass, or the wait below could end on the title of the window before.
        seen.clear();
        click(buttonWithTag(v, w.buttonTag));
        // The title alone arrives while the window is still open; a busy count of zero is also
        // required, so the next button is not clicked too early.
        ASSERT_TRUE(waitUntil([&] { return !seen.isEmpty() && v->busyCount() == 0; })) << w.title;
        EXPECT_EQ(seen, QString::fromUtf8(w.title) + QStringLiteral(" \u2014 Morvik"));
    }
    MorvikAction::setSubWindowObserver(previous);

    // A confirmation carries the title of its message.
    QString confirmation;
    // The answer is queued, since the observer runs before the dialog is ready to be answered.
    // Cancel is used so that the profile is not reset.
    MorvikAction::setPopViewObserver([&](KRNoTitleWindow* window) {
        confirmation = window->windowTitle();
        auto* dialog = qobject_cast<PopDialogView*>(window->contentView());
        QMetaObject::invokeMethod(dialog, [dialog] { dialog->buttonAction(dialog->cancelBtn()); }, Qt::QueuedConnection);
    });
    click(control<KRButton>(v, "reDefBtn"));
    EXPECT_EQ(confirmation, QStringLiteral("Reset Profile \u2014 Morvik"));
}

TEST(LookInMainWindow, HelpAndWebSiteSayWhereTheyAreWhenNothingOpensThem)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    NoDesktopHandler none;
    // The expected texts come from the view itself, so the test follows a changed address or help
    // path.
    struct Way {
        int buttonTag;  // MainView::Tag
        QString where;
    };
    const Way ways[] = {{MainView::kTagHome, MainView::webSiteAddress()}, {MainView::kTagHelp, v->helpPath()}};
    for (const Way& w : ways) {
        // Emptied on each pass, so front() is the first message this click caused and not the one
        // from the previous button.
        h.messages.clear();
        click(buttonWithTag(v, w.buttonTag));
        ASSERT_TRUE(waitUntil([&] { return !h.messages.isEmpty(); })) << qPrintable(w.where);
        EXPECT_TRUE(h.messages.front().contains(w.where)) << qPrintable(h.messages.front());
    }
}

TEST(LookInMainWindow, AboutShowsTheApplicationsMarkTheBuildsVersionAndTheLicence)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    QString details;
    QImage shot;
    // The text and the picture are copied here, while the window exists; OK is queued afterwards
    // and ends the dialog. If the label is not found, details stays empty and the version check
    // fails.
    MorvikAction::setPopViewObserver([&](KRNoTitleWindow* window) {
        auto* dialog = qobject_cast<PopDialogView*>(window->contentView());
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("details")))
            details = label->text();
        shot = window->grab().toImage();
        QMetaObject::invokeMethod(dialog, [dialog] { dialog->buttonAction(dialog->okBtn()); }, Qt::QueuedConnection);
    });
    h.view()->showAboutPro();
    EXPECT_TRUE(details.contains(QStringLiteral("Version " MORVIK_TEST_VERSION))) << qPrintable(details);
    EXPECT_TRUE(details.contains(QStringLiteral(MORVIK_TEST_LICENCE))) << qPrintable(details);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(galleryFile(QStringLiteral("AboutMorvik_window.png"))));
    // The header's mark is not the warning every other dialog carries.
    const QImage about = MorvikAction::loadPicture(QStringLiteral("AboutMorvik_Normal.png"), 1);
    const QImage warning = MorvikAction::loadPicture(QStringLiteral("WarningReset_Normal.png"), 1);
    // Covers columns 18 to 41 and rows 6 to 29 of both pictures. Comparing this square alone keeps
    // a difference elsewhere, such as in the lettering, from passing for a different mark.
    const QRect mark(18, 6, 24, 24);
    EXPECT_NE(about.copy(mark), warning.copy(mark));
}

TEST(LookInMainWindow, MessagesAndTheMenuWearTheApplicationsLook)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    NoDesktopHandler none;
    // The message as it shows, before the harness answers it.
    QImage message;
    QString title;
    // A local class cannot have Q_OBJECT, and none is needed to override the virtual eventFilter;
    // a std::function stands in for a signal.
    struct Catch : QObject {
        std::function<void(QMessageBox*)> onShow;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            // Installed on the application, the filter sees the events of other objects too, so it
            // picks out message boxes at their Show event. Returning false lets each event go on
            // to its receiver.
            if (auto* box = qobject_cast<QMessageBox*>(o); box && e->type() == QEvent::Show)
                onShow(box);
            return false;
        }
    } catcher;
    // Title and picture are copied at once because the box may be gone by the time the wait below
    // ends.
    catcher.onShow = [&](QMessageBox* box) {
        title = box->windowTitle();
        message = box->grab().toImage();
    };
    qApp->installEventFilter(&catcher);
    click(control<KRButton>(v, "homeBtn"));
    ASSERT_TRUE(waitUntil([&] { return !h.messages.isEmpty(); }));
    // Taken out again before the menu part, so that only the message from this click can set title
    // and picture.
    qApp->removeEventFilter(&catcher);
    ASSERT_FALSE(message.isNull());
    EXPECT_TRUE(message.save(galleryFile(QStringLiteral("Message.png"))));
    EXPECT_EQ(middleLeft(message), MorvikPalette::panelBg());
    EXPECT_EQ(title, QStringLiteral("Morvik"));

    // The menu opens at a screen position, so the button's lower left corner is converted to
    // global coordinates.
    v->showMainMenu(control<KRButton>(v, "menuBtn")->mapToGlobal(control<KRButton>(v, "menuBtn")->rect().bottomLeft()));
    // Checked before the wait, whose condition dereferences the menu.
    ASSERT_NE(control<QMenu>(v, "mainMenu"), nullptr);
    ASSERT_TRUE(waitUntil([&] { return control<QMenu>(v, "mainMenu")->isVisible(); }));
    const QImage menu = control<QMenu>(v, "mainMenu")->grab().toImage();
    EXPECT_TRUE(menu.save(galleryFile(QStringLiteral("MainMenu.png"))));
    // Looks halfway across and 2 logical pixels below the top edge, above the first item's text;
    // at a ratio of 2 that is row 4.
    EXPECT_EQ(menu.pixelColor(menu.width() / 2, int(2 * menu.devicePixelRatio())), MorvikPalette::controlBg());
    control<QMenu>(v, "mainMenu")->close();
}

TEST(LookInMainWindow, DialogsDraggedPastTheScreenEdgeKeepTheirDragBandInReach)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    // Drags of the band by far more than the screen, in every direction.
    const QPoint pulls[] = {{5000, 5000}, {-5000, -5000}, {5000, -5000}, {-5000, 5000}};
    // Counts finished drags, which later tells a window system that moves windows itself from a
    // drag that went wrong.
    int dragged = 0;
    const auto dragAround = [&](KRNoTitleWindow* window) {
        const QRect area = window->screen()->availableGeometry();
        for (const QPoint& pull : pulls) {
            // The middle of the band: for a window 400 wide with a band 30 high, the grip is (200,
            // 15).
            const QPoint grip(window->width() / 2, window->dragHeight() / 2);
            QTest::mousePress(window, Qt::LeftButton, {}, grip);
            // Whether the window follows the pointer is known only after the press. If it does
            // not, simulated moves would have no effect, so nothing is counted.
            if (!window->isFollowingPointer())
                return;  // the window system moves the window itself
            QTest::mouseMove(window, grip + pull);
            QTest::mouseRelease(window, Qt::LeftButton, {}, grip + pull);
            // A top-level window's pos() is in screen coordinates, as is the available area. The
            // band has the full width of the window, so neither end may stick out.
            const QRect band(window->pos(), QSize(window->width(), window->dragHeight()));
            EXPECT_TRUE(area.contains(band)) << pull.x() << "," << pull.y() << ": band at " << band.x() << ","
                                             << band.y();
            ++dragged;
        }
    };
    // A sub-window the main window opens, and one of its confirmations.
    const auto previous = MorvikAction::setSubWindowObserver([&](KRNoTitleWindow* window) {
        // The drags are put off to a timer so that they act on a window that has finished opening,
        // and the close comes after the last of them.
        QTimer::singleShot(0, window, [&, window] {
            dragAround(window);
            window->close();
        });
    });
    click(control<KRButton>(v, "lightOptionBtn"));
    MorvikAction::setSubWindowObserver(previous);
    MorvikAction::setPopViewObserver([&](KRNoTitleWindow* window) {
        dragAround(window);
        auto* dialog = qobject_cast<PopDialogView*>(window->contentView());
        QMetaObject::invokeMethod(dialog, [dialog] { dialog->buttonAction(dialog->cancelBtn()); }, Qt::QueuedConnection);
    });
    click(control<KRButton>(v, "reDefBtn"));
    // No drag at all means there is nothing to judge here, so the test is skipped instead of
    // failed.
    if (dragged == 0)
        GTEST_SKIP() << "the window system moves windows itself";
    // Two windows with four pulls each make 8; a smaller number means that one window was not
    // dragged in full.
    EXPECT_EQ(dragged, 2 * int(std::size(pulls)));
}

TEST(LookInMainWindow, TheLaunchersFileDialogCutsNoColumn)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    control<KRSetpPanelObj>(v, "selBtnSetp")->selectindex(4);
    // A folder with a long application name; the dialog the Launcher button
    // asks for is shown there as Qt draws it.
    QTemporaryDir apps;
    // The entry has no Name line, and the long file name is what widens the name column.
    const QString longName = QStringLiteral("Photo and Video Library Manager with a Rather Long Descriptive Name.desktop");
    std::ofstream(apps.filePath(longName).toStdString()) << "[Desktop Entry]\nType=Application\nExec=true\n";
    bool checked = false;
    // Builds the dialog here but has prepareDialog set it up as for a real choice. It returns an
    // empty optional, meaning nothing chosen, so the button's assignment is left alone.
    const auto previous = MorvikAction::setFileChooser([&](const MorvikAction::FileChoice& choice) {
        QFileDialog dialog(v->window(), choice.title, choice.folder);
        MorvikAction::prepareDialog(dialog, choice);
        // Set after prepareDialog, so the test folder replaces any folder chosen before.
        dialog.setDirectory(apps.path());
        // Shown and not executed, so the checks below can run while it is open.
        dialog.show();
        auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        EXPECT_NE(tree, nullptr);
        // ASSERT macros cannot be used in a lambda that returns a value, hence the expectation
        // followed by an explicit return.
        if (!tree)
            return std::optional<QString>();
        // The file model reads a folder in the background; before its rows arrive, the columns
        // have no long name to be measured against.
        EXPECT_TRUE(waitUntil([&] { return tree->isVisible() && tree->model()->rowCount(tree->rootIndex()) > 0; }));
        QApplication::processEvents();
        for (int column = 0; column < tree->header()->count(); ++column) {
            if (tree->header()->isSectionHidden(column))
                continue;
            // The cast is needed because QTreeView makes sizeHintForColumn protected, while its
            // base class has it public; the call is virtual, so the tree's own version still runs.
            EXPECT_GE(tree->header()->sectionSize(column), static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(column)) << "column " << column;
        }
        EXPECT_TRUE(dialog.grab().save(galleryFile(QStringLiteral("LauncherFileDialog.png"))));
        checked = true;
        return std::optional<QString>();
    });
    click(control<KRButton>(v, "launchProBtn"));
    MorvikAction::setFileChooser(previous);
    // Fails if the button never asked for a file or the chooser left early, cases in which the
    // column checks would not have run.
    EXPECT_TRUE(checked);
}
