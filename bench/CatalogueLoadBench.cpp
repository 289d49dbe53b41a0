// Start-up cost of the catalogues: the shipped Tooltip.xml (15 languages)
// and MenuInfo.xml with a full macro library (100 macros of 40 steps),
// loaded the way the main view loads them: tooltips first, then the menu
// file with its titles localised.
#include "KRAction.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikRuntime/Resources.h"
#include "MorvikPrefs/SysPath.h"
#include "MorvikCatalogues/TooltipManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

// A data folder holding the shipped files, the menu file with a full library.
class FullLibraryHome {
public:
    FullLibraryHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvik-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_root = pattern;
        ::setenv("XDG_DATA_HOME", pattern.c_str(), 1);
        ::setenv("LANG", "de_DE.UTF-8", 1);
        MorvikAction::getSysPath();

        auto menu = KRAction::loadXmlFromPath(MorvikAction::resourcePath("MenuInfo.xml"));
        if (!menu)
            std::abort();
        pugi::xml_node library = menu->document_element().child("MacroList");
        for (int m = 1; m <= 100; ++m) {
            MacroInfo macro;
            macro.nameStr = "Macro " + std::to_string(m);
            macro.macroId = m;
            for (int s = 0; s < 40; ++s)
                macro.keyInfoArr.push_back({s % 2 ? 0x101 : 12, s % 3, s % 5 ? 0 : 100});
            MorvikAction::addElementByNode(macro, library);
        }
        std::ostringstream out;
        menu->save(out, "  ");
        if (!KRAction::writeFileAtomically(MorvikAction::sysPath() / "MenuInfo.xml", out.str())
            || !KRAction::checkAddCopyFileFromResourceWithPath(MorvikAction::sysPath(), "Tooltip.xml",
                                                               MorvikAction::resourceDir()))
            std::abort();
    }
    ~FullLibraryHome() { std::filesystem::remove_all(m_root); }

private:
    std::filesystem::path m_root;
};

void BM_LoadTooltipsAndMenuWithFullLibrary(benchmark::State& state)
{
    static FullLibraryHome home;
    for (auto _ : state) {
        TooltipManager tips;
        setSysTooltip(&tips);
        MorvikAction::initMenuList();
        MorvikAction::refreshMenuList();
        if (MorvikAction::macroListArrs().size() != 100 || !MorvikAction::getSingleById(1))
            state.SkipWithError("catalogue not loaded");
        setSysTooltip(nullptr);
    }
}
BENCHMARK(BM_LoadTooltipsAndMenuWithFullLibrary)->Unit(benchmark::kMillisecond);

} // namespace
