// The generic half of every panel's pictures: read the panel's geometry
// file, draw one full-size picture per state at each scale, write them as
// "<base>_<State>.png" (and "@2x"). A panel family only supplies its
// drawing function; further pictures (icons, per-control pictures) go
// through writePicture so they get both scales too.
#pragma once

#include "ArtKit.h"
#include "PanelGeometry.h"

#include <QPainter>

#include <functional>
#include <initializer_list>

namespace MorvikArt {

// Draws the panel in `state` on a blank picture of the panel's size, in
// layout units, top-down (convert geometry rects with KRCoords::toQt).
using PanelPainter = std::function<void(QPainter& painter, const PanelGeometry& geometry, State state)>;

// Writes "<baseName>_<State>.png" for each of `states`.
bool writePanelStates(const PanelGeometry& geometry, const QString& outDir, const QString& baseName,
                      std::initializer_list<State> states, const PanelPainter& paint);

// Writes one picture `fileName` of `size`, drawn by `paint` at each scale.
bool writePicture(const QString& outDir, const QString& fileName, const QSize& size,
                  const std::function<void(QPainter& painter)>& paint);

// A panel family of the generator: the geometry file it reads and the
// function that draws from it.
struct PanelFamily {
    const char* geometryFile;  // e.g. "MainView.json"
    bool (*write)(const PanelGeometry& geometry, const QString& outDir);
};

// Reads each family's geometry file from `geometryDir` and runs it.
bool writePanelFamilies(const QString& geometryDir, const QString& outDir);

} // namespace MorvikArt
