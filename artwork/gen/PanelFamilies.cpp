#include "PanelFamilies.h"

namespace MorvikArt {

namespace {
constexpr PanelFamily kFamilies[] = {
    {"MainView.json", writeMainViewPictures},
    {"MacroView.json", writeMacroViewPictures},
    {"CreateMacro.json", writeCreateMacroPictures},
};
} // namespace

std::span<const PanelFamily> panelFamilies()
{
    return kFamilies;
}

} // namespace MorvikArt
