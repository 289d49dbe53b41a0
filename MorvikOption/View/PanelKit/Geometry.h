// A panel's geometry file at run time: the same file the picture generator
// drew the panel's pictures from (installed beside them), so every control
// lands on its picture.
#pragma once

#include "PanelGeometry.h"

namespace MorvikAction {

// The geometry of `panel` ("MainView" reads geometry/MainView.json), read
// once and kept. A missing or broken file is a broken installation: logged,
// and an empty geometry (no controls, no size) comes back.
const MorvikArt::PanelGeometry& panelGeometry(const QString& panel);

} // namespace MorvikAction
