// Unapplied button changes in the main window on a virtual mouse: the
// question on closing and on choosing another profile answers with verbs,
// and nothing is dropped unless the user says Discard. One process per test
// (one main window per process).
#include "KRTextField.h"
#include "MainWindowHarness.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikSync/DeviceWorker.h"
#include "PanelKit/EndCleanup.h"
#include "PanelKit/NeedSave.h"
#include "WindowControls.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include <cstring>
#include <fstream>
#include <iterator>

using namespace MorvikUiTest;

namespace {

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Gives button `item` (1..8) of the working copy a single key, as the key
// dialog does, without applying it.
void editButtonUnapplied(MainView* v, int item)
{
    _BTN_INFO& b = selProfile().btnInfo[item - 1];
    b = _BTN_INFO{};
    b.FuncID = 30;  // a key of the catalogue
    b.FuncTableId = 2;
    b.btnType = Morvik::kBtnTypeSingleKey;
    isNeedSave = true;
    v->refreshApplyBtn();
    v->displayBtnInfo();
}

// A write into a profile's memory; the active profile's byte (0x8c) is
// written by any switch.
bool wroteButtons(const std::vector<std::string>& log)
{
    return std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.rfind("SET de", 0) == 0 && line.rfind("SET de 8c", 0) != 0;
    });
}

QStringList captions(QMessageBox* box)
{
    QStringList out;
    for (QAbstractButton* b : box->buttons())
        out << b->text();
    out.sort();
    return out;
}

QAbstractButton* buttonCalled(QMessageBox* box, const QString& caption)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// How the user answers the question on closing: a key, or a button.
struct CloseCase {
    const char* name;
    Qt::Key key;            // Qt::Key_unknown: click `button` instead
    const char* button;
    bool ends, writes;
};
const CloseCase kCloseCases[] = {
    {"EscapeKeepsEditing", Qt::Key_Escape, nullptr, false, false},
    {"KeepEditingButton", Qt::Key_unknown, "Keep editing", false, false},
    {"DiscardQuitsWithoutWriting", Qt::Key_unknown, "Discard", true, false},
    {"ReturnAppliesThenQuits", Qt::Key_Return, nullptr, true, true},
    {"ApplyButtonAppliesThenQuits", Qt::Key_unknown, "Apply", true, true},
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClosingWithChanges : public ::testing::TestWithParam<CloseCase> {};

} // namespace

TEST_P(ClosingWithChanges, OffersApplyDiscardAndKeepEditing)
{
    const CloseCase& c = GetParam();
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    click(control<KRButton>(v, "rightBtn"));
    editButtonUnapplied(v, 2);
    const _Morvik_PROFILE edited = selProfile();
    const std::string fileBefore = fileBytes(h.profileFile(0));
    QStringList shown;
    h.handleMessageBoxes([&](QMessageBox* box) {
        shown = captions(box);
        if (c.key != Qt::Key_unknown)
            QTest::keyClick(box, c.key);
        else if (QAbstractButton* b = buttonCalled(box, QString::fromLatin1(c.button)))
            b->click();
        else
            box->reject();
    });
    h.clearSimLog();
    click(control<KRButton>(v, "closeBtn"));
    ASSERT_EQ(h.messages.size(), 1);
    EXPECT_TRUE(h.messages[0].contains(QStringLiteral("Apply them now?"))) << h.messages[0].toStdString();
    EXPECT_EQ(shown, (QStringList{"Apply", "Discard", "Keep editing"}));
    EXPECT_TRUE(h.popViews.isEmpty());
    EXPECT_EQ(MorvikAction::isAppEnding(), c.ends);
    EXPECT_EQ(wroteButtons(h.simLog()), c.writes);
    if (!c.ends) {
        // The window and the edit stay, waiting for Apply.
        EXPECT_TRUE(isNeedSave);
        EXPECT_TRUE(control<KRButton>(v, "applyBtn")->isEnabled());
        EXPECT_EQ(std::memcmp(&edited, &selProfile(), sizeof edited), 0);
    }
    if (c.writes) {
        EXPECT_NE(fileBytes(h.profileFile(0)), fileBefore);
    } else {
        EXPECT_EQ(fileBytes(h.profileFile(0)), fileBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, ClosingWithChanges, ::testing::ValuesIn(kCloseCases),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST(UnappliedChanges, AProfileSwitchOffersApplyDiscardOrStayAndDiscardLeavesThemBehindUnwritten)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    click(control<KRButton>(v, "rightBtn"));
    const _BTN_INFO held = selProfile().btnInfo[1];
    const std::string fileBefore = fileBytes(h.profileFile(0));
    editButtonUnapplied(v, 2);
    QString answer;
    QStringList shown;
    h.handleMessageBoxes([&](QMessageBox* box) {
        shown = captions(box);
        if (QAbstractButton* b = buttonCalled(box, answer))
            b->click();
        else
            box->reject();
    });
    h.clearSimLog();
    answer = QStringLiteral("Stay on profile 1");
    click(control<KRButton>(v, "profile2Btn"));
    EXPECT_EQ(shown, (QStringList{"Apply", "Discard", "Stay on profile 1"}));
    EXPECT_EQ(control<KRSetpPanelObj>(v, "profileStep")->currentSetp(), 1);
    EXPECT_TRUE(isNeedSave);

    answer = QStringLiteral("Discard");
    click(control<KRButton>(v, "profile2Btn"));
    EXPECT_EQ(control<KRSetpPanelObj>(v, "profileStep")->currentSetp(), 2);
    EXPECT_FALSE(isNeedSave);
    EXPECT_FALSE(wroteButtons(h.simLog()));
    EXPECT_EQ(fileBytes(h.profileFile(0)), fileBefore);
    // Only the question was shown: the user chose, nothing to tell.
    EXPECT_EQ(h.messages.size(), 2);
    // Back on profile 1: what the mouse holds, nothing to apply.
    click(control<KRButton>(v, "profile1Btn"));
    EXPECT_EQ(std::memcmp(&selProfile().btnInfo[1], &held, sizeof held), 0);
    EXPECT_FALSE(control<KRButton>(v, "applyBtn")->isEnabled());
}
