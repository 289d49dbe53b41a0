// How the main window hosts the panels it opens, and how a panel hands its
// result back. Every sub-window is a borderless KRNoTitleWindow holding one
// panel, opened at the host window's position, centred on the screen and
// draggable by a band at its top.
//
// Application-modal panels (lighting, performance): runModalPanel() raises
// the host's busy counter, runs the window's modal loop until the panel
// ends it with endPanelWindow(panel, code) or the window is closed (code 0),
// lowers the counter, destroys the window, brings the host window back to
// the front and returns the code. The panel has done its work (written the
// mouse, stored the profile) before it ends the loop.
//
// Modal-session panels (macro editor, T Key, single key): openSessionPanel()
// raises the busy counter, shows the window over the host and returns at
// once; the host keeps its events but ignores them while busy. The panel
// ends the session with endPanelWindow(panel, code), which closes its
// window; closing it from the window manager takes the same path. On the
// window's willClose the host's `onClosed` runs once, with the panel still
// alive, so it reads the result through the panel's own accessors
// (ButtonDialogPanel, MacroEditorPanel below); then the counter is lowered,
// the host window comes back to the front, and the window is deleted later.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"
#include "KRNoTitleWindow.h"
#include "LumoImageView.h"

#include <QPointer>
#include <QSize>

#include <cstdint>
#include <functional>
#include <vector>

// What hosts sub-windows: the main window's panel and its busy counter.
class PanelHost {
public:
    virtual ~PanelHost() = default;
    // The window the sub-windows open over.
    virtual QWidget* hostWindow() = 0;
    // The busy counter (`isModalSeron`): + 1, and − 1 but never below 0.
    virtual void raiseBusy() = 0;
    virtual void lowerBusy() = 0;
};

// Result of the single-key and T Key dialogs: a copy of the button's record,
// handed over when the dialog opens and changed only when the user confirms.
class ButtonDialogPanel {
public:
    virtual ~ButtonDialogPanel() = default;
    virtual void setTmpBtnInfo(const _BTN_INFO& info) = 0;
    virtual const _BTN_INFO& tmpBtnInfo() const = 0;
};

// Result of the macro editor: the identifiers of the macros whose steps or
// existence changed in the library file during the session (stored with OK
// or Apply, or deleted), so that the host can tell whether a button of the
// working copy plays one of them.
class MacroEditorPanel {
public:
    virtual ~MacroEditorPanel() = default;
    virtual std::vector<int32_t> changedMacroIds() const = 0;
};

namespace MorvikAction {

struct SubWindowFrame {
    QSize size;      // the panel's size
    int dragHeight;  // the draggable band at its top
    const char* title = nullptr;  // what the window is, for the task bar
};

// Makes the window and the panel in it (not shown yet).
KRNoTitleWindow* makeSubWindow(QWidget* host, const SubWindowFrame& frame,
                               const std::function<LumoImageView*(const QRect& panelFrame)>& makePanel);

// Runs `makePanel`'s panel application-modally; returns its end code.
int runModalPanel(PanelHost& host, const SubWindowFrame& frame,
                  const std::function<LumoImageView*(const QRect& panelFrame)>& makePanel);

// Opens `makePanel`'s panel as a modal session; `onClosed` gets the panel
// when its window closes. Returns the window (null when no panel was made).
KRNoTitleWindow* openSessionPanel(PanelHost& host, const SubWindowFrame& frame,
                                  const std::function<LumoImageView*(const QRect& panelFrame)>& makePanel,
                                  std::function<void(LumoImageView* panel)> onClosed);

// A panel ends its window: the modal loop with `code` when it runs one,
// otherwise the window is closed (code 0 is then Cancel by convention; the
// panel keeps its own record of what it handed back).
void endPanelWindow(QWidget* panel, int code);

// Called with every sub-window once it is shown (tests use it to reach
// the panel); returns the previous observer.
using SubWindowObserver = std::function<void(KRNoTitleWindow* window)>;
SubWindowObserver setSubWindowObserver(SubWindowObserver observer);

} // namespace MorvikAction
