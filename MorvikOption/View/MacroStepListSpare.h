// The macro editor's step list, made ahead.
//
// Qt's table view is the dearest part of the editor to make: the view with
// its two header views, then setModel, which connects the model by
// signature strings (about 45 connections). That is over a quarter of an
// open's own work. So the list, with its empty model, is made when the
// pointer comes onto the button that opens the editor, before the click,
// and the editor that opens takes it instead of making its own. Nothing is
// made at start: made then, the list and the code it runs cost the
// application a megabyte of memory that it may never need.
#pragma once

class QWidget;
class RigthMouseTBView;

namespace MorvikAction {

// From now on, the pointer entering `opener` has a list made once the
// event loop is idle, unless one is waiting already.
void prepareStepListWhenPointedAt(QWidget* opener);

// The waiting list, or one made now when there is none: parentless, hidden,
// its MacroStepModel set (and owned by the list), its columns and rows
// sized as the editor's geometry says. The caller gives it a parent.
RigthMouseTBView* takeStepList();

} // namespace MorvikAction
