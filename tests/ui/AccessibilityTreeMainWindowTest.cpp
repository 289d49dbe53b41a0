// The main window and every window it opens as a screen reader finds them:
// the accessibility tree read over AT-SPI on the session's accessibility
// bus. Everything a user can act on has a name and a role, the choices say
// which one is checked, sliders their value, the overlay that it is busy.
// One main window per process.
#include "AtspiReader.h"
#include "KRButton.h"
#include "KRNoTitleWindow.h"
#include "MainView.h"
#include "MainWindowHarness.h"
#include "PanelKit/LoadView.h"
#include "PanelKit/PopView.h"
#include "PanelKit/WindowTitle.h"
#include "PanelHost.h"
#include "PopDialogView.h"
#include "WindowControls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

using namespace MorvikUiTest;

namespace {

// Qt publishes its tree on the accessibility bus only while a screen
// reader runs, unless told to always: told before the test's application
// is made.
const bool kPublished = qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

// Every node a user can act on has a name and a known role; the list of
// what failed, for the message.
QStringList unnamedOrUnknown(const AtspiTree& tree)
{
    QStringList faults;
    for (const AtspiNode* n : tree.actionable())
        if (n->name.trimmed().isEmpty() || n->role.isEmpty() || n->role == QLatin1String("unknown")
            || n->role == QLatin1String("invalid"))
            faults << QStringLiteral("%1 [%2] \"%3\" (%4)").arg(n->path, n->role, n->name, n->description);
    return faults;
}

#define READ_TREE_OR_SKIP(tree)                                                \
    const AtspiTree tree = readOwnAtspiTree();                                 \
    if (!tree.error.isEmpty())                                                 \
        GTEST_SKIP() << "cannot read the accessibility tree: " << tree.error.toStdString(); \
    ASSERT_TRUE(tree.fault.isEmpty()) << tree.fault.toStdString()

} // namespace

TEST(AccessibilityTree, TheMainWindowNamesEveryControlAndSaysItsState)
{
    MainWindowHarness h(2);
    ASSERT_TRUE(h.startApp());
    READ_TREE_OR_SKIP(tree);
    const auto actionable = tree.actionable();
    // 30 buttons and 2 texts in the window: none may be missing.
    EXPECT_GE(actionable.size(), size_t(32));
    EXPECT_EQ(unnamedOrUnknown(tree), QStringList());

    struct Expected {
        const char* name;
        const char* role;
        bool checked;
    };
    const Expected expected[] = {
        {"Apply", "push button", false},         {"Profile 3", "radio button", true},
        {"Profile 1", "radio button", false},    {"Button 1: Left Click", "radio button", true},
        {"Button 2: Right Click", "radio button", false}, {"Normal lighting", "radio button", true},
        {"Macro editor", "push button", false},
    };
    for (const Expected& e : expected) {
        const AtspiNode* n = tree.named(QString::fromUtf8(e.name));
        ASSERT_NE(n, nullptr) << e.name;
        EXPECT_EQ(n->role, QLatin1String(e.role)) << e.name;
        EXPECT_EQ(n->has(kAtspiChecked), e.checked) << e.name;
        EXPECT_TRUE(n->has(kAtspiFocusable)) << e.name;
    }
    // Apply waits for a change: a screen reader hears it unavailable.
    EXPECT_FALSE(tree.named(QStringLiteral("Apply"))->has(kAtspiEnabled));
    // The function type shows as a picture only: it is named from the
    // tooltip catalogue (the mouse's factory profile gives button 1 a
    // single key).
    EXPECT_NE(tree.named(QStringLiteral("Single Key Function")), nullptr);
}

TEST(AccessibilityTree, TheLoadingOverlaySaysItIsReadingTheMouseAndIsBusy)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MorvikAction::showLoadViewPro();
    READ_TREE_OR_SKIP(tree);
    MorvikAction::hideLoadViewPro();
    const AtspiNode* overlay = tree.named(QStringLiteral("Reading the mouse…"));
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->has(kAtspiBusy));
}

// Each window the main window opens, read while it is up.
struct Opened {
    const char* button;  // the main window's control that opens it
    const char* title;
    bool picture;        // a picture dialog (PopView), else a sub-window
};
void PrintTo(const Opened& w, std::ostream* out) { *out << w.title; }

class AccessibilityTreeOf : public ::testing::TestWithParam<Opened> {};

TEST_P(AccessibilityTreeOf, EveryControlOfTheWindowHasANameAndARole)
{
    const Opened& w = GetParam();
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    control<KRSetpPanelObj>(v, "selBtnSetp")->selectindex(4);  // a button the key dialogs may change
    AtspiTree tree;
    bool read = false;
    const auto readThenClose = [&](KRNoTitleWindow* window) {
        tree = readOwnAtspiTree();
        read = true;
        QTimer::singleShot(0, window, [window] { window->close(); });
    };
    if (w.picture) {
        h.answerPopViews([&](const QString&) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<KRNoTitleWindow*>(top);
                    window && window->isVisible() && qobject_cast<PopDialogView*>(window->contentView())) {
                    tree = readOwnAtspiTree();
                    read = true;
                }
            return false;
        });
    } else {
        MorvikAction::setSubWindowObserver(readThenClose);
    }
    control<KRButton>(v, w.button)->click();
    ASSERT_TRUE(waitUntil([&] { return read && v->busyCount() == 0; }, 90000)) << w.title;
    MorvikAction::setSubWindowObserver({});
    if (!tree.error.isEmpty())
        GTEST_SKIP() << "cannot read the accessibility tree: " << tree.error.toStdString();
    ASSERT_TRUE(tree.fault.isEmpty()) << tree.fault.toStdString();
    const QString title = QString::fromUtf8(w.title) + QStringLiteral(" \u2014 Morvik");
    bool found = false;
    for (const AtspiNode& n : tree.nodes)
        found = found || n.name == title;
    EXPECT_TRUE(found) << "no window named " << title.toStdString();
    EXPECT_EQ(unnamedOrUnknown(tree), QStringList()) << w.title;
    EXPECT_NE(tree.named(QStringLiteral("OK")), nullptr) << w.title;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, AccessibilityTreeOf,
    ::testing::Values(Opened{"lightOptionBtn", "Lighting", false}, Opened{"settingBtn", "Performance", false},
                      Opened{"macroBtn", "Macro Editor", false}, Opened{"tkeyBtn", "T Key", false},
                      Opened{"singleBtn", "Single Key", false}, Opened{"reDefBtn", "Reset Profile", true}),
    [](const ::testing::TestParamInfo<Opened>& info) {
        QString name = QString::fromUtf8(info.param.title);
        name.remove(QLatin1Char(' '));
        return name.toStdString();
    });
