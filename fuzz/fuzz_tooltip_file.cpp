// The tooltip file: any bytes read, then looked up.
#include "FuzzHome.h"
#include "MorvikCatalogues/TooltipManager.h"

namespace {
std::filesystem::path g_home;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_home = FuzzHome::setUp();
    ::setenv("LANG", "de_DE.UTF-8", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto file = g_home / "Tooltip.xml";
    // Truncated for each input, so no tail of a longer earlier one remains; written before the
    // manager is given the path.
    FuzzHome::writeFile(file, data, size);
    TooltipManager tips(file);
    (void)tips.getTooltip("Apply");
    (void)tips.getTooltip(1, "tag");
    for (const auto& lan : tips.infoList())
        (void)tips.getBtnIdBy(lan, "Apply", "", 0);
    // The lookup runs again after a language switch, whether or not the input holds that language.
    tips.setLanByname("English");
    (void)tips.getTooltip("OK");
    return 0;
}
