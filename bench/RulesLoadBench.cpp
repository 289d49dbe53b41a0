// Reading the focus rules from the preferences file, as the daemon does at
// start and whenever the file changes: the whole FocusRules::load (file
// read, property-list parse, checks) for a file of N rules with names of
// of a few letters. The cap on the number of rules
// (kFocusMaxRules) is chosen so that a full file loads in a few
// milliseconds; the larger counts show how the cost grows beyond it (the
// reader keeps only the first kFocusMaxRules of them). Short names and no
// indentation, so that 9,500 rules fit in the file size the reader takes.
#include "MorvikPrefs/AppPreferences.h"
#include "MorvikPrefs/FocusRules.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A preferences file of `count` rules, written as the reader sees it (the
// writer refuses files past the reader's limits, so it is written here by
// hand).
std::string preferencesText(int64_t count)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                       "<key>FocusRules</key>\n<array>\n";
    for (int64_t i = 0; i < count; ++i)
        text += "<dict><key>Application</key><string>app." + std::to_string(i)
                + "</string><key>Slot</key><integer>" + std::to_string(i % 5 + 1) + "</integer></dict>\n";
    text += "</array>\n</dict>\n</plist>\n";
    return text;
}

void BM_FocusRulesLoad(benchmark::State& state)
{
    char dir[] = "/tmp/morvik-rules-XXXXXX";
    if (!::mkdtemp(dir)) {
        state.SkipWithError("mkdtemp");
        return;
    }
    const std::filesystem::path path = std::filesystem::path(dir) / "prefs.plist";
    const std::string text = preferencesText(state.range(0));
    std::ofstream(path, std::ios::binary) << text;
    const MorvikAction::AppPreferences prefs(path);
    size_t kept = 0;
    for (auto _ : state) {
        const MorvikAction::FocusRules rules = MorvikAction::FocusRules::load(prefs);
        kept = rules.rules().size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["rules_kept"] = static_cast<double>(kept);
    state.counters["file_bytes"] = static_cast<double>(text.size());
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_FocusRulesLoad)->ArgName("rules")->Arg(100)->Arg(1000)->Arg(2000)->Arg(4096)->Arg(9500)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
