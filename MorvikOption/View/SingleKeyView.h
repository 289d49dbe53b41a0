// The single-key dialog: gives the button chosen in the main window one
// entry of the single-key catalogue. It works on its own copy of the
// button's record; OK fills the copy from the chosen entry, Cancel hands it
// back as it came. A modal-session panel (see PanelHost.h).
#pragma once

#include "KRMenulist.h"
#include "LumoImageView.h"
#include "NodeData.h"
#include "PanelHost.h"

#include <memory>

class KRButton;

class SingleKeyView : public LumoImageView, public ButtonDialogPanel, public KRMenulistDelegate {
    Q_OBJECT
public:
    enum Tag { kSelComTag = 5200, kOkTag = 5201, kCancelTag = 5202 };
    static constexpr int kMenuWidth = 146;
    static constexpr int kMenuRows = 16;  // then the list scrolls

    // ButtonDialogPanel: the record is only kept; the dialog starts with
    // no entry chosen whatever the button does now.
    void setTmpBtnInfo(const _BTN_INFO& info) override { m_tmpBtnInfo = info; }
    const _BTN_INFO& tmpBtnInfo() const override { return m_tmpBtnInfo; }

    void setSelMacro(std::shared_ptr<MenuInfo> entry);
    const std::shared_ptr<MenuInfo>& selMenuData() const { return m_selMenuData; }
    void onMenulistSelected(KRMenulist* list, const KRTreeNode::Ptr& selNode) override;
    void buttonAction(KRButton* sender);

    KRButton* selComBtn() const { return m_selComBtn; }
    KRButton* okBtn() const { return m_okBtn; }
    KRButton* cancelBtn() const { return m_cancelBtn; }
    KRMenulist* comMenuList() const { return m_comMenuList; }

protected:
    SingleKeyView() = default;
    void initData() override;
    void initControls() override;
    void refreshData() override;
    void saveData() override;
    void deallocData() override;

private:
    friend class LumoImageView;

    KRButton* m_selComBtn = nullptr;
    KRButton* m_okBtn = nullptr;
    KRButton* m_cancelBtn = nullptr;
    KRMenulist* m_comMenuList = nullptr;  // owned: a pop-up window of its own
    std::shared_ptr<MenuInfo> m_selMenuData;
    _BTN_INFO m_tmpBtnInfo{};
};
