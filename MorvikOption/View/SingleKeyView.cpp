#include "SingleKeyView.h"

#include "MorvikCatalogues/MenuCatalogue.h"
#include "PanelControls.h"
#include "PanelKit/Geometry.h"
#include "PanelKit/MenuListUI.h"
#include "PanelKit/NeedSave.h"

namespace {
const MorvikArt::PanelGeometry& panelGeo()
{
    return MorvikAction::panelGeometry(QStringLiteral("SingleKeyView"));
}
} // namespace

void SingleKeyView::initData()
{
    setImageByName(QStringLiteral("SingleKeyView_Normal.png"));
}

void SingleKeyView::initControls()
{
    const auto action = [this](KRButton* b) { buttonAction(b); };
    m_selComBtn = MorvikAction::addPanelButton(this, panelGeo(), QStringLiteral("selComBtn"), action);
    MorvikAction::setMenuButtonLook(m_selComBtn);
    m_okBtn = MorvikAction::addPanelButton(this, panelGeo(), QStringLiteral("okBtn"), action);
    m_cancelBtn = MorvikAction::addPanelButton(this, panelGeo(), QStringLiteral("cancelBtn"), action);
}

void SingleKeyView::refreshData()
{
    MorvikAction::refreshMenuListData(m_comMenuList, this, MorvikAction::singleMenuNode(), kMenuWidth);
    MorvikAction::applySingleKeyListLook(m_comMenuList, kMenuRows);
}

// Nulling the pointer after the delete makes the check in buttonAction skip a later click, and a
// second call then deletes null, which does nothing.
void SingleKeyView::deallocData()
{
    delete m_comMenuList;
    m_comMenuList = nullptr;
}

void SingleKeyView::setSelMacro(std::shared_ptr<MenuInfo> entry)
{
    m_selMenuData = std::move(entry);
    m_selComBtn->setText(m_selMenuData ? QString::fromStdString(m_selMenuData->titleStr()) : QString());
}

void SingleKeyView::onMenulistSelected(KRMenulist* list, const KRTreeNode::Ptr& selNode)
{
    if (list == m_comMenuList)
        setSelMacro(MorvikAction::menuInfoOf(selNode));
}

void SingleKeyView::buttonAction(KRButton* sender)
{
    switch (sender->tag()) {
    case kSelComTag:
        if (m_comMenuList)
            MorvikAction::showMenulistWithBtn(m_selComBtn, m_comMenuList);
        break;
    case kOkTag:
        if (!m_selMenuData)
            return;  // nothing chosen yet: the dialog stays
        isNeedSave = true;
        saveData();
        MorvikAction::endPanelWindow(this, 1);
        break;
    case kCancelTag:
        MorvikAction::endPanelWindow(this, 0);
        break;
    }
}

// Needs a chosen entry, which is why the OK branch returns early without one. Fields not assigned
// here keep the values they came with.
void SingleKeyView::saveData()
{
    m_tmpBtnInfo.btnType = Morvik::kBtnTypeSingleKey;
    m_tmpBtnInfo.FuncID = static_cast<uint32_t>(m_selMenuData->functionID());
    m_tmpBtnInfo.FuncTableId = static_cast<uint32_t>(m_selMenuData->functionTableID());
    // The entry counts its key values from 1 and the record from 0, so KeyBit(1) lands in
    // KeyBit[0].
    for (int i = 0; i < Morvik::kKeyBitCount; ++i)
        m_tmpBtnInfo.KeyBit[i] = static_cast<uint32_t>(m_selMenuData->KeyBit(i + 1));
}
