// The menu's Backup… and Restore… through the real main window on the
// virtual mouse: a backup, a changed mouse, a restore that brings it back
// and that the window follows; a cancelled restore and a refused file that
// change nothing.
#include "KRTextField.h"
#include "MainWindowHarness.h"
#include "MorvikBackup/BackupFormat.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikProfiles/ProfieController.h"
#include "PanelKit/FileChooser.h"
#include "PanelKit/LoadView.h"
#include "PanelKit/NeedSave.h"
#include "WindowControls.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/stat.h>

using namespace MorvikUiTest;

namespace {

QString galleryFile(const QString& name)
{
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    return QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(name);
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The memory the profiles live in: the active profile, the profile blocks,
// the macro headers and the macro areas.
std::string profileMemory(const MainWindowHarness& h)
{
    const std::string memory = fileBytes(h.memoryFile());
    EXPECT_GE(memory.size(), 0x3000u);
    return memory.size() < 0x3000 ? std::string() : memory.substr(0x8c, 1) + memory.substr(0x100, 0x3000 - 0x100);
}

// Opens the window's menu and answers its entry called `text`.
QAction* menuEntry(MainView* v, const QString& text)
{
    QTest::mouseClick(control<KRButton>(v, "menuBtn"), Qt::LeftButton, {}, control<KRButton>(v, "menuBtn")->rect().center());
    if (!waitUntil([&] { return control<QMenu>(v, "mainMenu") && control<QMenu>(v, "mainMenu")->isVisible(); }))
        return nullptr;
    for (QAction* action : control<QMenu>(v, "mainMenu")->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

void choose(MainWindowHarness&, const QString& file, std::vector<MorvikAction::FileChoice>* asked)
{
    MorvikAction::setFileChooser([file, asked](const MorvikAction::FileChoice& c) {
        asked->push_back(c);
        return std::optional<QString>(file);
    });
}

// Button `button` of profile `slot` in `backup` plays macro `id`, once.
void playMacro(MorvikAction::Backup::MouseBackup& backup, int slot, int button, uint32_t id)
{
    auto profile = ProfileValue::fromFileBytes(backup.images[static_cast<size_t>(slot)]);
    ASSERT_TRUE(profile);
    _Morvik_PROFILE record = profile->profileData();
    _BTN_INFO& btn = record.btnInfo[button];
    btn.FuncID = Morvik::kFuncIdMacro;
    btn.FuncTableId = Morvik::kTableMacro;
    btn.KeyBit[0] = 0;
    btn.KeyBit[1] = 1;
    btn.MacroID = id;
    profile->setProfileData(record);
    backup.images[static_cast<size_t>(slot)] = profile->fileBytes();
}

// A visible message box showing `text`, grabbed into the gallery as `name`.
void grabMessage(const QString& text, const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->text() == text) {
            EXPECT_TRUE(box->grab().save(galleryFile(name)));
        }
}

} // namespace

TEST(MainWindowBackup, TheMenuBacksUpAndRestoresTheWholeMouseAndTheWindowFollows)
{
    MainWindowHarness h(1);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    const QString file = QString::fromStdString(h.dataDir()) + QStringLiteral("/../mouse.json");
    std::vector<MorvikAction::FileChoice> asked;
    choose(h, file, &asked);

    QAction* backup = menuEntry(v, QStringLiteral("Backup…"));
    ASSERT_NE(backup, nullptr);
    EXPECT_TRUE(control<QMenu>(v, "mainMenu")->grab().save(galleryFile(QStringLiteral("MainMenuBackup.png"))));
    control<QMenu>(v, "mainMenu")->hide();
    const std::string memoryBefore = profileMemory(h);
    h.clearSimLog();
    // The overlay is up while the mouse is read (a slower mouse, so that
    // the window's event loop turns while the transfers go).
    h.sim({"delay", "2"});
    bool overlaySeen = false;
    QStringList overlaySaid;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const bool up = MorvikAction::loadOverlay() && MorvikAction::loadOverlay()->isVisible();
        overlaySeen |= up;
        if (up && !overlaySaid.contains(MorvikAction::loadViewText()))
            overlaySaid << MorvikAction::loadViewText();
    });
    look.start(0);
    backup->trigger();
    look.stop();
    h.sim({"delay", "0"});
    EXPECT_TRUE(overlaySeen);
    EXPECT_EQ(overlaySaid, QStringList{QStringLiteral("Reading the mouse for the backup…")});
    EXPECT_FALSE(MorvikAction::loadOverlay()->isVisible());
    // The window says where the backup went.
    EXPECT_EQ(control<KRTextField>(v, "statusTxt")->text(), QStringLiteral("Backup saved to %1").arg(file));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].mode, MorvikAction::FileChoice::Mode::Save);
    EXPECT_EQ(asked[0].defaultSuffix, QStringLiteral("json"));
    EXPECT_TRUE(h.messages.isEmpty()) << h.messages.join(u'\n').toStdString();
    EXPECT_FALSE(h.simLog().empty());  // it read the mouse
    std::string why;
    const auto written = MorvikAction::Backup::decode(QByteArray::fromStdString(fileBytes(file.toStdString())), &why);
    ASSERT_TRUE(written) << why;
    EXPECT_EQ(written->activeProfile, 1);
    EXPECT_EQ(v->busyCount(), 0);

    // Another mouse: every slot's DPI and lights changed, profile 5 active.
    for (int s = 0; s < 5; ++s) {
        char addr[8];
        std::snprintf(addr, sizeof addr, "0x%x", 0x101 + 64 * s);
        h.sim({"poke", addr, "05", "06", "07", "08"});
    }
    h.sim({"poke", "0x8c", "54"});
    // The probe's writes pass by the writers' mirror of the memory: drop it,
    // as the arrival of another mouse would.
    std::filesystem::remove(h.socket() + ".mirror");
    ASSERT_NE(profileMemory(h), memoryBefore);
    // The window elsewhere: profile 4 shown, a button changed and not applied.
    v->changeProfilePro(3);
    ASSERT_EQ(control<KRSetpPanelObj>(v, "profileStep")->currentSetp(), 4);
    selProfile().btnInfo[2] = _BTN_INFO{};
    isNeedSave = true;
    v->refreshApplyBtn();
    ASSERT_TRUE(control<KRButton>(v, "applyBtn")->isEnabled());

    // A restore the user cancels writes nothing.
    h.answerMessages([](const QString&) { return QMessageBox::No; });
    h.clearSimLog();
    QAction* restore = menuEntry(v, QStringLiteral("Restore…"));
    ASSERT_NE(restore, nullptr);
    control<QMenu>(v, "mainMenu")->hide();
    restore->trigger();
    ASSERT_EQ(h.messages.size(), 1);
    EXPECT_TRUE(h.messages[0].startsWith(QStringLiteral("Restore the mouse from mouse.json?"))) << h.messages[0].toStdString();
    EXPECT_TRUE(h.simLog().empty());

    // Confirmed: the mouse is as it was backed up, the window on its active
    // profile with nothing to apply, the daemon told.
    h.messages.clear();
    h.busMessages.clear();
    h.answerMessages([](const QString& text) {
        grabMessage(text, QStringLiteral("RestoreConfirmation.png"));
        return QMessageBox::Yes;
    });
    // Restore… shows the overlay as Backup… does, saying what it does.
    overlaySeen = false;
    overlaySaid.clear();
    h.sim({"delay", "2"});
    look.start(0);
    restore->trigger();
    look.stop();
    h.sim({"delay", "0"});
    EXPECT_TRUE(overlaySeen);
    EXPECT_EQ(overlaySaid, QStringList{QStringLiteral("Writing the backup to the mouse…")});
    EXPECT_EQ(control<KRTextField>(v, "statusTxt")->text(), QStringLiteral("The mouse was restored from mouse.json"));
    ASSERT_EQ(h.messages.size(), 1) << h.messages.join(u'\n').toStdString();
    EXPECT_TRUE(h.messages[0].endsWith(QStringLiteral(" The changes not yet applied are lost."))) << h.messages[0].toStdString();
    EXPECT_EQ(profileMemory(h), memoryBefore);
    EXPECT_EQ(control<KRSetpPanelObj>(v, "profileStep")->currentSetp(), 2);
    EXPECT_FALSE(control<KRButton>(v, "applyBtn")->isEnabled());
    EXPECT_FALSE(isNeedSave);
    const auto restored = ProfileValue::fromFileBytes(written->images[1]);
    EXPECT_EQ(std::memcmp(&selProfile(), &restored->profileData(), sizeof(_Morvik_PROFILE)), 0)
        << "the working copy is not the restored profile 2";
    EXPECT_EQ(v->busyCount(), 0);
    EXPECT_TRUE(waitUntil([&] { return h.sawBusMessage(101); }));
    EXPECT_EQ(asked.back().mode, MorvikAction::FileChoice::Mode::Open);
}

TEST(MainWindowBackup, AFileThatCannotBeRestoredIsRefusedBeforeAnyQuestion)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    // The profiles of the data folder, profile 2's button 4 playing macro 9
    // of a file whose macro list is empty.
    MorvikAction::Backup::MouseBackup lacking;
    for (int s = 0; s < 5; ++s)
        lacking.images[static_cast<size_t>(s)] = fileBytes(h.profileFile(s));
    playMacro(lacking, 1, 3, 9);
    const struct {
        const char* name;
        std::string document;
        const char* line;
    } cases[] = {
        {"cut.json", "{\"format\": 1, \"device\": {", "not a complete backup file"},
        {"lacking.json", MorvikAction::Backup::encode(lacking).toStdString(),
         "profile 2: button 4 plays macro 9, which the file's macro list does not hold"},
    };
    for (const auto& c : cases) {
        const std::string file = h.dataDir() + "/../" + c.name;
        std::ofstream(file) << c.document;
        std::vector<MorvikAction::FileChoice> asked;
        choose(h, QString::fromStdString(file), &asked);
        const std::string profileBefore = fileBytes(h.profileFile(1));
        h.messages.clear();
        h.clearSimLog();
        QAction* restore = menuEntry(v, QStringLiteral("Restore…"));
        ASSERT_NE(restore, nullptr);
        control<QMenu>(v, "mainMenu")->hide();
        restore->trigger();
        ASSERT_EQ(h.messages.size(), 1) << c.name;
        EXPECT_TRUE(h.messages[0].startsWith(QStringLiteral("This backup cannot be restored; nothing was changed.")))
            << h.messages[0].toStdString();
        EXPECT_TRUE(h.messages[0].contains(QLatin1String(c.line))) << h.messages[0].toStdString();
        EXPECT_TRUE(h.simLog().empty()) << c.name;
        EXPECT_EQ(fileBytes(h.profileFile(1)), profileBefore) << c.name;
        EXPECT_EQ(v->busyCount(), 0);
    }
}

// The question before a restore names the macros of the library that the
// backup lacks, with the profile files beyond the five slots that play
// them; a No then changes nothing.
TEST(MainWindowBackup, TheQuestionNamesTheMacrosTheRestoreRemoves)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    MorvikAction::Backup::MouseBackup backup;
    for (int s = 0; s < 5; ++s)
        backup.images[static_cast<size_t>(s)] = fileBytes(h.profileFile(s));
    const std::string file = h.dataDir() + "/../older.json";
    std::ofstream(file) << MorvikAction::Backup::encode(backup).toStdString();
    std::vector<MorvikAction::FileChoice> asked;
    choose(h, QString::fromStdString(file), &asked);
    // Since the backup: a macro in the library, and a profile file beyond
    // the slots that plays it.
    const auto jump = std::make_shared<MacroInfo>();
    jump->macroId = 5;
    jump->nameStr = "Jump";
    jump->keyInfoArr = {{{4, kMacroKeyDown, 0}}};
    MorvikAction::macroListArrs().push_back(jump);
    MorvikAction::Backup::MouseBackup race = backup;
    playMacro(race, 0, 2, 5);
    const std::string raceFile = std::filesystem::path(h.profileFile(0)).parent_path() / "Race.pro";
    std::ofstream(raceFile, std::ios::binary) << race.images[0];

    const std::string profileBefore = fileBytes(h.profileFile(0));
    h.answerMessages([](const QString& text) {
        grabMessage(text, QStringLiteral("RestoreConfirmation_removesMacros.png"));
        return QMessageBox::No;
    });
    h.clearSimLog();
    QAction* restore = menuEntry(v, QStringLiteral("Restore…"));
    ASSERT_NE(restore, nullptr);
    control<QMenu>(v, "mainMenu")->hide();
    restore->trigger();
    ASSERT_EQ(h.messages.size(), 1);
    EXPECT_TRUE(h.messages[0].startsWith(QStringLiteral("Restore the mouse from older.json?"))) << h.messages[0].toStdString();
    EXPECT_TRUE(h.messages[0].contains(
        QStringLiteral(" The restore removes 1 macro from the library: 5 \"Jump\" (played by Race.pro).")))
        << h.messages[0].toStdString();
    EXPECT_TRUE(h.simLog().empty());
    EXPECT_EQ(fileBytes(h.profileFile(0)), profileBefore);
    ASSERT_EQ(MorvikAction::macroListArrs().size(), 1u);
    EXPECT_EQ(MorvikAction::macroListArrs()[0]->nameStr, "Jump");
}

// The menu's Backup… into a target no backup may replace (a FIFO): one
// message, nothing read from the mouse, the FIFO left as it is.
TEST(MainWindowBackup, ATargetThatIsNotARegularFileIsRefusedBeforeTheMouseIsRead)
{
    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    const std::string file = h.dataDir() + "/../pipe.json";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    std::vector<MorvikAction::FileChoice> asked;
    choose(h, QString::fromStdString(file), &asked);
    h.clearSimLog();
    h.answerMessages([](const QString& text) {
        grabMessage(text, QStringLiteral("BackupRefused_notARegularFile.png"));
        return QMessageBox::Ok;
    });
    QAction* backup = menuEntry(v, QStringLiteral("Backup…"));
    ASSERT_NE(backup, nullptr);
    control<QMenu>(v, "mainMenu")->hide();
    backup->trigger();
    ASSERT_EQ(h.messages.size(), 1);
    EXPECT_TRUE(h.messages[0].startsWith(QStringLiteral("The backup was not written: cannot write ")))
        << h.messages[0].toStdString();
    EXPECT_TRUE(h.messages[0].contains(QStringLiteral("a FIFO, not a regular file"))) << h.messages[0].toStdString();
    EXPECT_TRUE(h.simLog().empty());
    EXPECT_TRUE(std::filesystem::is_fifo(file));
    EXPECT_EQ(v->busyCount(), 0);
}
