// The profile folder as the user's: a save replaces the slot files and
// nothing else, a save cut short is settled at the next start, a folder
// that cannot take a save says why, and the data folder never lands below
// the current directory.
#include "KRMouseAction.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikProfiles/ProfileFileSet.h"
#include "TestHome.h"

#include <cstring>
#include <functional>
#include <optional>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Fixture for the folder itself: the factory folder is empty, so no factory values get into the
// records and modeType alone tells an old file (0) from a new one (1).
class ProfileFolder : public TestHome {
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        factory = root / "factory";  // empty: every slot starts blank
        fs::create_directories(factory);
    }

    fs::path profiles() const { return dataDir() / "Profiles"; }

    // A complete set of slot files whose records carry `mode` as modeType.
    static void writeSet(const fs::path& folder, uint32_t mode, const std::string& suffix = "")
    {
        for (int n = 1; n <= 5; ++n)
            writeSlot(folder / (ProfieController::slotFileName(n) + suffix), n, mode);
    }
    static void writeSlot(const fs::path& file, int n, uint32_t mode)
    {
        ProfileValue p;
        p.setName("Default" + std::to_string(n));
        p.setProfileId(n - 1);
        _Morvik_PROFILE rec{};
        rec.modeType = mode;
        p.setProfileData(rec);
        ASSERT_TRUE(p.saveToPath(file));
    }

    fs::path factory;
};

TEST_F(ProfileFolder, SaveReplacesTheSlotFilesAndLeavesEveryOtherFile)
{
    struct Case {
        const char* what;
        bool profilesIsALink;
    };
    for (const Case& c : {Case{"a folder", false}, Case{"a link to a folder", true}}) {
        // remove_all deletes a symbolic link and not what it leads to, so in the link case the
        // target outside the data folder has to be cleared separately through `real`.
        fs::remove_all(dataDir());
        fs::create_directories(dataDir());
        const fs::path real = c.profilesIsALink ? root / "elsewhere" : profiles();
        fs::remove_all(real);
        fs::create_directories(real);
        if (c.profilesIsALink)
            fs::create_directory_symlink(real, profiles());
        writeSet(real, 0);
        const std::pair<std::string, std::string> own[] = {
            {"Default1.pro.bak", "the user's backup"},
            {"Mine.pro", "another profile file"},
            {"notes/todo.txt", "a note in a sub-folder"},
        };
        for (const auto& [name, bytes] : own)
            writeFile(real / name, bytes);

        ProfieController controller(factory);
        _Morvik_PROFILE changed{};
        changed.modeType = 1;
        for (const auto& p : controller.profileArr())
            p->setProfileData(changed);
        std::string why;
        ASSERT_TRUE(controller.saveToSys(&why)) << c.what << ": " << why;

        for (const auto& [name, bytes] : own)
            EXPECT_EQ(readFile(real / name), bytes) << c.what << ": " << name;
        for (int n = 1; n <= 5; ++n) {
            const auto saved = ProfileValue::initWithPath(real / ProfieController::slotFileName(n));
            ASSERT_TRUE(saved) << c.what << ": " << n;
            EXPECT_EQ(saved->profileData().modeType, 1u) << c.what << ": " << n;
        }
        EXPECT_EQ(fs::is_symlink(profiles()), c.profilesIsALink) << c.what;
        for (const auto& e : fs::directory_iterator(real)) {
            const std::string name = e.path().filename().string();
            EXPECT_FALSE(name.ends_with(ProfileFileSet::kNewSuffix) || name == ProfileFileSet::kJournalName)
                << c.what << ": left behind " << name;
        }
    }
}

// A slot file kept as a link to a regular file (a dotfiles folder) is
// written through: the link stays, the file it leads to takes the new
// profile and keeps its permissions. Anything else where a slot file goes
// stops the whole save before a file is written.
TEST_F(ProfileFolder, SlotFilesAsLinksAreWrittenThroughAndOtherKindsStopTheSave)
{
    struct Case {
        const char* what;
        std::function<void(const fs::path& slot)> make;
        bool saved;
        const char* reason;
    };
    const fs::path dotfiles = root / "dotfiles";
    const Case cases[] = {
        {"a link to a regular file",
         [&](const fs::path& slot) {
             writeSlot(dotfiles / "Default2.pro", 2, 0);
             // 0600 goes on the target before the save, so a file freshly created in its place
             // with wider default permissions would be noticed.
             ASSERT_EQ(::chmod((dotfiles / "Default2.pro").c_str(), 0600), 0);
             fs::remove(slot);
             fs::create_symlink(dotfiles / "Default2.pro", slot);
         },
         true, ""},
        {"a FIFO", [](const fs::path& slot) { fs::remove(slot); ASSERT_EQ(::mkfifo(slot.c_str(), 0600), 0); }, false,
         "cannot write Default2.pro: a FIFO, not a regular file"},
        {"a link to nothing",
         [&](const fs::path& slot) { fs::remove(slot); fs::create_symlink(dotfiles / "gone.pro", slot); }, false,
         "cannot write Default2.pro: a symbolic link to nothing"},
    };
    for (const Case& c : cases) {
        fs::remove_all(profiles());
        fs::remove_all(dotfiles);
        fs::create_directories(profiles());
        fs::create_directories(dotfiles);
        writeSet(profiles(), 0);
        const fs::path slot = profiles() / "Default2.pro";
        c.make(slot);
        // symlink_status looks at the entry itself; status would follow the link, and a link
        // replaced by a regular file would look unchanged.
        const auto kindBefore = fs::symlink_status(slot).type();

        // With the FIFO in place this line is a check too: opening a FIFO for reading in the usual
        // way waits for a writer, and there is none, so a loader that did so would hang here.
        ProfieController controller(factory);
        _Morvik_PROFILE changed{};
        changed.modeType = 1;
        for (const auto& p : controller.profileArr())
            p->setProfileData(changed);
        std::string why;
        EXPECT_EQ(controller.saveToSys(&why), c.saved) << c.what << ": " << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
        EXPECT_EQ(fs::symlink_status(slot).type(), kindBefore) << c.what;
        // Default1.pro is an ordinary file in every case and comes before Default2.pro. A save
        // that wrote slot by slot until it met the bad entry would leave 1 here instead of 0.
        const uint32_t expected = c.saved ? 1 : 0;
        EXPECT_EQ(ProfileValue::initWithPath(profiles() / "Default1.pro")->profileData().modeType, expected) << c.what;
        if (c.saved) {
            EXPECT_EQ(ProfileValue::initWithPath(dotfiles / "Default2.pro")->profileData().modeType, 1u) << c.what;
            EXPECT_EQ(fs::status(dotfiles / "Default2.pro").permissions() & fs::perms::mask, fs::perms(0600)) << c.what;
        }
        for (const fs::path& folder : {profiles(), dotfiles})
            for (const auto& e : fs::directory_iterator(folder)) {
                const std::string name = e.path().filename().string();
                EXPECT_FALSE(name.ends_with(ProfileFileSet::kNewSuffix) || name == ProfileFileSet::kJournalName)
                    << c.what << ": left behind " << name;
            }
    }
}

// The state a save leaves when it is cut short at each point, rebuilt on
// disk: the old set (modeType 0), new files (modeType 1) beside the slot
// files, some already renamed, and the journal of that moment.
TEST_F(ProfileFolder, SaveCutShortIsSettledAtTheNextStart)
{
    // `phase` decides the outcome: with "writing" the old set stays, however many new files exist,
    // and with "renaming" the new set is completed, however many renames were done. `renamed` is
    // at most `written`.
    struct Case {
        const char* what;
        const char* phase;
        int renamed;   // slots whose new file already took the slot file's place
        int written;   // slots whose new file exists (renamed or not)
        uint32_t expected;
    };
    const Case cases[] = {
        {"cut while the new files were written", "writing", 0, 3, 0},
        {"cut after every new file was written", "writing", 0, 5, 0},
        {"cut between the renames", "renaming", 2, 5, 1},
        {"cut before the first rename", "renaming", 0, 5, 1},
        {"cut after the last rename", "renaming", 5, 5, 1},
    };
    for (const Case& c : cases) {
        fs::remove_all(profiles());
        fs::create_directories(profiles());
        writeSet(profiles(), 0);
        // For the case with renamed 2 and written 5, Default1 and Default2 get the new record in
        // their own files and 3 to 5 get it in files with the suffix, while the slot files 3 to 5
        // keep modeType 0. Recovery has to bring all five to 1.
        for (int n = 1; n <= c.written; ++n) {
            const fs::path slot = profiles() / ProfieController::slotFileName(n);
            writeSlot(n <= c.renamed ? slot : fs::path(slot.string() + ProfileFileSet::kNewSuffix), n, 1);
        }
        // The phase on a line of its own, then five file names, each ended by a zero byte. Adding
        // the zero as a char appends a real byte; as a string literal it would append nothing and
        // the names would run together.
        std::string journal = std::string(c.phase) + "\n";
        for (int n = 1; n <= 5; ++n)
            journal += ProfieController::slotFileName(n) + '\0';
        writeFile(profiles() / ProfileFileSet::kJournalName, journal);
        // Files of the same look that the save did not list are not its own.
        writeFile(profiles() / "Mine.pro.new", "the user's");

        // No save is called here: building the controller is what settles the interrupted one.
        // Both the loaded profiles and the files are checked, because a loader could pick the
        // right record and leave the folder unsettled.
        ProfieController controller(factory);
        for (int s = 0; s < 5; ++s)
            EXPECT_EQ(controller.profileArr()[s]->profileData().modeType, c.expected) << c.what << ": slot " << s;
        for (int n = 1; n <= 5; ++n) {
            const fs::path slot = profiles() / ProfieController::slotFileName(n);
            EXPECT_EQ(ProfileValue::initWithPath(slot)->profileData().modeType, c.expected) << c.what << ": " << n;
            EXPECT_FALSE(fs::exists(slot.string() + ProfileFileSet::kNewSuffix)) << c.what << ": " << n;
        }
        EXPECT_FALSE(fs::exists(profiles() / ProfileFileSet::kJournalName)) << c.what;
        EXPECT_EQ(readFile(profiles() / "Mine.pro.new"), "the user's") << c.what;
    }
}

// Folders beside the profile folder with the names earlier versions used
// while saving are the user's once the profile folder is there.
TEST_F(ProfileFolder, FoldersBesideTheProfileFolderStay)
{
    fs::create_directories(profiles());
    writeSet(profiles(), 0);
    for (const char* name : {"Profiles.old", "Profiles.saving"})
        writeFile(dataDir() / name / "notes.txt", name);
    ProfieController controller(factory);
    ASSERT_TRUE(controller.saveToSys());
    for (const char* name : {"Profiles.old", "Profiles.saving"})
        EXPECT_EQ(readFile(dataDir() / name / "notes.txt"), name);
}

// Runs `body` in a child process that file permissions apply to (root's
// rights dropped to nobody's) and returns the text it produced.
std::string withoutRootRights(const std::function<std::string()>& body)
{
    // Root passes permission checks, so the read-only cases would prove nothing in a test run as
    // root. Giving up the rights can't be undone, hence the child process. Its memory is a copy,
    // so nothing but the text sent through the pipe reaches the test, not even a failed EXPECT.
    int fds[2];
    if (::pipe(fds) != 0)
        return "<no pipe>";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // The user is changed last, because after setuid the process no longer has the right to
        // change its groups. If a step fails, the child leaves with 2 and `body` doesn't run with
        // root's rights.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        const std::string out = body();
        // _exit leaves without running the parent's exit handlers or flushing its copied output
        // buffers a second time. A short write ends in 3, so cut-off text isn't taken for the
        // answer.
        const ssize_t n = ::write(fds[1], out.data(), out.size());
        ::_exit(n == static_cast<ssize_t>(out.size()) ? 0 : 3);
    }
    ::close(fds[1]);
    std::string out;
    char buf[512];
    // read() reports the end only when no write end is open any more, so the parent must have
    // closed its own first. Draining the pipe before waitpid also keeps a child with a long text
    // from blocking on a full pipe for ever.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "<child failed>";
}

TEST_F(ProfileFolder, FolderThatCannotTakeASaveSaysWhyAndSavesNothing)
{
    struct Case {
        const char* what;
        std::function<void(const fs::path& data)> prepare;
        std::string expected;  // after "profiles not saved: "
    };
    const fs::path folder = profiles();
    // 0555 takes the write right from the owner as well, so the cases hold both when the test runs
    // as root and as an ordinary user, whose child keeps its identity. `expected` is compared in
    // full, path and system text included.
    const Case cases[] = {
        {"the data folder is read-only",
         [](const fs::path& data) { fs::permissions(data, fs::perms(0555)); },
         "cannot create the profile folder " + folder.string() + ": Permission denied"},
        {"Profiles is read-only",
         [](const fs::path& data) {
             fs::create_directories(data / "Profiles");
             fs::permissions(data / "Profiles", fs::perms(0555));
         },
         "cannot write into " + folder.string() + ": Permission denied"},
        {"Profiles is a file", [](const fs::path& data) { writeFile(data / "Profiles", "mine"); },
         folder.string() + " is not a folder"},
    };
    fs::permissions(root, fs::perms(0755));  // the child must reach the folders
    for (const Case& c : cases) {
        fs::remove_all(dataDir());
        fs::create_directories(dataDir());
        c.prepare(dataDir());
        // The controller is built inside the child, so loading runs with the reduced rights too. A
        // save that goes through sends "saved", which matches no expected text.
        const std::string told = withoutRootRights([this] {
            ProfieController controller(factory);
            std::string why;
            return controller.saveToSys(&why) ? std::string("saved") : why;
        });
        EXPECT_EQ(told, "profiles not saved: " + c.expected) << c.what;
        fs::permissions(dataDir(), fs::perms(0755));
    }
}

// Keeps the variables a test changes and puts them back.
class SavedEnvironment {
public:
    explicit SavedEnvironment(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // getenv's pointer may go stale at the next setenv, so the value is copied. nullopt
            // records a variable that was not set, which the destructor has to unset again: an
            // empty value is a different state.
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~SavedEnvironment()
    {
        for (const auto& [name, value] : m_saved)
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

void setOrUnset(const char* name, const char* value)
{
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
}

TEST(DataFolder, RelativeEnvironmentPathsAreIgnored)
{
    // A named object, so it lives to the end of the test and also restores the variables when an
    // ASSERT returns early.
    const SavedEnvironment saved{"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    const passwd* pw = ::getpwuid(::getuid());
    ASSERT_TRUE(pw && pw->pw_dir && pw->pw_dir[0] == '/');
    const fs::path account = pw->pw_dir;
    struct Case {
        const char* home;
        const char* xdg;  // XDG_DATA_HOME and XDG_CONFIG_HOME
        fs::path data;
        fs::path pointerFile;
    };
    // A relative path counts as not set and the next source is tried. With HOME=/h and XDG "rel/x"
    // the data go below /h/.local/share; with HOME "rel/home" too, below the account's home. An
    // absolute XDG path wins over HOME, as the first row shows.
    const Case cases[] = {
        {"/h", "/x", "/x/com.vexo.MorvikOption", "/x/com.vexo.MorvikOption.pointer"},
        {"/h", "rel/x", "/h/.local/share/com.vexo.MorvikOption", "/h/.config/com.vexo.MorvikOption.pointer"},
        {"rel/home", nullptr, account / ".local/share/com.vexo.MorvikOption",
         account / ".config/com.vexo.MorvikOption.pointer"},
        {"rel/home", "rel/x", account / ".local/share/com.vexo.MorvikOption",
         account / ".config/com.vexo.MorvikOption.pointer"},
        {nullptr, nullptr, account / ".local/share/com.vexo.MorvikOption",
         account / ".config/com.vexo.MorvikOption.pointer"},
    };
    for (const Case& c : cases) {
        setOrUnset("HOME", c.home);
        setOrUnset("XDG_DATA_HOME", c.xdg);
        setOrUnset("XDG_CONFIG_HOME", c.xdg);
        const std::string label = std::string(c.home ? c.home : "(no HOME)") + ", " + (c.xdg ? c.xdg : "(no XDG)");
        // Both functions have to read the environment afresh at each call; a result kept from the
        // first row would fail in the second.
        EXPECT_EQ(MorvikAction::dataFolderOfEnvironment(), c.data) << label;
        EXPECT_EQ(KRMouseAction::defaultStateFile(), c.pointerFile) << label;
    }
}

} // namespace
