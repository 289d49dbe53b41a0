// Names for screen readers of the panels' controls whose words are drawn
// in their pictures: the label the geometry file gives a control, a colour
// swatch's colour, else the name this file's table gives the control.
#pragma once

namespace MorvikArt { struct PanelGeometry; }
class QWidget;

namespace MorvikAccess {

// Names every control of `panel` whose object name is a control of `g`
// and that has no name of its own yet. A KRButton with a title or a
// tooltip keeps what those say unless the table names it.
void namePanelControls(QWidget* panel, const MorvikArt::PanelGeometry& g);

} // namespace MorvikAccess
