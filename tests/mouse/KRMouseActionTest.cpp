/*
 * Checks the conversions between the 1 to 10 scale and desktop units, then how KRMouseAction
 * reads, changes, commits and restores mouse settings. Items the backend offers are written to the
 * desktop, and the others live in a state file, which also records the committed values. An action
 * is constructed, given its items and then synchronized, in that order, before values are used. A
 * restart is played by a second action on the same file and the same desktop map. The last test
 * swaps the fake desktop for GSettings with its memory backend.
 */
#include "KRMouseAction.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sys/stat.h>

namespace {

// The process id in the directory name keeps parallel runs apart. Any old file is deleted, so a
// test starts without saved state; calling this again with the same name would wipe what the first
// action saved.
std::filesystem::path tempStateFile(const char* name)
{
    const auto dir = std::filesystem::temp_directory_path() / ("morvik-mouse-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / name;
    std::filesystem::remove(file);
    return file;
}

// A desktop that keeps only the pointer speed.
class FakeDesktop final : public KRMouseBackend {
public:
    // The map is borrowed and must outlive the backend. The tests keep it so that they can look at
    // the desktop's values directly, and share it between actions to play a restart.
    explicit FakeDesktop(std::map<int32_t, uint32_t>* values) : m_values(values) {}
    bool offers(int32_t item) const override { return item == kMouseSpeedItem; }
    // at() throws for a missing item, so each test puts a pointer speed in the map before the
    // action starts.
    std::optional<uint32_t> read(int32_t item) override { return m_values->at(item); }
    bool write(int32_t item, uint32_t value) override
    {
        (*m_values)[item] = value;
        return true;
    }

private:
    std::map<int32_t, uint32_t>* m_values;
};

KRMouseAction makeAction(std::map<int32_t, uint32_t>* desktop, const std::filesystem::path& file)
{
    KRMouseAction action(std::make_unique<FakeDesktop>(desktop), file);
    // All three items are registered before synchronizing, the two the fake does not offer
    // included.
    for (int32_t item : {kMouseSpeedItem, kScrollSpeedItem, kDoubleClickItem})
        action.addSettingItem(item);
    action.startSynchronize();
    return action;
}

} // namespace

TEST(KRMouseScale, DesktopDefaultsSitMidScaleAndEndsReachTheLimits)
{
    EXPECT_EQ(KRMouseScale::scaleFromSpeed(0.0), 5u);
    EXPECT_DOUBLE_EQ(KRMouseScale::speedFromScale(1), -1.0);
    EXPECT_DOUBLE_EQ(KRMouseScale::speedFromScale(10), 1.0);
    // Double-click time runs against the scale: step 1 is the longest interval, 1000 ms, and step
    // 10 the shortest, 150 ms.
    EXPECT_EQ(KRMouseScale::scaleFromDoubleClickMs(400), 5u);
    EXPECT_EQ(KRMouseScale::doubleClickMsFromScale(1), 1000);
    EXPECT_EQ(KRMouseScale::doubleClickMsFromScale(10), 150);
    // Each step must survive the conversion to desktop units and back, or a value just set would
    // be read back as a different step.
    for (uint32_t v = 1; v <= 10; ++v) {
        EXPECT_EQ(KRMouseScale::scaleFromSpeed(KRMouseScale::speedFromScale(v)), v);
        EXPECT_EQ(KRMouseScale::scaleFromDoubleClickMs(KRMouseScale::doubleClickMsFromScale(v)), v);
    }
    // Values set by other tools land on the nearest step, inside the scale.
    EXPECT_EQ(KRMouseScale::scaleFromSpeed(3.0), 10u);
    EXPECT_EQ(KRMouseScale::scaleFromDoubleClickMs(5000), 1u);
    EXPECT_EQ(KRMouseScale::scaleFromDoubleClickMs(0), 10u);
    EXPECT_EQ(KRMouseScale::speedFromScale(0), -1.0);  // below the scale counts as 1
}

// The desktop's backend (GSettings, a module with GIO behind it) is made
// only when a value it keeps is needed: a later start, which finds every
// value committed in its file, never makes it.
TEST(KRMouseAction, TheDesktopIsAskedOnlyWhenAValueItKeepsIsNeeded)
{
    const auto file = tempStateFile("lazy");
    std::map<int32_t, uint32_t> desktop{{kMouseSpeedItem, 7}};
    int made = 0;
    // Passing a factory instead of a finished backend lets the action decide when to make it. The
    // lambda refers to the counter and the map, so both are declared before the actions that use
    // it.
    const auto factory = [&] {
        ++made;
        return std::make_unique<FakeDesktop>(&desktop);
    };
    {
        // The inner block destroys the first action before the later one opens the same file.
        KRMouseAction first(factory, file);  // the first start commits what the desktop says
        for (int32_t item : {kMouseSpeedItem, kScrollSpeedItem, kDoubleClickItem})
            first.addSettingItem(item);
        first.startSynchronize();
        EXPECT_EQ(made, 1);
    }
    made = 0;
    KRMouseAction later(factory, file);
    for (int32_t item : {kMouseSpeedItem, kScrollSpeedItem, kDoubleClickItem})
        later.addSettingItem(item);
    later.startSynchronize();
    EXPECT_EQ(made, 0) << "a start with every value committed made the desktop's backend";
    // The speed is not answered from the file alone, because other programs can change it on the
    // desktop. This first read makes the backend and the next one reuses it, so the count stays at
    // 1.
    EXPECT_EQ(later.getValueByType(kMouseSpeedItem), 7u);
    EXPECT_EQ(later.getValueByType(kMouseSpeedItem), 7u);
    EXPECT_EQ(made, 1);
}

TEST(KRMouseAction, CancelReturnsToTheCommittedValues)
{
    std::map<int32_t, uint32_t> desktop{{kMouseSpeedItem, 7}};
    const auto file = tempStateFile("cancel");
    KRMouseAction action = makeAction(&desktop, file);
    EXPECT_EQ(action.getValueByType(kMouseSpeedItem), 7u);
    EXPECT_EQ(action.getValueByType(kScrollSpeedItem), 5u);  // nothing known yet

    // Speed goes straight to the desktop map, while the scroll value stays with the action because
    // the fake does not offer that item.
    action.setValue(2, kMouseSpeedItem);
    action.setValue(9, kScrollSpeedItem);
    EXPECT_EQ(desktop[kMouseSpeedItem], 2u);  // takes effect at once
    EXPECT_EQ(action.getValueByType(kScrollSpeedItem), 9u);

    // Goes back to what was committed when the action started: 7 as read from the desktop and 5 as
    // the value for an item nothing was known about.
    action.resetDefault();
    EXPECT_EQ(desktop[kMouseSpeedItem], 7u);
    EXPECT_EQ(action.getValueByType(kScrollSpeedItem), 5u);

    action.setValue(3, kMouseSpeedItem);
    action.setValue(8, kDoubleClickItem);
    // Commits 3 and 8, so the reset after the uncommitted 10 returns the speed to 3 and not to the
    // original 7.
    action.applyDefault();
    action.setValue(10, kMouseSpeedItem);
    action.resetDefault();
    EXPECT_EQ(desktop[kMouseSpeedItem], 3u);
    EXPECT_EQ(action.getValueByType(kDoubleClickItem), 8u);
}

TEST(KRMouseAction, FileKeptValuesAndCommitsSurviveARestart)
{
    std::map<int32_t, uint32_t> desktop{{kMouseSpeedItem, 4}};
    const auto file = tempStateFile("restart");
    {
        KRMouseAction action = makeAction(&desktop, file);
        action.setValue(6, kScrollSpeedItem);
        action.applyDefault();
        // Set after the commit and never applied. The file has to keep both numbers: 1 is the
        // current value after the restart, and 6 is what a reset goes back to.
        action.setValue(1, kScrollSpeedItem);
    }
    KRMouseAction again = makeAction(&desktop, file);
    EXPECT_EQ(again.getValueByType(kScrollSpeedItem), 1u);
    again.resetDefault();
    EXPECT_EQ(again.getValueByType(kScrollSpeedItem), 6u);
}

// A state file that cannot be saved is said (the values would be lost at
// the next start), and the next save that works clears it; a state file
// kept as a link stays a link.
TEST(KRMouseAction, AStateFileThatCannotBeSavedIsReported)
{
    // The helper is used only to find the per-process directory. The test needs a directory of its
    // own because it puts a FIFO, a link and the link's target side by side.
    const auto dir = tempStateFile("unsavable").parent_path() / "unsavable.d";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "state";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);  // nothing a save may replace
    std::map<int32_t, uint32_t> desktop{{kMouseSpeedItem, 5}};
    KRMouseAction action = makeAction(&desktop, file);
    // The start itself already tries to save, so the error is there before any value is set. It
    // names the file, and the later message also says what kind of file is in the way.
    EXPECT_NE(action.saveError().find(file.string()), std::string::npos) << action.saveError();
    action.setValue(7, kScrollSpeedItem);
    EXPECT_NE(action.saveError().find("a FIFO"), std::string::npos) << action.saveError();
    EXPECT_TRUE(std::filesystem::is_fifo(file));

    // The FIFO has to go first, since a symlink cannot be created over an existing name.
    std::filesystem::remove(file);
    const auto real = dir / "kept-elsewhere";
    std::ofstream(real) << "";
    std::filesystem::create_symlink(real, file);
    action.setValue(8, kScrollSpeedItem);
    EXPECT_EQ(action.saveError(), "");
    // Renaming a new file over the path would save the value too, but would replace the link with
    // a plain file.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    KRMouseAction again = makeAction(&desktop, file);
    EXPECT_EQ(again.getValueByType(kScrollSpeedItem), 8u);
    std::filesystem::remove_all(dir);
}

TEST(KRMouseAction, GSettingsBackendChangesTheDesktopAtOnce)
{
    // The variable has to be set by whoever runs the test. With another backend the writes below
    // would change the desktop settings of the user running it.
    ASSERT_STREQ(std::getenv("GSETTINGS_BACKEND"), "memory");
    auto backend = makeGSettingsMouseBackend();
    ASSERT_NE(backend, nullptr) << "the GNOME mouse schema is not installed";
    EXPECT_TRUE(backend->offers(kMouseSpeedItem));
    EXPECT_TRUE(backend->offers(kDoubleClickItem));
    EXPECT_FALSE(backend->offers(kScrollSpeedItem));

    KRMouseAction action(std::move(backend), tempStateFile("gsettings"));
    for (int32_t item : {kMouseSpeedItem, kScrollSpeedItem, kDoubleClickItem})
        action.addSettingItem(item);
    action.startSynchronize();

    // A second handle on the same schema, separate from the action's. It shows what the action
    // really wrote and plays the part of another program when it changes the speed.
    GSettings* settings = g_settings_new("org.gnome.desktop.peripherals.mouse");
    // The expected step is computed from the schema's current value, so the test does not depend
    // on a particular default speed.
    EXPECT_EQ(action.getValueByType(kMouseSpeedItem), KRMouseScale::scaleFromSpeed(g_settings_get_double(settings, "speed")));
    action.setValue(10, kMouseSpeedItem);
    action.setValue(1, kDoubleClickItem);
    EXPECT_DOUBLE_EQ(g_settings_get_double(settings, "speed"), 1.0);
    EXPECT_EQ(g_settings_get_int(settings, "double-click"), 1000);
    g_settings_set_double(settings, "speed", -0.5);  // changed by the desktop's own panel
    // The action has to read the desktop again here: its own last value was 10, while -0.5
    // corresponds to step 3.
    EXPECT_EQ(action.getValueByType(kMouseSpeedItem), 3u);
    action.resetDefault();
    // 400 ms was the value in place at the start, so the reset brings it back after the 1000 ms
    // written for step 1.
    EXPECT_EQ(g_settings_get_int(settings, "double-click"), 400);
    g_object_unref(settings);
}
