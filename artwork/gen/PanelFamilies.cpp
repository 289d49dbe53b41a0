/*
 * Keeps the panel table in static storage and hands it out as a read-only view.
 */
#include "PanelFamilies.h"

namespace MorvikArt {

namespace {
constexpr PanelFamily kFamilies[] = {
    {"MainView.json", writeMainViewPictures},
    {"MacroView.json", writeMacroViewPictures},
    {"CreateMacro.json", writeCreateMacroPictures},
    {"SingleKeyView.json", writeSingleKeyViewPictures},
    {"TkeyView.json", writeTkeyViewPictures},
    {"RepeatCountView.json", writeRepeatCountViewPictures},
    {"LightOption.json", writeLightOptionPictures},
    {"Performance.json", writePerformancePictures},
};
} // namespace

std::span<const PanelFamily> panelFamilies()
{
    // The array lives for the whole run, so the span stays valid after the return.
    return kFamilies;
}

} // namespace MorvikArt
