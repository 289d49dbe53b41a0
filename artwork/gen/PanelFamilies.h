// The panels the generator draws, one line each: the geometry file and the
// drawing function of the panel (in <Panel>Art.cpp). A new panel adds its
// JSON file, its drawing function and one line to the table in
// PanelFamilies.cpp.
#pragma once

#include "PanelArt.h"

#include <span>

namespace MorvikArt {

bool writeMainViewPictures(const PanelGeometry& geometry, const QString& outDir);
bool writeMacroViewPictures(const PanelGeometry& geometry, const QString& outDir);
bool writeCreateMacroPictures(const PanelGeometry& geometry, const QString& outDir);
bool writeSingleKeyViewPictures(const PanelGeometry& geometry, const QString& outDir);
bool writeTkeyViewPictures(const PanelGeometry& geometry, const QString& outDir);
bool writeRepeatCountViewPictures(const PanelGeometry& geometry, const QString& outDir);
bool writeLightOptionPictures(const PanelGeometry& geometry, const QString& outDir);
bool writePerformancePictures(const PanelGeometry& geometry, const QString& outDir);

std::span<const PanelFamily> panelFamilies();

} // namespace MorvikArt
