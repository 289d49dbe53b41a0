// The key function dialogs: single key, T Key and the repeat count. Plain
// sub-windows: a body with its title and the controls of the geometry file.
#include "PanelFamilies.h"
#include "SubPanelArt.h"

namespace MorvikArt {

bool writeSingleKeyViewPictures(const PanelGeometry& geometry, const QString& outDir)
{
    return writePanelStates(geometry, outDir, QStringLiteral("SingleKeyView"),
                            {State::Normal, State::Over, State::Down}, paintSubPanel);
}

bool writeTkeyViewPictures(const PanelGeometry& geometry, const QString& outDir)
{
    // Active: the chosen play mode.
    return writePanelStates(geometry, outDir, QStringLiteral("TKeyView"),
                            {State::Normal, State::Over, State::Down, State::Active}, paintSubPanel);
}

bool writeRepeatCountViewPictures(const PanelGeometry& geometry, const QString& outDir)
{
    return writePanelStates(geometry, outDir, QStringLiteral("RepeatCountView"),
                            {State::Normal, State::Over, State::Down}, paintSubPanel);
}

} // namespace MorvikArt
