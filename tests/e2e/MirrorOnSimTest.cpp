// Writing only what changed, against the virtual mouse: what Apply sends
// with a mirror of the mouse's memory (from the simulator's log), and that
// the mouse's memory after any sequence of writes is what writing
// everything would have left, whatever happened between the writes.
#include "KRDeviceRequester.h"
#include "MorvikCodecs/AreaCodecs.h"
#include "MorvikConstants/CommandReports.h"
#include "MorvikProfiles/DeviceLimits.h"
#include "MorvikTransport/DeviceMirror.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCodecs/MacroStream.h"
#include "MorvikConstants/MemoryMap.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikPrefs/SysPath.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikProfiles/ProfileValue.h"
#include "SimProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace MorvikAction;
using namespace SimTest;
namespace MM = Morvik::MemoryMap;

namespace {

// The profile memory: active profile, profile blocks, macros, names.
constexpr int kMemoryBytes = 0x4000;

std::vector<std::string> logLines(const std::string& socket)
{
    const Finished f = ctl(socket, {"log"});
    EXPECT_EQ(f.status, 0) << f.err;
    std::vector<std::string> lines;
    std::istringstream in(f.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

int countStarting(const std::vector<std::string>& lines, const std::string& prefix)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind(prefix, 0) == 0;
    }));
}

// The address of a write line ("SET de <lo> <value> <hi> ...").
uint16_t addressOf(const std::string& line)
{
    return static_cast<uint16_t>(std::stoi(line.substr(13, 2), nullptr, 16) << 8 | std::stoi(line.substr(7, 2), nullptr, 16));
}

std::string memory(const std::string& socket)
{
    const Finished f = ctl(socket, {"peek", "0", std::to_string(kMemoryBytes)});
    EXPECT_EQ(f.status, 0) << f.err;
    return f.out;
}

// The profile memory as bytes.
std::vector<uint8_t> memoryBytes(const std::string& socket)
{
    std::vector<uint8_t> bytes;
    std::istringstream in(memory(socket));
    for (std::string word; in >> word;)
        bytes.push_back(static_cast<uint8_t>(std::stoi(word, nullptr, 16)));
    EXPECT_EQ(bytes.size(), static_cast<size_t>(kMemoryBytes));
    return bytes;
}

// Macro `id` of the library with `steps` presses and releases of keys from
// `firstKey` on.
std::shared_ptr<MacroInfo> macroOf(int32_t id, int steps, int32_t firstKey)
{
    auto macro = std::make_shared<MacroInfo>();
    macro->macroId = id;
    macro->nameStr = "macro " + std::to_string(id);
    for (int k = 0; k < steps; ++k) {
        macro->keyInfoArr.push_back({firstKey + k % 10, 0, 0});
        macro->keyInfoArr.push_back({firstKey + k % 10, 1, 0});
    }
    return macro;
}

// A profile within what the mouse accepts: buttons on their usual mouse
// functions, DPI stage codes, lit zones. `variant` moves a few fields.
_Morvik_PROFILE profile(int variant)
{
    _Morvik_PROFILE p{};
    for (int b = 0; b < Morvik::kButtonCount; ++b) {
        p.btnInfo[b].FuncTableId = 1;
        p.btnInfo[b].KeyBit[0] = static_cast<uint32_t>(1 << (b % 5));
    }
    for (int s = 0; s < 4; ++s)
        p.xSensArr[s] = p.ySensArr[s] = static_cast<uint32_t>(4 + s + variant);
    for (int z = 0; z < 4; ++z) {
        p.islightOnArr[z] = 1;
        p.lightColorIndexArr[z] = static_cast<uint32_t>((z + variant) % 7);
    }
    p.poRate = static_cast<uint32_t>(variant % 4);
    p.currSelectDPI = 1;
    return p;
}

// Button 4 plays macro 7.
_Morvik_PROFILE withMacro(_Morvik_PROFILE p)
{
    _BTN_INFO& b = p.btnInfo[4];
    b.FuncTableId = Morvik::kTableMacro;
    b.MacroID = 7;
    b.KeyBit[0] = 1;
    b.KeyBit[1] = 1;
    return p;
}

// Macro 7 with `steps` key presses and releases; `changedKey` replaces the
// key of one step in the middle.
void setMacro(int steps, int changedKey = -1)
{
    auto macro = std::make_shared<MacroInfo>();
    macro->macroId = 7;
    macro->nameStr = "seven";
    for (int k = 0; k < steps; ++k) {
        const int32_t key = (k == steps / 2 && changedKey >= 0) ? changedKey : k % 20;
        macro->keyInfoArr.push_back({key, 0, 0});
        macro->keyInfoArr.push_back({key, 1, 0});
    }
    macroListArrs() = {macro};
}

class MirrorOnSim : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new TempDir();
        socket = dir->file("mouse.sock");
        sim = new SimServerProcess(socket, dir->file("memory.bin"));
        ASSERT_TRUE(sim->start()) << sim->stderrText();
        ::setenv("MORVIK_DEVICE", ("sim:" + socket).c_str(), 1);
        startListenDev();
        ASSERT_TRUE(checkListenDev());
    }
    static void TearDownTestSuite()
    {
        sysDeviceReq = nullptr;
        delete sim;
        delete dir;
    }
    void SetUp() override
    {
        ::unsetenv("MORVIK_NO_MIRROR");
        setMacro(10);
    }
    void TearDown() override { macroListArrs().clear(); }

    // Apply of `p` on `slot`, as the application runs it.
    static SyncResult apply(const _Morvik_PROFILE& p, int slot = 1)
    {
        ProfieController::getShareProCon().setCurrFWProfileIndex(slot);
        selProfile() = p;
        return applyFWData();
    }
    static SyncResult applyEverything(const _Morvik_PROFILE& p, int slot = 1)
    {
        ::setenv("MORVIK_NO_MIRROR", "1", 1);
        const SyncResult result = apply(p, slot);
        ::unsetenv("MORVIK_NO_MIRROR");
        return result;
    }
    static void clearLog() { ASSERT_EQ(ctl(socket, {"log", "--clear"}).status, 0); }

    // Unplugs and plugs the mouse and waits until this process has taken in
    // the new arrival.
    static void replug()
    {
        const auto before = sysDeviceReq.load()->currDevDic();
        ASSERT_TRUE(before.has_value());
        ASSERT_EQ(ctl(socket, {"unplug"}).status, 0);
        ASSERT_EQ(ctl(socket, {"plug"}).status, 0);
        QElapsedTimer guard;
        guard.start();
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            const auto now = sysDeviceReq.load()->currDevDic();
            if (now && now->service != before->service)
                return;
            ASSERT_LT(guard.elapsed(), kGuardMs) << "the new arrival never came";
        }
    }

    static inline TempDir* dir = nullptr;
    static inline SimServerProcess* sim = nullptr;
    static inline std::string socket;
};

} // namespace

TEST_F(MirrorOnSim, OneChangedButtonSendsItsByteAndOneTakeOver)
{
    const _Morvik_PROFILE before = profile(0);
    ASSERT_TRUE(apply(before).ok());
    _Morvik_PROFILE after = before;
    after.btnInfo[2].KeyBit[0] = 16;
    clearLog();
    ASSERT_TRUE(apply(after).ok());
    const auto lines = logLines(socket);
    // The changed parameter byte, the take-over, and the read-back of the
    // settings byte (slot 2's, at 0x140), which the mouse's own buttons
    // change: three commands, one answer.
    ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], writeLine(MM::kParams.at(1, 2, 0), 16));
    EXPECT_EQ(lines[1], "SET c4 00 00 00 00 00 00 00");
    EXPECT_EQ(lines[2], "SET df 40 00 01 00 00 00 00");
    EXPECT_EQ(lines[3].rfind("GET df ", 0), 0u) << lines[3];
    EXPECT_LE(countStarting(lines, "SET "), 3);
}

TEST_F(MirrorOnSim, ARepeatedApplyWritesNothing)
{
    const _Morvik_PROFILE p = withMacro(profile(1));
    ASSERT_TRUE(apply(p).ok());
    clearLog();
    ASSERT_TRUE(apply(p).ok());
    const auto lines = logLines(socket);
    EXPECT_EQ(countStarting(lines, "SET de"), 0);
    EXPECT_EQ(countStarting(lines, "SET c4"), 0);
}

TEST_F(MirrorOnSim, AChangedMacroSendsItsHeaderAndTheBytesThatDiffer)
{
    const _Morvik_PROFILE p = withMacro(profile(2));
    setMacro(40);
    ASSERT_TRUE(apply(p).ok());
    setMacro(40, 30);  // one key of one step
    clearLog();
    ASSERT_TRUE(apply(p).ok());
    const auto lines = logLines(socket);
    std::vector<std::string> writes;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(writes),
                 [](const std::string& l) { return l.rfind("SET de", 0) == 0; });
    // The header's four bytes in order, then the press and the release of
    // the changed step.
    ASSERT_EQ(writes.size(), 6u) << ::testing::PrintToString(lines);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(addressOf(writes[k]), MM::kMacroHeader.at(1, 4, k)) << writes[k];
    EXPECT_LT(addressOf(writes[4]), addressOf(writes[5]));
    for (int k = 4; k < 6; ++k) {
        EXPECT_GE(addressOf(writes[k]), MM::kMacroData.at(1, 4, 0)) << writes[k];
        EXPECT_LE(addressOf(writes[k]), MM::kMacroData.at(1, 4, 255)) << writes[k];
    }
    // One take-over, for the buttons' area, after the macro.
    EXPECT_EQ(countStarting(lines, "SET c4 00"), 1);
    const auto takeOver = std::find(lines.begin(), lines.end(), "SET c4 00 00 00 00 00 00 00");
    ASSERT_NE(takeOver, lines.end());
    EXPECT_GT(takeOver - std::find(lines.begin(), lines.end(), writes[5]), 0);
}

// A writer that ends between sending a byte and noting it must leave no
// claim about that byte; one that ends before its take-over leaves the
// take-over owed to the next procedure, even one that writes nothing.
TEST_F(MirrorOnSim, AnUnfinishedWriteLeavesNoClaimAndATakeOverOwed)
{
    const _Morvik_PROFILE p = profile(0);
    ASSERT_TRUE(apply(p).ok());
    const auto place = Mirror::placeFor(sysDeviceReq.load());
    ASSERT_TRUE(place.has_value());
    const uint16_t button = MM::kParams.at(1, 2, 0);
    ASSERT_TRUE(Mirror::known(*place, button).has_value());
    ASSERT_FALSE(Mirror::takeOverOwed(*place));

    // Under way: the byte is not claimed, a take-over is owed.
    Mirror::beginWrite(*place, button);
    EXPECT_FALSE(Mirror::known(*place, button).has_value());
    EXPECT_TRUE(Mirror::takeOverOwed(*place));
    Mirror::record(*place, button, p.btnInfo[2].KeyBit[0]);

    // morvikctl poke writes without a take-over; the Apply after it has
    // nothing to write but still sends the take-over, and only once.
    const std::string poked = std::to_string(p.btnInfo[2].KeyBit[0]);
    ASSERT_EQ(ctl(socket, {"log", "--clear"}).status, 0);
    const std::string command =
        std::string(MORVIK_CTL_PATH) + " poke " + std::to_string(button) + " " + poked + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(Mirror::takeOverOwed(*place));
    ASSERT_TRUE(apply(p).ok());
    EXPECT_EQ(countStarting(logLines(socket), "SET c4 00"), 1) << ::testing::PrintToString(logLines(socket));
    EXPECT_FALSE(Mirror::takeOverOwed(*place));
    clearLog();
    ASSERT_TRUE(apply(p).ok());
    EXPECT_EQ(countStarting(logLines(socket), "SET c4 00"), 0);
}

TEST_F(MirrorOnSim, WithoutTheMirrorEverythingIsWritten)
{
    const _Morvik_PROFILE p = profile(3);
    ASSERT_TRUE(apply(p).ok());
    clearLog();
    ASSERT_TRUE(applyEverything(p).ok());
    const auto lines = logLines(socket);
    // 9 button slots of 5 bytes less the unused one, 4 zones, 9 settings.
    EXPECT_EQ(countStarting(lines, "SET de"), 8 * 5 + 4 + 9);
    EXPECT_EQ(countStarting(lines, "SET c4 00"), 3);
}

// A simulator started again on the same socket with fresh memory is
// another mouse, whatever inode its socket file gets: nothing the mirror
// of the one before claims is believed, the whole profile is written.
TEST_F(MirrorOnSim, ARestartedSimulatorWithFreshMemoryGetsEverything)
{
    const _Morvik_PROFILE p = profile(3);
    ASSERT_TRUE(apply(p).ok());
    const auto waitFor = [](bool present) {
        QElapsedTimer guard;
        guard.start();
        while (checkListenDev() != present) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            ASSERT_LT(guard.elapsed(), kGuardMs) << (present ? "the mouse never came back" : "the mouse never left");
        }
    };
    EXPECT_EQ(sim->stop(SIGTERM), 0);
    delete sim;
    sim = nullptr;
    waitFor(false);
    std::filesystem::remove(dir->file("memory.bin"));
    sim = new SimServerProcess(socket, dir->file("memory.bin"));
    ASSERT_TRUE(sim->start()) << sim->stderrText();
    waitFor(true);
    ASSERT_TRUE(apply(p).ok());
    const auto lines = logLines(socket);
    EXPECT_EQ(countStarting(lines, "SET de"), 8 * 5 + 4 + 9) << ::testing::PrintToString(lines);
    EXPECT_EQ(countStarting(lines, "SET c4 00"), 3);
}

// After each sequence the memory must be what writing the last profile
// whole leaves: a byte skipped on a wrong belief shows up as a difference.
TEST_F(MirrorOnSim, TheMemoryIsWhatAFullWriteLeavesAfterAnySequence)
{
    const _Morvik_PROFILE a = withMacro(profile(4));
    const _Morvik_PROFILE b = profile(5);
    const uint16_t button = MM::kParams.at(1, 3, 0);
    const std::string ctlPath = MORVIK_CTL_PATH;
    const auto poke = [](uint16_t addr, int value) {
        std::ostringstream v;
        v << std::hex << value;
        ASSERT_EQ(ctl(socket, {"poke", std::to_string(addr), v.str()}).status, 0);
    };
    struct Case {
        const char* what;
        std::function<void()> between;  // after writing `a`, before writing `a` again
    };
    const Case cases[] = {
        {"another profile between", [&] { ASSERT_TRUE(apply(b).ok()); }},
        {"the mouse changed while unplugged",
         [&] {
             replug();
             poke(button, 0x77);  // as another computer would have left it
         }},
        {"a reset",
         [&] {
             resetDev();
             poke(button, 0x00);  // the firmware's defaults come back
         }},
        {"a write that failed",
         [&] {
             ASSERT_TRUE(apply(b).ok());
             ASSERT_EQ(ctl(socket, {"fail", "1"}).status, 0);
             EXPECT_FALSE(apply(a).ok());  // its first changed byte is not written
         }},
        {"a write by a second program",
         [&] {
             const std::string command = ctlPath + " poke " + std::to_string(button) + " 0x55 >/dev/null";
             ASSERT_EQ(std::system(command.c_str()), 0);
         }},
        {"the mouse's own buttons",
         [&] {
             setProfileToDevice(1);
             ASSERT_EQ(ctl(socket, {"press", "dpi-up"}).status, 0);
             ASSERT_EQ(ctl(socket, {"press", "rate"}).status, 0);
         }},
        {"a changed macro", [&] { setMacro(12, 40); ASSERT_TRUE(apply(a).ok()); setMacro(10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(apply(a).ok());
        c.between();
        ASSERT_TRUE(apply(a).ok());
        const std::string written = memory(socket);
        ASSERT_TRUE(applyEverything(a).ok());
        EXPECT_EQ(written, memory(socket));
    }
}

// What a whole write of `p` into `slot` leaves in the mouse: every byte of
// its buttons with their macros (from the library of this process), lights
// and settings.
MM::AddrBytes imageOf(const _Morvik_PROFILE& p, int slot)
{
    const _Morvik_PROFILE record = Morvik::Limits::clampToDevice(p);
    MM::AddrBytes image;
    const auto add = [&image](const MM::AddrBytes& bytes) { image.insert(image.end(), bytes.begin(), bytes.end()); };
    for (int b = 0; b < Morvik::kButtonCount; ++b) {
        add(MM::encodeButton(slot, b, record.btnInfo[b]));
        if (record.btnInfo[b].FuncTableId == Morvik::kTableMacro)
            add(MM::encodeMacro(slot, b, record.btnInfo[b], *getMacroById(static_cast<int32_t>(record.btnInfo[b].MacroID)),
                                macroCommandLookup()));
    }
    add(MM::encodeLights(record, slot));
    add(MM::encodeSettings(record, slot));
    return image;
}

bool holds(const std::vector<uint8_t>& memory, const MM::AddrBytes& image)
{
    return std::all_of(image.begin(), image.end(), [&](const auto& byte) {
        const auto& [addr, value] = byte;
        return memory.at(addr) == value;
    });
}

// Two programs that apply the same slot at once, each from its own data
// folder, must not interleave: afterwards the slot holds one of the two
// profiles whole (not one's button codes with the other's macro header and
// data), and each program's exit status says what became of its write.
TEST_F(MirrorOnSim, TwoWritersOfOneSlotLeaveOneOfTheirProfilesWhole)
{
    constexpr int kSlot = 1;
    // Both folders share the library: macro 7 long, macro 9 short, which
    // button 4 plays in one profile and the other (and macro 8 in the
    // profile each round starts from).
    macroListArrs() = {macroOf(7, 100, 0), macroOf(9, 12, 10), macroOf(8, 100, 20)};
    ASSERT_TRUE(saveMenuList());
    _Morvik_PROFILE a = withMacro(profile(1));
    _Morvik_PROFILE b = withMacro(profile(4));
    b.btnInfo[4].MacroID = 9;
    b.btnInfo[4].KeyBit[1] = 3;
    // Every button on another function: whatever one writes between the
    // other's bytes shows.
    for (int k = 0; k < Morvik::kButtonCount; ++k)
        if (k != 4)
            b.btnInfo[k].KeyBit[0] = static_cast<uint32_t>(1 << ((k + 2) % 5));
    struct Writer {
        const char* name;
        _Morvik_PROFILE profile;
        std::string folder;
        MM::AddrBytes image;
        int status = -1;
        std::string err;
    };
    Writer writers[] = {{"a", a, dir->file("data-a"), imageOf(a, kSlot), -1, {}},
                        {"b", b, dir->file("data-b"), imageOf(b, kSlot), -1, {}}};
    ASSERT_NE(writers[0].image, writers[1].image);
    for (const Writer& w : writers) {
        const std::filesystem::path data = std::filesystem::path(w.folder) / kAppIdentifier;
        std::filesystem::create_directories(data / "Profiles");
        std::filesystem::copy_file(sysPath() / kMenuFileName, data / kMenuFileName,
                                   std::filesystem::copy_options::overwrite_existing);
        for (int n = 1; n <= Morvik::kProfileCount; ++n) {
            ProfileValue value;
            value.setProfileId(n - 1);
            value.setProfileData(w.profile);
            ASSERT_TRUE(value.saveToPath(data / "Profiles" / ProfieController::slotFileName(n)));
        }
    }

    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A third profile first, so that both have most of the slot to write.
        _Morvik_PROFILE start = withMacro(profile(6));
        start.btnInfo[4].MacroID = 8;
        ASSERT_TRUE(apply(start, kSlot).ok());
        clearLog();
        // Slow transfers, so that the second program starts while the first
        // is writing (a whole write still well within the lock's wait).
        ASSERT_EQ(ctl(socket, {"delay", "4"}).status, 0);
        std::vector<std::thread> running;
        for (Writer& w : writers) {
            // The second starts once the first is writing: the one with the
            // long macro first, so that the other, left alone, would overtake
            // it there and finish the slot's other areas before it.
            if (!running.empty()) {
                QElapsedTimer guard;
                guard.start();
                while (countStarting(logLines(socket), "SET de") == 0)
                    ASSERT_LT(guard.elapsed(), kGuardMs) << "the first writer never wrote";
            }
            running.emplace_back([&w] {
                const std::string errFile = w.folder + ".err";
                const std::string command = "env XDG_DATA_HOME='" + w.folder + "' " + MORVIK_CTL_PATH
                                            + " apply --slot " + std::to_string(kSlot) + " >/dev/null 2>'" + errFile
                                            + "'";
                const int raw = std::system(command.c_str());
                w.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
                std::ifstream in(errFile);
                w.err.assign(std::istreambuf_iterator<char>(in), {});
            });
        }
        for (std::thread& t : running)
            t.join();
        ASSERT_EQ(ctl(socket, {"delay", "0"}).status, 0);
        const std::vector<uint8_t> now = memoryBytes(socket);
        const bool holdsA = holds(now, writers[0].image);
        const bool holdsB = holds(now, writers[1].image);
        EXPECT_TRUE(holdsA || holdsB) << "the slot holds neither profile whole";
        for (const Writer& w : writers) {
            // A writer that did not get the mouse says so; nothing else fails.
            if (w.status != 0) {
                EXPECT_EQ(w.status, 1) << w.name << ": " << w.err;
                EXPECT_NE(w.err.find(kMouseBusyText), std::string::npos) << w.name << ": " << w.err;
            }
        }
        ASSERT_TRUE(writers[0].status == 0 || writers[1].status == 0) << writers[0].err << writers[1].err;
        // The one that was refused left the other's profile.
        if (writers[0].status != 0) {
            EXPECT_TRUE(holdsB);
        }
        if (writers[1].status != 0) {
            EXPECT_TRUE(holdsA);
        }
    }
}

int main(int argc, char** argv)
{
    const std::string home = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/morvik-mirrorsim-"
                             + std::to_string(::getpid());
    ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    ::setenv("MORVIK_TIME_SCALE", "0", 1);
    ::setenv("MORVIK_RESOURCES", MORVIK_TEST_RESOURCES, 1);
    std::filesystem::create_directories(home);
    QCoreApplication app(argc, argv);  // the requester hears arrivals on this loop
    MorvikAction::initMenuList();
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    std::filesystem::remove_all(home);
    return rc;
}
