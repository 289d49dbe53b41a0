// The macro editor opened from the main window on a virtual mouse: a
// recorded macro, played by a button, reaches the mouse with Apply as the
// memory map says; editing that macro again enables Apply, and so does
// every other change to the library or the macro in the editor.
#include "CreateMacroView.h"
#include "KRAction.h"
#include "KRButton.h"
#include "KRMenulist.h"
#include "KRNoTitleWindow.h"
#include "KRTextField.h"
#include "MacroStepModel.h"
#include "MacroView.h"
#include "MainWindowHarness.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikConstants/MemoryMap.h"
#include "MorvikProfiles/ProfieController.h"
#include "PanelKit/FileChooser.h"
#include "PanelKit/Geometry.h"
#include "PanelKit/NeedSave.h"
#include "RigthMouseTBView.h"
#include "SubWindows.h"
#include "WindowControls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QJsonArray>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <linux/input-event-codes.h>

using namespace MorvikUiTest;

namespace {

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void key(QWidget* target, int evdev, bool press, quint64 ms)
{
    QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, 0, Qt::NoModifier, static_cast<quint32>(evdev + 8),
                0, 0);
    e.setTimestamp(ms);
    QApplication::sendEvent(target, &e);
}

// Opens the editor from the main window and returns it.
MacroView* openEditor(MainView* v)
{
    MacroView* editor = nullptr;
    const auto previous = MorvikAction::setSubWindowObserver([&](KRNoTitleWindow* window) {
        editor = qobject_cast<MacroView*>(window->contentView());
    });
    click(control<KRButton>(v, "macroBtn"));
    MorvikAction::setSubWindowObserver(previous);
    return editor;
}

// Types `name` into the name dialog that `opener` brings up.
void answerNameDialog(KRButton* opener, const QString& name)
{
    QTimer::singleShot(0, [name] {
        ASSERT_TRUE(waitUntil([] {
            auto* w = qobject_cast<KRNoTitleWindow*>(QApplication::activeModalWidget());
            return w && qobject_cast<CreateMacroView*>(w->contentView());
        }));
        auto* dialog = qobject_cast<CreateMacroView*>(
            qobject_cast<KRNoTitleWindow*>(QApplication::activeModalWidget())->contentView());
        dialog->nameField()->setText(name);
        click(dialog->okButton());
    });
    click(opener);
}

void createMacro(MacroView* editor, const QString& name)
{
    answerNameDialog(editor->button(MacroView::kNewMacro), name);
}

KRMenulist* commandMenu()
{
    for (auto* widget : QApplication::allWidgets())
        if (auto* m = qobject_cast<KRMenulist*>(widget); m && m->menuNode() == MorvikAction::macroInsertMenuNode())
            return m;
    return nullptr;
}

// The step lists made ahead that wait for an editor: parentless windows,
// never shown.
QList<RigthMouseTBView*> waitingStepLists()
{
    QList<RigthMouseTBView*> lists;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* list = qobject_cast<RigthMouseTBView*>(w))
            lists << list;
    return lists;
}

// The editor as drawn, once its step list shows; the editor is closed
// with Cancel.
QImage lookAndCancel(MacroView* editor)
{
    QPointer<KRNoTitleWindow> window = qobject_cast<KRNoTitleWindow*>(editor->window());
    EXPECT_TRUE(waitUntil([&] { return editor->stepList()->isVisible(); }));
    const QImage look = window->grab().toImage();
    click(editor->button(MacroView::kCancel));
    EXPECT_TRUE(waitUntil([&] { return !window; }));
    return look;
}

} // namespace

// The step list's table view is made when the pointer comes onto the Macro
// Editor button, before the click; the editor that opens takes it, laid
// out as the editor's geometry says, looks as with a list made at the
// click, and works with it as with its own.
TEST(MacroFromMainWindow, TheStepListIsMadeWhenThePointerComesOntoTheButton)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    KRButton* opener = control<KRButton>(v, "macroBtn");
    qDeleteAll(waitingStepLists());  // one an earlier test of this process may have left
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitingStepLists().isEmpty()) << "none is made at start";

    // A click alone (no pointing before it): the list is made at the click.
    MacroView* editor = openEditor(v);
    ASSERT_NE(editor, nullptr);
    const QImage madeAtClick = lookAndCancel(editor);
    qDeleteAll(waitingStepLists());
    QCoreApplication::processEvents();

    // The button is told the pointer came onto it, as Qt tells it. (Moving
    // the pointer itself depends on where the shared display's pointer and
    // other tests' windows are.)
    const auto pointAtOpener = [&] {
        const QPointF at = QPointF(opener->rect().center());
        QEnterEvent enter(at, opener->mapTo(opener->window(), at), opener->mapToGlobal(at));
        QApplication::sendEvent(opener, &enter);
    };
    pointAtOpener();
    ASSERT_TRUE(waitUntil([] { return !waitingStepLists().isEmpty(); }));
    // Pointing again while one waits makes no second one.
    pointAtOpener();
    QCoreApplication::processEvents();
    ASSERT_EQ(waitingStepLists().size(), 1);
    QPointer<RigthMouseTBView> made = waitingStepLists().front();
    EXPECT_FALSE(made->isVisible());

    editor = openEditor(v);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->stepList(), made.data());
    EXPECT_EQ(made->parentWidget(), editor);
    EXPECT_TRUE(waitingStepLists().isEmpty());
    const QJsonArray columns =
        MorvikAction::panelGeometry(QStringLiteral("MacroView")).root.value(QStringLiteral("columns")).toArray();
    ASSERT_EQ(columns.size(), 3);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(made->columnWidth(c), columns.at(c).toInt()) << "column " << c;
    auto* model = qobject_cast<MacroStepModel*>(made->model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->parent(), made.data());
    const QImage madeAhead = lookAndCancel(editor);
    EXPECT_TRUE(made.isNull()) << "the list goes with its editor";
    EXPECT_EQ(madeAhead, madeAtClick) << "the editor looks the same";
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    EXPECT_TRUE(madeAhead.save(QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(QStringLiteral("MacroView_Opened.png"))));

    // Steps recorded into a list made ahead show in it.
    pointAtOpener();
    ASSERT_TRUE(waitUntil([] { return !waitingStepLists().isEmpty(); }));
    made = waitingStepLists().front();
    editor = openEditor(v);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->stepList(), made.data());
    createMacro(editor, QStringLiteral("Pointed at"));
    ASSERT_NE(editor->currMacroInfo(), nullptr);
    click(editor->button(MacroView::kRecord));
    key(made, KEY_A, true, 0);
    key(made, KEY_A, false, 120);
    click(editor->button(MacroView::kStop));
    EXPECT_GT(made->model()->rowCount(), 0);
    EXPECT_EQ(made->model()->rowCount(), int(editor->currMacroInfo()->keyInfoArr.size()));
    lookAndCancel(editor);
}

TEST(MacroFromMainWindow, RecordedMacroReachesTheMouseAndEditingItEnablesApply)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();

    MacroView* editor = openEditor(v);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(v->busyCount(), 1);
    createMacro(editor, QStringLiteral("A tap"));
    ASSERT_NE(editor->currMacroInfo(), nullptr);
    const int32_t id = editor->currMacroInfo()->macroId;
    click(editor->button(MacroView::kRecord));
    key(editor->stepList(), KEY_A, true, 2000);
    key(editor->stepList(), KEY_A, false, 2150);
    click(editor->button(MacroView::kStop));
    QPointer<KRNoTitleWindow> window = qobject_cast<KRNoTitleWindow*>(editor->window());
    click(editor->button(MacroView::kOk));
    ASSERT_TRUE(waitUntil([&] { return !window || !window->isVisible(); }));
    EXPECT_EQ(v->busyCount(), 0);

    // Button 4 plays it once, as the T Key dialog sets it.
    const int item = 4;
    _BTN_INFO& b = selProfile().btnInfo[item - 1];
    b = _BTN_INFO{};
    b.FuncID = Morvik::kFuncIdMacro;
    b.FuncTableId = Morvik::kTableMacro;
    b.btnType = Morvik::kBtnTypeMacro;
    b.MacroID = static_cast<uint32_t>(id);
    b.KeyBit[0] = 1;
    b.KeyBit[1] = 1;
    isNeedSave = true;
    v->displayBtnInfo();
    v->refreshApplyBtn();
    ASSERT_TRUE(control<KRButton>(v, "applyBtn")->isEnabled());
    click(control<KRButton>(v, "applyBtn"));
    ASSERT_TRUE(h.waitIdle());
    const int slot = ProfieController::getShareProCon().currFWProfileIndex();
    const int area = Morvik::MemoryMap::kMacroData.at(slot, item - 1);
    EXPECT_EQ((std::vector<int>{h.peek(area), h.peek(area + 1), h.peek(area + 2), h.peek(area + 3)}),
              (std::vector<int>{0x04, 0x01, 0x01, 0x84}));
    EXPECT_FALSE(control<KRButton>(v, "applyBtn")->isEnabled());

    // The mouse now holds the old steps of an edited macro: Apply again.
    editor = openEditor(v);
    ASSERT_NE(editor, nullptr);
    editor->setSelMacroByName("A tap");
    click(editor->button(MacroView::kRecord));
    key(editor->stepList(), KEY_B, true, 0);
    click(editor->button(MacroView::kStop));
    window = qobject_cast<KRNoTitleWindow*>(editor->window());
    click(editor->button(MacroView::kOk));
    ASSERT_TRUE(waitUntil([&] { return !window || !window->isVisible(); }));
    EXPECT_TRUE(control<KRButton>(v, "applyBtn")->isEnabled());
}

TEST(MacroFromMainWindow, EveryChangeToTheLibraryOrTheMacroEnablesApply)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MacroView* editor = openEditor(h.view());
    ASSERT_NE(editor, nullptr);
    const QString exported = QString::fromStdString(h.dataDir() + "/exported.mac");
    MorvikAction::setFileChooser([&](const MorvikAction::FileChoice&) { return std::optional<QString>(exported); });
    h.answerMessages([](const QString&) { return QMessageBox::Yes; });
    const struct {
        const char* change;
        std::function<void()> make;
    } kChanges[] = {
        {"New", [&] { createMacro(editor, QStringLiteral("first")); }},
        {"Insert",
         [&] {
             const auto copy = MorvikAction::macroInsertMenuNode()->children().front();
             editor->onMenulistSelected(commandMenu(), copy);
             click(editor->button(MacroView::kInsertCom));
         }},
        {"Set delay",
         [&] {
             editor->selectComByIndex(0);
             click(editor->button(MacroView::kAdjustUp));
             click(editor->button(MacroView::kInsertDelay));
         }},
        {"Rename", [&] { answerNameDialog(editor->button(MacroView::kRenameMacro), QStringLiteral("renamed")); }},
        {"Import",
         [&] {
             MacroInfo file;
             file.keyInfoArr = {{0, 0, 150}, {0, 1, 0}};
             ASSERT_TRUE(KRAction::SaveObject(KRCodingRef<MacroInfo>(file), exported.toStdString()));
             click(editor->button(MacroView::kLoadMacro));
         }},
        {"Delete", [&] { click(editor->button(MacroView::kDelMacro)); }},
    };
    for (const auto& c : kChanges) {
        ASSERT_FALSE(editor->button(MacroView::kApply)->isEnabled()) << "before " << c.change;
        c.make();
        EXPECT_TRUE(editor->button(MacroView::kApply)->isEnabled()) << c.change;
        click(editor->button(MacroView::kApply));
        EXPECT_FALSE(editor->button(MacroView::kApply)->isEnabled()) << "after applying " << c.change;
    }
    EXPECT_TRUE(h.messages.size() == 1 && h.messages[0].contains(QStringLiteral("delete")))
        << h.messages.join(u'\n').toStdString();
    MorvikAction::setFileChooser({});
}
