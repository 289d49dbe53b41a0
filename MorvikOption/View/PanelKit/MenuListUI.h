// The drop-down menu lists of the catalogues and the macro library: one look
// for all of them, and the buttons that open them.
#pragma once

#include "KRMenulist.h"

class KRButton;

namespace MorvikAction {

// Gives `list` the look every catalogue menu list shares: white text on grey
// 0.222, the red selection, the near-black border, no separator lines,
// system font 12, centred captions, and `width`. Entries whose catalogue
// record asks for a separator get one after them.
void applyMenuListStyle(KRMenulist* list, int width);

// The single-key catalogue is long: its list gets a heading over each of
// the catalogue's sections (the runs between separators, named by what their
// first entry does in the mouse), a filter the user types into, and at most
// `rows` rows of height.
void applySingleKeyListLook(KRMenulist* list, int rows);

// With a node: creates the list in `place` when it is empty (styled, with
// `width` and `delegate`), then points it at `node`. Without a node: nothing.
void refreshMenuListData(KRMenulist*& place, KRMenulistDelegate* delegate, const KRTreeNode::Ptr& node, int width);

// Opens `menuList` at `btn`'s lower-left corner, so it drops down under it.
void showMenulistWithBtn(KRButton* btn, KRMenulist* menuList);

// The look of a drop-down button: title cut off at the end, 2 pixels free on
// the left and 40 on the right (room for the arrow of the artwork), white,
// centred, system font 12.
void setBtnAtr(KRButton* btn);

// The one menu list of the macro library (every panel that offers macros
// shows this list): created on first call with the shared look and width
// 147, kept for the life of the process, and pointed at the library menu
// `macroNode` on every call. Main thread only.
KRMenulist* macroMenuList();

// A panel's use of the shared macro menu list while it is open: rebuilds
// the library menu (refreshMenuList), makes the panel the list's delegate
// with its own width, and on destruction hides the list and lets go of the
// delegate again when it is still this panel's, so the list never calls a
// panel that has gone. Keep one as a member of the panel.
class MacroMenuListUse {
public:
    MacroMenuListUse(KRMenulistDelegate* delegate, int width);
    ~MacroMenuListUse();
    MacroMenuListUse(const MacroMenuListUse&) = delete;
    MacroMenuListUse& operator=(const MacroMenuListUse&) = delete;

    // Rebuilds the library menu after the library changed.
    void refresh();
    KRMenulist* list() const;

private:
    KRMenulistDelegate* m_delegate;
    int m_width;
};

} // namespace MorvikAction
