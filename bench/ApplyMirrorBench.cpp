// Apply on the virtual mouse at the firmware's real pacing, with the mirror
// of the mouse's memory and without it (MORVIK_NO_MIRROR): one changed
// button, nothing changed, one changed step of a 200-byte macro. Counts
// the commands (SET reports) and answers (GET reports) in the simulator's
// log, and the seconds each Apply takes.
//
//   MORVIK_TIME_SCALE=1 build/bench/bench_apply_mirror
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikProfiles/ProfieController.h"
#include "SimProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

using namespace MorvikAction;

namespace {

std::string gSocket;

struct Counts {
    int commands = 0;
    int answers = 0;
};

Counts countLog()
{
    const SimTest::Finished f = SimTest::ctl(gSocket, {"log"});
    Counts counts;
    std::istringstream in(f.out);
    for (std::string line; std::getline(in, line);) {
        counts.commands += line.rfind("SET ", 0) == 0;
        counts.answers += line.rfind("GET ", 0) == 0;
    }
    return counts;
}

// Button 5 plays macro 7 when `macro` is set.
_Morvik_PROFILE baseProfile(bool macro)
{
    _Morvik_PROFILE p{};
    for (int b = 0; b < Morvik::kButtonCount; ++b) {
        p.btnInfo[b].FuncTableId = 1;
        p.btnInfo[b].KeyBit[0] = static_cast<uint32_t>(1 << (b % 5));
    }
    for (int s = 0; s < 4; ++s)
        p.xSensArr[s] = p.ySensArr[s] = static_cast<uint32_t>(4 + s);
    for (int z = 0; z < 4; ++z)
        p.islightOnArr[z] = 1;
    p.currSelectDPI = 1;
    if (!macro)
        return p;
    _BTN_INFO& macroButton = p.btnInfo[4];
    macroButton.FuncTableId = Morvik::kTableMacro;
    macroButton.MacroID = 7;
    macroButton.KeyBit[0] = 1;
    macroButton.KeyBit[1] = 1;
    return p;
}

// Macro 7: 100 key presses and releases, 200 bytes in the mouse; `key`
// is the key of the step in the middle.
void setMacro(int32_t key)
{
    auto macro = std::make_shared<MacroInfo>();
    macro->macroId = 7;
    macro->nameStr = "seven";
    for (int32_t k = 0; k < 100; ++k) {
        const int32_t code = k == 50 ? key : k % 20;
        macro->keyInfoArr.push_back({code, 0, 0});
        macro->keyInfoArr.push_back({code, 1, 0});
    }
    macroListArrs() = {macro};
}

void apply(const _Morvik_PROFILE& p)
{
    ProfieController::getShareProCon().setCurrFWProfileIndex(1);
    selProfile() = p;
    applyFWData();
}

enum Change { OneButton, Nothing, OneMacroStep };

// Writes the base profile, makes the change, and measures the Apply that
// sends it; range(0) is the change, range(1) whether the mirror is used.
void BM_Apply(benchmark::State& state)
{
    const auto change = static_cast<Change>(state.range(0));
    const bool mirror = state.range(1) != 0;
    for (auto _ : state) {
        ::unsetenv("MORVIK_NO_MIRROR");
        setMacro(0);
        _Morvik_PROFILE p = baseProfile(change == OneMacroStep);
        apply(p);  // the mirror now knows the slot, when it is used
        if (!mirror)
            ::setenv("MORVIK_NO_MIRROR", "1", 1);
        if (change == OneButton)
            p.btnInfo[2].KeyBit[0] = 16;
        if (change == OneMacroStep)
            setMacro(30);
        SimTest::ctl(gSocket, {"log", "--clear"});
        const auto start = std::chrono::steady_clock::now();
        apply(p);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        const Counts counts = countLog();
        state.counters["commands"] = counts.commands;
        state.counters["answers"] = counts.answers;
        state.counters["seconds"] = took.count();
    }
    ::unsetenv("MORVIK_NO_MIRROR");
    state.SetLabel(std::string(change == OneButton ? "one button" : change == Nothing ? "nothing changed" : "one macro step")
                   + (mirror ? ", mirror" : ", everything written"));
}
BENCHMARK(BM_Apply)
    ->ArgsProduct({{OneButton, Nothing, OneMacroStep}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const std::string home = std::filesystem::temp_directory_path() / ("morvik-applybench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    ::setenv("MORVIK_TIME_SCALE", "1", 0);  // real pacing unless told otherwise
    ::setenv("MORVIK_RESOURCES", MORVIK_BENCH_RESOURCES, 1);
    gSocket = home + "/mouse.sock";
    int rc = 1;
    {
        SimTest::SimServerProcess sim(gSocket, home + "/memory.bin");
        if (!sim.start()) {
            std::fprintf(stderr, "the virtual mouse did not start: %s\n", sim.stderrText().c_str());
        } else {
            ::setenv("MORVIK_DEVICE", ("sim:" + gSocket).c_str(), 1);
            startListenDev();
            if (!checkListenDev()) {
                std::fprintf(stderr, "the virtual mouse is not listed\n");
            } else {
                initMenuList();
                benchmark::Initialize(&argc, argv);
                benchmark::RunSpecifiedBenchmarks();
                benchmark::Shutdown();
                rc = 0;
            }
            sysDeviceReq = nullptr;
        }
    }
    std::filesystem::remove_all(home);
    return rc;
}
