// The profiles per application in the main window: the menu opens the rules
// dialog, which saves each change to the preferences file (where the daemon
// reads them) and refuses what names no application; it says so where the
// session cannot tell the focused application; and the window tells the
// daemon while it holds changes not yet applied. One process and one bus
// per test.
#include "FocusDesk.h"
#include "FocusRulesDialog.h"
#include "HeadlessSway.h"
#include "MainWindowHarness.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikPrefs/AppPreferences.h"
#include "MorvikPrefs/FocusRules.h"
#include "MorvikProfiles/ProfieController.h"
#include "PanelKit/NeedSave.h"
#include "WindowControls.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDBusConnection>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <plist/plist.h>

using namespace MorvikUiTest;

namespace {

QString galleryFile(const QString& name)
{
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    return QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(name);
}

// Opens the dialog the way a user does: the menu button, then the entry.
FocusRulesDialog* openFromMenu(MainView* v)
{
    QTest::mouseClick(control<KRButton>(v, "menuBtn"), Qt::LeftButton, {}, control<KRButton>(v, "menuBtn")->rect().center());
    if (!waitUntil([&] { return control<QMenu>(v, "mainMenu") && control<QMenu>(v, "mainMenu")->isVisible(); }))
        return nullptr;
    QAction* entry = nullptr;
    for (QAction* a : control<QMenu>(v, "mainMenu")->actions())
        if (a->text().startsWith(QStringLiteral("Profiles per Application")))
            entry = a;
    if (!entry)
        return nullptr;
    entry->trigger();
    control<QMenu>(v, "mainMenu")->hide();
    FocusRulesDialog* dialog = nullptr;
    waitUntil([&] {
        dialog = v->findChild<FocusRulesDialog*>();
        return dialog && dialog->isVisible();
    });
    return dialog;
}

std::vector<MorvikAction::FocusRule> savedRules()
{
    return MorvikAction::FocusRules::load().rules();
}

std::vector<int> valuesOf(const MainWindowHarness& h, int code)
{
    std::vector<int> values;
    for (const BusMessage& m : h.busMessages)
        if (m.code == code && !m.values.empty())
            values.push_back(m.values[0]);
    return values;
}

TEST(FocusRulesWindow, TheDialogSavesEachChangeAndRefusesWhatNamesNoApplication)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    FocusRulesDialog* d = openFromMenu(h.view());
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->sessionNote()->isVisible()) << "the X server tells the focused window";

    struct Case {
        QString name;
        int slot;
        bool accepted;
        std::vector<MorvikAction::FocusRule> after;
    };
    const Case cases[] = {
        {"MorvikGame", 3, true, {{"MorvikGame", 3}}},
        {"  org.example.Paint  ", 5, true, {{"MorvikGame", 3}, {"org.example.Paint", 5}}},  // trimmed
        {"morvikgame", 2, false, {{"MorvikGame", 3}, {"org.example.Paint", 5}}},           // one per application
        {"", 1, false, {{"MorvikGame", 3}, {"org.example.Paint", 5}}},
        {"   ", 1, false, {{"MorvikGame", 3}, {"org.example.Paint", 5}}},
    };
    for (const Case& c : cases) {
        d->nameField()->setText(c.name);
        d->slotChoice()->setCurrentIndex(c.slot - 1);
        QTest::mouseClick(d->addButton(), Qt::LeftButton);
        EXPECT_EQ(d->errorLine()->text().isEmpty(), c.accepted) << c.name.toStdString() << ": "
                                                                << d->errorLine()->text().toStdString();
        EXPECT_EQ(savedRules(), c.after) << c.name.toStdString();
        EXPECT_EQ(d->table()->rowCount(), static_cast<int>(c.after.size()));
    }
    EXPECT_EQ(d->nameField()->text(), QStringLiteral("   ")) << "a refused name stays to be corrected";

    d->defaultChoice()->setCurrentIndex(2);
    emit d->defaultChoice()->activated(2);
    EXPECT_EQ(MorvikAction::FocusRules::load().defaultSlot(), 2);
    d->nameField()->clear();
    d->errorLine()->clear();
    d->repaint();
    EXPECT_TRUE(d->grab().save(galleryFile(QStringLiteral("FocusRulesDialog.png"))));

    d->table()->selectRow(0);
    ASSERT_TRUE(d->removeButton()->isEnabled());
    QTest::mouseClick(d->removeButton(), Qt::LeftButton);
    EXPECT_EQ(savedRules(), (std::vector<MorvikAction::FocusRule>{{"org.example.Paint", 5}}));
    emit d->defaultChoice()->activated(0);
    EXPECT_EQ(MorvikAction::FocusRules::load().defaultSlot(), std::nullopt);
    d->close();
}

// What the file cannot take is refused with its reason, and the file stays
// as it was: the most rules there can be, and a rule that would take the
// file past the size its readers take.
TEST(FocusRulesWindow, TheDialogSaysWhyTheFileCannotTakeAnotherRule)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    const auto prefsPath = MorvikAction::AppPreferences::defaultPath();
    const auto fileBytes = [&] {
        std::ifstream in(prefsPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    struct Case {
        const char* what;
        std::function<void()> fill;
        const char* refusal;
    };
    const Case cases[] = {
        {"the most rules",
         [] {
             MorvikAction::FocusRules full;
             for (size_t i = 0; i < MorvikAction::kFocusMaxRules; ++i)
                 ASSERT_FALSE(full.add("app" + std::to_string(i), 1));
             ASSERT_TRUE(full.save());
         },
         "the most there can be"},
        {"a file near its size",
         [&] {
             MorvikAction::FocusRules none;
             ASSERT_TRUE(none.save());
             ASSERT_TRUE(MorvikAction::AppPreferences().setItem(
                 MorvikAction::kPrefWebSite,
                 plist_new_string(std::string(MorvikAction::kMaxPreferencesFileSize - 600, 'x').c_str())));
         },
         "past the 1048576 it can be read at"},
    };
    for (const Case& c : cases) {
        c.fill();
        const std::string before = fileBytes();
        FocusRulesDialog* d = openFromMenu(h.view());
        ASSERT_NE(d, nullptr) << c.what;
        d->nameField()->setText(QString(250, QLatin1Char('n')));
        d->slotChoice()->setCurrentIndex(1);
        QTest::mouseClick(d->addButton(), Qt::LeftButton);
        EXPECT_NE(d->errorLine()->text().toStdString().find(c.refusal), std::string::npos)
            << c.what << ": " << d->errorLine()->text().toStdString();
        EXPECT_EQ(fileBytes(), before) << c.what;
        if (&c == &cases[0]) {
            EXPECT_TRUE(d->grab().save(galleryFile(QStringLiteral("FocusRulesDialog_full.png"))));
        }
        d->close();
        delete d;
    }
}

// Rules another program (morvikctl) saves while the dialog is open stay:
// every change in the dialog starts from the file as it is then, and the
// dialog shows what is stored.
TEST(FocusRulesWindow, ChangesInTheDialogKeepRulesSavedMeanwhileElsewhere)
{
    using Rules = std::vector<MorvikAction::FocusRule>;
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    FocusRulesDialog* d = openFromMenu(h.view());
    ASSERT_NE(d, nullptr);
    const auto addElsewhere = [](const std::string& name, int slot) {
        MorvikAction::FocusRules rules = MorvikAction::FocusRules::load();
        ASSERT_FALSE(rules.add(name, slot));
        ASSERT_TRUE(rules.save());
    };
    struct Case {
        const char* what;
        std::string elsewhere;  // the rule saved elsewhere first (slot 4)
        std::function<void()> change;
        Rules after;
    };
    const Case cases[] = {
        {"an add", "Other", [&] {
             d->nameField()->setText(QStringLiteral("MorvikGame"));
             d->slotChoice()->setCurrentIndex(2);
             QTest::mouseClick(d->addButton(), Qt::LeftButton);
         },
         {{"Other", 4}, {"MorvikGame", 3}}},
        {"the default profile", "Third", [&] { emit d->defaultChoice()->activated(2); },
         {{"Other", 4}, {"MorvikGame", 3}, {"Third", 4}}},
        {"a removal", "Fourth", [&] {
             d->table()->selectRow(0);
             QTest::mouseClick(d->removeButton(), Qt::LeftButton);
         },
         {{"MorvikGame", 3}, {"Third", 4}, {"Fourth", 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        addElsewhere(c.elsewhere, 4);
        c.change();
        EXPECT_TRUE(d->errorLine()->text().isEmpty()) << d->errorLine()->text().toStdString();
        EXPECT_EQ(savedRules(), c.after);
        ASSERT_EQ(d->table()->rowCount(), static_cast<int>(c.after.size()));
        for (size_t row = 0; row < c.after.size(); ++row)
            EXPECT_EQ(d->table()->item(static_cast<int>(row), 0)->text().toStdString(), c.after[row].application);
    }
    EXPECT_EQ(MorvikAction::FocusRules::load().defaultSlot(), 2);
    d->close();
}

// A preferences file that cannot be read is left as it is: the dialog says
// so at each change and saves nothing (saving would move the file aside,
// with every other setting in it).
TEST(FocusRulesWindow, TheDialogChangesNothingInAPreferencesFileItCannotRead)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    FocusRulesDialog* d = openFromMenu(h.view());
    ASSERT_NE(d, nullptr);
    // Spoilt (by a hand edit, say) while the dialog is open.
    const MorvikAction::AppPreferences prefs;
    const std::string spoilt = "<plist><dict><key>FocusRules</key>";  // cut short
    {
        std::ofstream out(prefs.path(), std::ios::binary | std::ios::trunc);
        out << spoilt;
    }
    ASSERT_EQ(prefs.fileState(), MorvikAction::AppPreferences::FileState::Unreadable);
    const std::filesystem::path aside = prefs.movedAsidePath();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"an add", [&] {
             d->nameField()->setText(QStringLiteral("MorvikGame"));
             QTest::mouseClick(d->addButton(), Qt::LeftButton);
         }},
        {"the default profile", [&] { emit d->defaultChoice()->activated(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d->errorLine()->clear();
        c.change();
        EXPECT_TRUE(d->errorLine()->text().contains(QStringLiteral("cannot be read")))
            << d->errorLine()->text().toStdString();
        std::ifstream in(prefs.path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), spoilt);
        EXPECT_FALSE(std::filesystem::exists(aside));
        EXPECT_EQ(d->table()->rowCount(), 0);
        EXPECT_EQ(d->defaultChoice()->currentIndex(), 0) << "the stored state is shown";
    }
    d->close();
}

TEST(FocusRulesWindow, TheDialogSaysWhenTheSessionCannotTellTheFocusedApplication)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    // A Wayland session whose compositor offers no window list.
    ::setenv("WAYLAND_DISPLAY", "morvik-test-no-such-compositor", 1);
    FocusRulesDialog* d = openFromMenu(h.view());
    ::unsetenv("WAYLAND_DISPLAY");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->sessionNote()->isVisible());
    EXPECT_TRUE(d->sessionNote()->text().contains(QStringLiteral("does not tell which application has the focus")))
        << d->sessionNote()->text().toStdString();
    d->repaint();
    EXPECT_TRUE(d->grab().save(galleryFile(QStringLiteral("FocusRulesDialogNoFocus.png"))));
    d->close();
}

// The open windows the dialog lists, as (application, title) pairs.
std::vector<std::pair<std::string, std::string>> listed(FocusRulesDialog* d)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (int row = 0; row < d->windowList()->rowCount(); ++row)
        rows.emplace_back(d->windowList()->item(row, 0)->text().toStdString(),
                          d->windowList()->item(row, 1)->text().toStdString());
    return rows;
}

// Asks the daemon again until the dialog lists `wanted` (a window may come
// after the dialog first asked); false when it never did.
bool listsWindows(FocusRulesDialog* d, const std::vector<std::pair<std::string, std::string>>& wanted)
{
    return waitUntil(
        [&] {
            const auto rows = listed(d);
            for (const auto& w : wanted)
                if (std::find(rows.begin(), rows.end(), w) == rows.end()) {
                    if (d->refreshButton()->isEnabled())
                        QTest::mouseClick(d->refreshButton(), Qt::LeftButton);
                    return false;
                }
            return true;
        },
        20000);
}

// Picking a listed window names the rule's application: a click on its
// line fills the name field, and Add saves the rule by that name.
void pickAndAdd(FocusRulesDialog* d, const std::string& application, int slot)
{
    int row = -1;
    for (int r = 0; r < d->windowList()->rowCount(); ++r)
        if (d->windowList()->item(r, 0)->text().toStdString() == application)
            row = r;
    ASSERT_GE(row, 0) << application;
    const QRect cell = d->windowList()->visualItemRect(d->windowList()->item(row, 1));
    QTest::mouseClick(d->windowList()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(d->nameField()->text().toStdString(), application);
    d->slotChoice()->setCurrentIndex(slot - 1);
    QTest::mouseClick(d->addButton(), Qt::LeftButton);
    EXPECT_EQ(savedRules(), (std::vector<MorvikAction::FocusRule>{{application, slot}}));
}

TEST(FocusRulesWindow, TheDialogListsTheXServersWindowsAndAPickedOneNamesTheRule)
{
    FocusDesk desk;
    ASSERT_TRUE(desk.connected()) << "no X server (run under xvfb-run)";
    const uint32_t game = desk.window("game", "MorvikListGame", "The Game — level 1");
    const uint32_t paint = desk.window("paint", "MorvikListPaint", "Untitled picture");
    const uint32_t plain = desk.window("plain", "MorvikListPlain");
    // A window without a class names nothing a rule could hold.
    const uint32_t bare = desk.window("", "", "no class");
    desk.listClients({game, paint, plain, bare});
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    ASSERT_TRUE(h.startDaemon());
    FocusRulesDialog* d = openFromMenu(h.view());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(listsWindows(d, {{"MorvikListGame", "The Game — level 1"},
                                 {"MorvikListPaint", "Untitled picture"},
                                 {"MorvikListPlain", ""}}))
        << "the dialog lists " << listed(d).size() << " windows: " << d->windowsNote()->text().toStdString();
    EXPECT_EQ(listed(d).size(), 3u) << "the window without a class is left out";
    EXPECT_FALSE(d->sessionNote()->isVisible()) << d->sessionNote()->text().toStdString();
    d->windowList()->clearSelection();
    d->repaint();
    EXPECT_TRUE(d->grab().save(galleryFile(QStringLiteral("FocusRulesDialogWindows.png"))));
    pickAndAdd(d, "MorvikListPaint", 4);
    d->close();
}

TEST(FocusRulesWindow, TheDialogListsTheWindowsOfAWaylandCompositor)
{
    SwayTest::HeadlessSway sway;
    if (!sway.start())
        GTEST_SKIP() << "no headless sway: " << sway.skipReason();
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    // The daemon follows sway (the test's own window stays on the X server).
    ::setenv("WAYLAND_DISPLAY", sway.waylandDisplay().c_str(), 1);
    const bool started = h.startDaemon();
    ::unsetenv("WAYLAND_DISPLAY");
    ASSERT_TRUE(started);
    std::vector<std::unique_ptr<QProcess>> windows;
    for (const char* appId : {"morvik.list.game", "morvik.list.paint"}) {
        auto window = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [key, value] : sway.clientEnvironment())
            env.insert(QString::fromStdString(key), QString::fromStdString(value));
        env.remove(QStringLiteral("DISPLAY"));
        window->setProcessEnvironment(env);
        window->start(QStringLiteral(FOCUS_CLIENT_PATH), {QString::fromLatin1(appId)});
        windows.push_back(std::move(window));
    }
    FocusRulesDialog* d = openFromMenu(h.view());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(listsWindows(d, {{"morvik.list.game", "Morvik focus window morvik.list.game"},
                                 {"morvik.list.paint", "Morvik focus window morvik.list.paint"}}))
        << "the dialog lists " << listed(d).size() << " windows: " << d->windowsNote()->text().toStdString();
    pickAndAdd(d, "morvik.list.game", 2);
    d->close();
    for (auto& w : windows) {
        w->terminate();
        w->waitForFinished();
    }
}

// Where the daemon cannot follow the focus, the dialog says what the
// daemon says: under GNOME without the extension, the command that turns
// it on. Without a daemon, the list says why it is empty.
TEST(FocusRulesWindow, TheDialogSaysWhatTheDaemonKnowsOfTheFocus)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    {
        FocusRulesDialog* d = openFromMenu(h.view());
        ASSERT_NE(d, nullptr);
        QSignalSpy answered(d, &FocusRulesDialog::windowsListed);
        ASSERT_TRUE(answered.wait(10000) || answered.count() > 0);
        EXPECT_EQ(d->windowList()->rowCount(), 0);
        EXPECT_TRUE(d->windowsNote()->text().contains(QStringLiteral("the daemon does not run")))
            << d->windowsNote()->text().toStdString();
        d->close();
        ASSERT_TRUE(waitUntil([&] { return h.view()->findChild<FocusRulesDialog*>() == nullptr; }));
    }
    ::setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
    const bool started = h.startDaemon();
    ASSERT_TRUE(started);
    FocusRulesDialog* d = openFromMenu(h.view());
    ::unsetenv("XDG_CURRENT_DESKTOP");
    ASSERT_NE(d, nullptr);
    const QString command = QStringLiteral("gnome-extensions enable morvik-focus@vexo.com");
    ASSERT_TRUE(waitUntil([&] { return d->sessionNote()->isVisible(); }, 10000));
    EXPECT_TRUE(d->sessionNote()->text().contains(command)) << d->sessionNote()->text().toStdString();
    d->repaint();
    EXPECT_TRUE(d->grab().save(galleryFile(QStringLiteral("FocusRulesDialogGnome.png"))));
    d->close();
}

TEST(FocusRulesWindow, TheWindowTellsTheDaemonWhileItHoldsUnappliedChanges)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    ASSERT_TRUE(waitUntil([&] { return h.sawBusMessage(Morvik::Notify::kMsgUnappliedChanges); }));
    EXPECT_EQ(valuesOf(h, Morvik::Notify::kMsgUnappliedChanges), std::vector<int>{0}) << "nothing unapplied at start";
    // A key given to button 2 in the working copy only, as the single-key
    // dialog does.
    _BTN_INFO& b = selProfile().btnInfo[1];
    b = _BTN_INFO{};
    b.FuncID = 30;
    b.FuncTableId = 2;
    b.btnType = Morvik::kBtnTypeSingleKey;
    isNeedSave = true;
    v->refreshApplyBtn();
    v->displayBtnInfo();
    ASSERT_TRUE(waitUntil([&] { return valuesOf(h, Morvik::Notify::kMsgUnappliedChanges).size() == 2; }));
    QTest::mouseClick(control<KRButton>(v, "applyBtn"), Qt::LeftButton, {}, control<KRButton>(v, "applyBtn")->rect().center());
    ASSERT_TRUE(h.waitIdle());
    ASSERT_TRUE(waitUntil([&] { return valuesOf(h, Morvik::Notify::kMsgUnappliedChanges).size() == 3; }));
    EXPECT_EQ(valuesOf(h, Morvik::Notify::kMsgUnappliedChanges), (std::vector<int>{0, 1, 0}));
}

// A daemon that starts again knows nothing of what the window said to the
// one before: the window tells it again.
TEST(FocusRulesWindow, ADaemonStartedAgainIsToldOfTheUnappliedChanges)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    ASSERT_TRUE(waitUntil([&] { return h.sawBusMessage(Morvik::Notify::kMsgUnappliedChanges); }));
    isNeedSave = true;
    v->refreshApplyBtn();
    ASSERT_TRUE(waitUntil([&] { return valuesOf(h, Morvik::Notify::kMsgUnappliedChanges).size() == 2; }));
    // The new daemon, as far as the bus can tell.
    QDBusConnection daemon = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "restarted-daemon");
    ASSERT_TRUE(daemon.registerService(QString::fromLatin1(Morvik::Notify::kDaemonBusName)));
    const bool told = waitUntil([&] { return valuesOf(h, Morvik::Notify::kMsgUnappliedChanges).size() == 3; });
    daemon.unregisterService(QString::fromLatin1(Morvik::Notify::kDaemonBusName));
    QDBusConnection::disconnectFromBus("restarted-daemon");
    ASSERT_TRUE(told);
    EXPECT_EQ(valuesOf(h, Morvik::Notify::kMsgUnappliedChanges), (std::vector<int>{0, 1, 1}));
    isNeedSave = false;
}

} // namespace
