#include "KRNumberTextField.h"
#include "KRProgressBar.h"
#include "KRTextField.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <functional>

namespace {

struct TypingCase {
    const char* name;
    int32_t min, max, maxLen;
    bool hasNeg;
    const char* typed;
    const char* expected;  // text after typing and leaving the field
};

// Counts the style changes (each setting of a style sheet) a widget gets.
class StyleChanges : public QObject {
public:
    explicit StyleChanges(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::StyleChange;
        return false;
    }
};

// A field's look is a style sheet, and setting one again polishes the field
// again: while the field is not on screen its look is set once, when it is
// shown, with what the setters made of it by then; on screen a change shows
// at once.
TEST(KRTextField, TheLookIsSetOnceOffScreenAndAtOnceOnScreen)
{
    const std::pair<const char*, std::function<void(KRTextField&)>> lookChanges[] = {
        {"text colour", [](KRTextField& f) { f.setTextColor(Qt::red); }},
        {"background", [](KRTextField& f) { f.setBgColor(Qt::darkBlue); }},
        {"border", [](KRTextField& f) { f.setBordered(false); }},
        {"read-only", [](KRTextField& f) { f.setEditable(false); }},
    };
    QWidget panel;
    panel.resize(200, 100);
    auto* field = new KRTextField(&panel);
    field->setGeometry(10, 10, 100, 24);
    StyleChanges changes(field);
    // Placed (and so polished) while the panel is not shown yet, then given
    // its look, as the panels do.
    field->show();
    for (const auto& [what, change] : lookChanges)
        change(*field);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    EXPECT_EQ(changes.count, 1) << "set once, when shown, with every change made before";
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::darkBlue));

    // On screen, each change shows at once.
    changes.count = 0;
    field->setTextColor(Qt::green);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::green));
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
        KRNumberTextField field;
        field.setMinNum(c.min);
        field.setMaxNum(c.max);
        field.setMaxLenth(c.maxLen);
        field.setHasNegative(c.hasNeg);
        field.resetFormat();
        field.show();
        field.setFocus();
        QTest::keyClicks(&field, QString::fromLatin1(c.typed));
        emit field.editingFinished();
        EXPECT_EQ(field.text().toStdString(), c.expected) << c.name;
        EXPECT_GE(field.intValue(), c.min) << c.name;
        EXPECT_LE(field.intValue(), c.max) << c.name;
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
    EXPECT_EQ(seen, (std::vector<int32_t>{6, 60, 600, 5000}));
    field.setIntValue(7);
    EXPECT_EQ(seen.size(), 4u) << "setting the value in code is not a user change";
}

class KRProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage thumb(10, 10, QImage::Format_ARGB32_Premultiplied);
        thumb.fill(Qt::white);
        bar.resize(110, 20);
        bar.setIndicateImage(thumb);
        bar.setMinValue(1);
        bar.setMaxValue(10);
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
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(0, 10));
    EXPECT_EQ(changes.size(), 2u) << "no change, no report";
}

TEST_F(KRProgressBarTest, WholeNumberModeSnapsAndCodeMovesStaySilent)
{
    bar.setCalcuPosType(1);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(50, 10));  // 5.05 of the range
    EXPECT_DOUBLE_EQ(bar.currentPos(), 5);
    bar.setCurrentPos(42);
    EXPECT_DOUBLE_EQ(bar.currentPos(), 10) << "kept to the range";
    EXPECT_DOUBLE_EQ(bar.xForValue(10), 105);
    EXPECT_EQ(changes.size(), 1u);
}

} // namespace
