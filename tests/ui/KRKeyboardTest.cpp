// The skinned controls from the keyboard and for screen readers: focus by
// Tab with a ring in the accent, Space and Return click, the arrows walk a
// selector and move a slider, Return stays in a field; the roles, states,
// names and values assistive technology reads.
#include "KRAccessible.h"
#include "KRButton.h"
#include "KRFocusRing.h"
#include "KRProgressBar.h"
#include "KRSetpPanelObj.h"
#include "KRTextField.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QShortcut>
#include <QTest>

#include <memory>
#include <vector>

using namespace MorvikUiTest;

namespace {

// The default size matches the 40 by 20 buttons of the fixture, so one flat colour fills a whole
// button and a single pixel tells what was painted there.
QImage solid(QColor colour, QSize size = {40, 20})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A window with a field and three picture buttons, active, the field first.
class KeyboardWindow : public ::testing::Test {
protected:
    // The field is created first and the buttons after it from left to right, and Qt's default Tab
    // order follows creation, so Tab goes from the field to button 0, then 1, then 2. The window
    // is the parent of all four and deletes them; the fixture's pointers do not own them.
    void SetUp() override
    {
        KRAccessible::install();
        window.resize(200, 60);
        field = new KRTextField(&window);
        field->setGeometry(0, 0, 60, 20);
        for (int i = 0; i < 3; ++i) {
            auto* b = new KRButton(&window);
            b->setGeometry(70 + 42 * i, 0, 40, 20);
            b->setNormalImage(solid(Qt::darkGray));
            b->setHightImage(solid(Qt::darkBlue));
            // Each button appends its own index, so the vector shows both which buttons were
            // clicked and in what order.
            b->setAction([this, i](KRButton*) { clicked.push_back(i); });
            buttons.push_back(b);
        }
        window.show();
        window.activateWindow();
        // Only the active window has a focus widget, so without this wait the focus checks and the
        // typed keys would depend on timing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }
    // The key goes to the window and not to a chosen widget, so Qt routes it by focus and
    // shortcuts as it does for real typing.
    void type(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

    QWidget window;
    KRTextField* field = nullptr;
    std::vector<KRButton*> buttons;
    std::vector<int> clicked;
};

} // namespace

TEST_F(KeyboardWindow, TabGivesAButtonTheFocusAndARingSpaceAndReturnClickIt)
{
    const QColor ring = KRFocusRing::color();
    // The sampled point is one pixel in from the left edge at half the height, where the ring is
    // drawn; (20, 10) further down is the button's centre, which the ring must leave alone.
    const auto edgeOf = [](KRButton* b) { return b->grab().toImage().pixelColor(1, 10); };
    EXPECT_NE(edgeOf(buttons[0]), ring) << "no ring without the focus";
    type(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), buttons[0]);
    EXPECT_EQ(edgeOf(buttons[0]), ring) << "the ring in the accent";
    EXPECT_EQ(buttons[0]->grab().toImage().pixelColor(20, 10), QColor(Qt::darkGray)) << "the picture inside stays";
    type(Qt::Key_Space);
    type(Qt::Key_Return);
    type(Qt::Key_Enter);
    EXPECT_EQ(clicked, (std::vector<int>{0, 0, 0}));
    // Button 1 gets the focus explicitly so that the step back has a known start. With button 0
    // disabled, the next stop before button 1 is the field.
    buttons[0]->setEnabled(false);
    buttons[1]->setFocus();
    type(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), field) << "Tab passes a disabled button";
    // A click does not take the focus from the field.
    QTest::mouseClick(buttons[2], Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(clicked, (std::vector<int>{0, 0, 0, 2}));
}

TEST_F(KeyboardWindow, ReturnInAnEditableFieldIsTheFieldsNotTheWindowsShortcut)
{
    int fired = 0;
    // A window shortcut normally takes its key before the focus widget sees it. A count of zero
    // here therefore means that the editable field claimed Return for itself.
    auto* ok = new QShortcut(QKeySequence(Qt::Key_Return), &window);
    QObject::connect(ok, &QShortcut::activated, [&] { ++fired; });
    int entered = 0;
    QObject::connect(field, &QLineEdit::returnPressed, [&] { ++entered; });
    type(Qt::Key_Return);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(fired, 0);
    field->setReadOnly(true);
    type(Qt::Key_Return);
    EXPECT_EQ(fired, 1) << "a read-only field leaves Return to the window";
}

TEST_F(KeyboardWindow, ArrowsWalkASelectorRoundTheEndsPastDisabledItems)
{
    KRSetpPanelObj setp;
    for (KRButton* b : buttons)
        setp.addItem(b);
    // Selector positions count from 1 while the vector counts from 0, hence the minus one in the
    // checks below.
    setp.selectindex(1);
    buttons[1]->setEnabled(false);
    buttons[0]->setFocus();
    struct Step {
        Qt::Key key;
        int selected;  // then
    };
    // With item 2 disabled, Right from 1 skips to 3, Down from 3 wraps to 1, Left from 1 wraps
    // back to 3, and Up from 3 skips to 1.
    const Step steps[] = {
        {Qt::Key_Right, 3}, {Qt::Key_Down, 1}, {Qt::Key_Left, 3}, {Qt::Key_Up, 1},
    };
    for (const Step& s : steps) {
        type(s.key);
        EXPECT_EQ(setp.currentSetp(), s.selected) << s.key;
        // Selection, focus and checked state have to move together; if the focus stayed behind,
        // the next arrow would go to the wrong button.
        EXPECT_EQ(QApplication::focusWidget(), buttons[size_t(s.selected - 1)]) << s.key;
        EXPECT_TRUE(buttons[size_t(s.selected - 1)]->Checked()) << s.key;
    }
}

TEST_F(KeyboardWindow, ASliderMovesByItsStepsFromTheKeyboardAndReportsEachMove)
{
    auto* bar = new KRProgressBar(&window);
    bar->setGeometry(0, 30, 110, 20);
    bar->setMinValue(1);
    bar->setMaxValue(30);
    bar->setCalcuPosType(1);
    bar->setCurrentPos(5);
    // A child added to a window that is already visible stays hidden until it is shown itself, and
    // a hidden widget cannot take the focus.
    bar->show();
    std::vector<double> reported;
    // The action is set after the starting position, so the list holds nothing from the set-up.
    bar->setChangeAction([&](KRProgressBar* b) { reported.push_back(b->currentPos()); });
    bar->setFocus();
    const struct {
        Qt::Key key;
        double pos;
    } moves[] = {
        {Qt::Key_Right, 6}, {Qt::Key_Up, 7}, {Qt::Key_Left, 6}, {Qt::Key_Down, 5},
        {Qt::Key_PageUp, 15}, {Qt::Key_PageDown, 5}, {Qt::Key_End, 30}, {Qt::Key_Home, 1},
    };
    std::vector<double> expected;
    for (const auto& m : moves) {
        type(m.key);
        EXPECT_DOUBLE_EQ(bar->currentPos(), m.pos) << m.key;
        expected.push_back(m.pos);
    }
    // Home left the slider at its minimum of 1, so this key changes nothing and must not add a
    // ninth report.
    type(Qt::Key_Left);
    EXPECT_EQ(reported, expected) << "a move at the end is no move";
    // A screen reader reads and sets the same value.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Slider);
    QAccessibleValueInterface* value = access->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toDouble(), 1);
    EXPECT_EQ(value->maximumValue().toDouble(), 30);
    // Setting the value through the accessible interface has to run the same change action as a
    // key press, or the program would miss changes made with a screen reader.
    value->setCurrentValue(12);
    EXPECT_EQ(value->currentValue().toDouble(), 12);
    EXPECT_EQ(reported.back(), 12) << "as the user's move";
}

TEST(KRAccessible, ButtonsSayTheirRoleCheckedStateAndName)
{
    KRAccessible::install();
    struct Case {
        const char* what;
        bool selectorItem, checkBox, checked;
        const char *accessibleName, *title, *tooltip;
        QAccessible::Role role;
        const char* name;
    };
    // The name comes from the accessible name if there is one, then from the title, then from the
    // first line of the tooltip: "Profile 3" wins over "3", "Apply" over "Apply the changes", and
    // "more" after the line break is dropped.
    const Case cases[] = {
        {"a push button with a title", false, false, false, "", "Apply", "Apply the changes", QAccessible::Button, "Apply"},
        {"a picture button with a tooltip", false, false, false, "", "", "Open Macro editor\nmore", QAccessible::Button,
         "Open Macro editor"},
        {"a name before the title", false, false, false, "Profile 3", "3", "", QAccessible::Button, "Profile 3"},
        {"a selector's checked item", true, false, true, "Profile 1", "", "", QAccessible::RadioButton, "Profile 1"},
        {"a selector's other item", true, false, false, "Profile 2", "", "", QAccessible::RadioButton, "Profile 2"},
        {"a check box on", false, true, true, "On-screen display", "", "", QAccessible::CheckBox, "On-screen display"},
    };
    for (const Case& c : cases) {
        KRButton b;
        b.setIsSelectorItem(c.selectorItem);
        b.setIsCheckBox(c.checkBox);
        b.setChecked(c.checked);
        b.setAccessibleName(QString::fromUtf8(c.accessibleName));
        b.setText(QString::fromUtf8(c.title));
        b.setToolTip(QString::fromUtf8(c.tooltip));
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&b);
        ASSERT_NE(access, nullptr) << c.what;
        EXPECT_EQ(access->role(), c.role) << c.what;
        EXPECT_EQ(access->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.what;
        EXPECT_EQ(access->state().checked, c.checked) << c.what;
        // A plain push button must not be checkable, or a screen reader would announce a state
        // that it does not have.
        EXPECT_EQ(access->state().checkable, c.selectorItem || c.checkBox) << c.what;
        int clicks = 0;
        QObject::connect(&b, &QAbstractButton::clicked, [&] { ++clicks; });
        QAccessibleActionInterface* actions = access->actionInterface();
        ASSERT_NE(actions, nullptr) << c.what;
        ASSERT_FALSE(actions->actionNames().isEmpty()) << c.what;
        // The action name is taken from the button's own list because it can differ between a push
        // button and a checkable one.
        actions->doAction(actions->actionNames().first());
        EXPECT_EQ(clicks, 1) << c.what << ": its action clicks it";
    }
}
