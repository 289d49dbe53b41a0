// Drawing pieces of the sub-windows (key dialogs, lighting, performance):
// the body with its header band and title, and one drawing per control
// style of their geometry files ("primary", "secondary", "dropdown",
// "radio", "toggle", "check", "field", "slider", "bar"). Every state picture
// is the body with the controls redrawn in that state.
#pragma once

#include "PanelArt.h"

#include <QJsonObject>

namespace MorvikArt {

// Top-down rectangle of a bottom-up one of the panel.
QRectF subQtRect(const PanelGeometry& g, const QRectF& bottomUp);
QRectF subJsonRect(const QJsonValue& value);

// The body: panel fill, header band of "headerHeight" with "title", the
// accent rule, the outline, and the "texts" of the geometry file.
void drawSubPanelBody(QPainter& p, const PanelGeometry& g);

// Draws control `c` in `state` when its style is one of the above;
// anything else is left to the panel's own painter.
void drawSubPanelControl(QPainter& p, const PanelGeometry& g, const PanelControl& c, State state);

// Body and every control: the whole state picture of a plain sub-window.
void paintSubPanel(QPainter& p, const PanelGeometry& g, State state);

} // namespace MorvikArt
