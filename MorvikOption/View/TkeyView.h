// The T Key dialog: gives the button chosen in the main window a macro of
// the library and its play mode (once, a number of times, while held,
// until pressed again), asking for the count in the repeat-count dialog.
// It works on its own copy of the button's record; OK fills the copy,
// Cancel hands it back as it came. A modal-session panel (see PanelHost.h).
#pragma once

#include "KRMenulist.h"
#include "KRSetpPanelObj.h"
#include "LumoImageView.h"
#include "PanelKit/MenuListUI.h"
#include "NodeData.h"
#include "PanelHost.h"

#include <memory>
#include <optional>

class KRButton;
class KRTextField;

class TkeyView : public LumoImageView, public ButtonDialogPanel, public KRMenulistDelegate, public KRSetpDelegate {
    Q_OBJECT
public:
    enum Tag {
        kSelMacroTag = 5250,
        kOnceTag = 5251,
        kMultTimesTag = 5252,
        kHoldTag = 5253,
        kUntilPreTag = 5254,
        kOkTag = 5255,
        kCancelTag = 5256,
    };
    // Play modes (KeyBit[0] of a macro button).
    enum PlayMode : int32_t { kPlayOnce = 0, kPlayTimes = 1, kPlayHeld = 2, kPlayToggle = 3 };
    static constexpr int kMenuWidth = 147;

    // ButtonDialogPanel: a macro button's record fills the dialog (its
    // macro, mode and count); any other record is only kept.
    void setTmpBtnInfo(const _BTN_INFO& info) override;
    const _BTN_INFO& tmpBtnInfo() const override { return m_tmpBtnInfo; }

    void setSelMacro(std::shared_ptr<MacroInfo> macro);
    const std::shared_ptr<MacroInfo>& selMacroInfo() const { return m_selMacroInfo; }
    void onMenulistSelected(KRMenulist* list, const KRTreeNode::Ptr& selNode) override;
    void onSelectIndex(int newIndex, int oldIndex, KRSetpPanelObj* sender) override;
    // Asks for the repeat count (application-modal).
    void showLoopFrm();
    void buttonAction(KRButton* sender);

    int32_t macroType() const { return m_macroType; }
    int32_t macroCount() const { return m_macroCount; }
    KRButton* selMacroBtn() const { return m_selMacroBtn; }
    KRButton* modeBtn(PlayMode mode) const { return m_modeBtns[mode]; }
    KRButton* okBtn() const { return m_okBtn; }
    KRButton* cancelBtn() const { return m_cancelBtn; }
    KRSetpPanelObj* macroTypeSetp() const { return m_macroTypeSetp; }
    KRTextField* emptyLibraryLab() const { return m_emptyLibraryLab; }
    // "× n" beside "Play a number of times" while that mode is chosen.
    KRTextField* countLab() const { return m_countLab; }

protected:
    TkeyView() = default;
    void initData() override;
    void initControls() override;
    void refreshData() override;
    void fillSettingData() override;
    void saveData() override;

private:
    friend class LumoImageView;
    void showEmptyLibrary();
    void showCount();

    KRButton* m_selMacroBtn = nullptr;
    KRButton* m_modeBtns[4] = {};
    KRButton* m_okBtn = nullptr;
    KRButton* m_cancelBtn = nullptr;
    KRTextField* m_emptyLibraryLab = nullptr;
    KRTextField* m_countLab = nullptr;
    KRSetpPanelObj* m_macroTypeSetp = nullptr;  // child QObject of the panel
    // The shared library menu while this dialog shows it.
    std::optional<MorvikAction::MacroMenuListUse> m_menuUse;
    std::shared_ptr<MacroInfo> m_selMacroInfo;
    _BTN_INFO m_tmpBtnInfo{};
    int32_t m_macroType = kPlayOnce;
    int32_t m_macroCount = 1;
    bool m_isFillData = false;
};
