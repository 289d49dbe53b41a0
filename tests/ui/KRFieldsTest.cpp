/*
 * Exercises the input controls: the look of the text field, the typing rules of the number field,
 * and the mouse handling of the progress bar. The look is judged from pixels of a grabbed parent
 * panel, the rest through simulated keys and clicks. The number field and the progress bar share
 * one rule: input by the user is clamped first and then reported through a callback, while a value
 * set from code is not reported.
 */
#include "KRNumberTextField.h"
#include "KRProgressBar.h"
#include "KRTextField.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QStyle>
#include <QTest>
#include <QValidator>
#include <QWidget>

#include <functional>

namespace {

// One row of the typing table. maxLen counts characters, the minus sign included: "-999" just fits
// a limit of 4.
struct TypingCase {
    const char* name;
    int32_t min, max, maxLen;
    bool hasNeg;
    const char* typed;
    const char* expected;  // text after typing and leaving the field
};

// A field's look is its palette's colours and the field style's border and
// margins, without a style sheet (which would bring Qt's style-sheet engine
// into every window with a field); what each setter changes is drawn.
TEST(KRTextField, TheLookIsDrawnWithoutAStyleSheetAndFollowsEachChange)
{
    QWidget panel;
    panel.resize(200, 100);
    // Without this a child or plain panel need not paint its Window colour; the green is what
    // shows through wherever the field draws nothing.
    panel.setAutoFillBackground(true);
    QPalette green = panel.palette();
    green.setColor(QPalette::Window, Qt::green);
    panel.setPalette(green);
    auto* field = new KRTextField(&panel);
    field->setGeometry(10, 10, 100, 24);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    EXPECT_TRUE(field->styleSheet().isEmpty());
    // Qt wraps a widget's style in this class when a style sheet applies to it, so the name
    // reveals a sheet even if the field's own text is empty.
    EXPECT_FALSE(field->style()->inherits("QStyleSheetStyle"));

    // The middle of the top edge: the border, or what is under the field.
    const auto topEdge = [&] { return panel.grab().toImage().pixelColor(60, 10); };
    // The field covers rows 10 to 33 and holds no text, so row 22 shows its background and nothing
    // else.
    const auto inside = [&] { return panel.grab().toImage().pixelColor(60, 22); };
    ASSERT_TRUE(field->isBordered());
    EXPECT_EQ(topEdge(), QColor(0x5a, 0x5a, 0x5e));
    EXPECT_EQ(inside(), QColor(Qt::green)) << "a transparent background by default";
    field->setBordered(false);
    EXPECT_EQ(topEdge(), QColor(Qt::green));
    field->setBgColor(Qt::darkBlue);
    EXPECT_EQ(inside(), QColor(Qt::darkBlue));
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::darkBlue));

    field->setTextColor(Qt::red);
    // Qt picks the colour group by whether the window is active and the widget enabled. A colour
    // set for one group only would change when the window loses focus.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        EXPECT_EQ(field->palette().color(group, QPalette::Text), QColor(Qt::red)) << group;
        EXPECT_EQ(field->palette().color(group, QPalette::Highlight), QColor(0x7d, 0x05, 0x08)) << group;
        EXPECT_EQ(field->palette().color(group, QPalette::HighlightedText), QColor(Qt::white)) << group;
    }
    field->setEditable(false);
    EXPECT_TRUE(field->isReadOnly());
}

// A field without border keeps the border's place: its text lies where a
// bordered field's does, so labels and fields line up.
TEST(KRTextField, TextLiesAtTheSamePlaceWithOrWithoutBorder)
{
    QWidget panel;
    panel.resize(120, 80);
    KRTextField* fields[2];
    for (int i = 0; i < 2; ++i) {
        fields[i] = new KRTextField(&panel);
        // Rows 10 to 33 and 40 to 63: the two fields do not overlap, so each can be cut out of the
        // same shot.
        fields[i]->setGeometry(10, 10 + 30 * i, 100, 24);
        fields[i]->setText(QStringLiteral("Macro1"));
        fields[i]->setFocusPolicy(Qt::NoFocus);  // no caret in either
    }
    fields[1]->setBordered(false);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    const QImage shot = panel.grab().toImage();
    // Inside the border's place and its rounded corners.
    const QRect inside(2, 2, 96, 20);
    const QImage bordered = shot.copy(inside.translated(fields[0]->pos()));
    const QImage plain = shot.copy(inside.translated(fields[1]->pos()));
    EXPECT_EQ(bordered, plain);
    // Two empty fields would also be equal, so the cut is compared with a blank one. The blank
    // takes the same format because QImage treats images of different formats as unequal whatever
    // their pixels.
    QImage blank(plain.size(), plain.format());
    blank.fill(panel.palette().color(QPalette::Window));
    EXPECT_NE(plain, blank) << "the text is drawn";
}

TEST(KRNumberTextField, KeepsToDigitsLengthAndRange)
{
    const TypingCase cases[] = {
        {"digits only", 0, 5000, 4, false, "1a2b", "12"},
        {"length limit", 0, 9999, 4, false, "123456", "1234"},
        {"above maximum becomes the maximum", 0, 5000, 4, false, "9999", "5000"},
        {"no sign without negatives", 0, 100, 4, false, "-5", "5"},
        {"sign allowed", -100, 100, 4, true, "-50", "-50"},
        {"below minimum on leaving", 10, 100, 3, false, "3", "10"},
        {"empty on leaving becomes the minimum", 1, 57, 2, false, "", "1"},
        {"negative below minimum", -100, 100, 4, true, "-999", "-100"},
    };
    for (const auto& c : cases) {
        // A new field for each row, so no limit or text carries over from the row before.
        KRNumberTextField field;
        field.setMinNum(c.min);
        field.setMaxNum(c.max);
        field.setMaxLenth(c.maxLen);
        field.setHasNegative(c.hasNeg);
        // Called after the four setters, so the format is built from the limits of this row.
        field.resetFormat();
        field.show();
        field.setFocus();
        QTest::keyClicks(&field, QString::fromLatin1(c.typed));
        // Stands in for leaving the field, which is when values below the minimum are lifted: "3"
        // becomes 10 and an empty text becomes 1.
        emit field.editingFinished();
        EXPECT_EQ(field.text().toStdString(), c.expected) << c.name;
        EXPECT_GE(field.intValue(), c.min) << c.name;
        EXPECT_LE(field.intValue(), c.max) << c.name;
        // Validators are children of the field, so one that was replaced but not deleted would
        // still be counted here.
        EXPECT_EQ(field.findChildren<QValidator*>().size(), 1) << c.name << ": one validator, whatever was reset";
    }
}

TEST(KRNumberTextField, ReportsEachChangeAfterClamping)
{
    KRNumberTextField field;
    field.setMaxNum(5000);
    field.setMaxLenth(4);
    field.resetFormat();
    std::vector<int32_t> seen;
    field.setNumChangeAction([&](KRNumberTextField* f) { seen.push_back(f->intValue()); });
    field.show();
    QTest::keyClicks(&field, QStringLiteral("60"));
    QTest::keyClick(&field, Qt::Key_0);
    QTest::keyClick(&field, Qt::Key_0);
    // The fourth key makes 6000, which is cut to 5000 before the action runs; the action never
    // sees the raw number.
    EXPECT_EQ(seen, (std::vector<int32_t>{6, 60, 600, 5000}));
    field.setIntValue(7);
    EXPECT_EQ(seen.size(), 4u) << "setting the value in code is not a user change";
}

class KRProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A thumb 10 wide in a bar 110 wide leaves 100 pixels of travel for its centre, so one
        // pixel is worth 0.09 of the range 1 to 10.
        QImage thumb(10, 10, QImage::Format_ARGB32_Premultiplied);
        thumb.fill(Qt::white);
        bar.resize(110, 20);
        bar.setIndicateImage(thumb);
        bar.setMinValue(1);
        bar.setMaxValue(10);
        // Installed after the range is set, so the list holds only what the test itself causes.
        bar.setChangeAction([this](KRProgressBar* b) { changes.push_back(b->currentPos()); });
        bar.show();
    }
    KRProgressBar bar;
    std::vector<double> changes;
};

TEST_F(KRProgressBarTest, ClickMovesTheThumbAndReportsTheNewPosition)
{
    // The thumb's centre travels from x 5 to x 105 over 1..10.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(105, 10));
    EXPECT_DOUBLE_EQ(bar.currentPos(), 10);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_DOUBLE_EQ(bar.currentPos(), 1);
    EXPECT_EQ(changes, (std::vector<double>{10, 1}));
    // Left of the thumb's first centre at x 5, so the position is held at 1, where it already is.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(0, 10));
    EXPECT_EQ(changes.size(), 2u) << "no change, no report";
}

TEST_F(KRProgressBarTest, WholeNumberModeSnapsAndCodeMovesStaySilent)
{
    bar.setCalcuPosType(1);
    // x 50 is 45 pixels along the travel: 1 + 45 / 100 * 9 = 5.05, which whole number mode rounds
    // to 5.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(50, 10));  // 5.05 of the range
    EXPECT_DOUBLE_EQ(bar.currentPos(), 5);
    bar.setCurrentPos(42);
    EXPECT_DOUBLE_EQ(bar.currentPos(), 10) << "kept to the range";
    EXPECT_DOUBLE_EQ(bar.xForValue(10), 105);
    // The one report is the click's; moving to 42, cut to 10, added none.
    EXPECT_EQ(changes.size(), 1u);
}

} // namespace
