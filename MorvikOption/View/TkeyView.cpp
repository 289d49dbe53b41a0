#include "TkeyView.h"

#include "Accessibility/DialogKeys.h"
#include "Accessibility/PanelNames.h"
#include "KRNoTitleWindow.h"
#include "KRTextAlignment.h"
#include "KRTextField.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikPalette.h"
#include "PanelControls.h"
#include "PanelKit/Geometry.h"
#include "PanelKit/NeedSave.h"
#include "PanelKit/WindowTitle.h"
#include "TkeyRepeatView.h"

#include <QApplication>

namespace {
const MorvikArt::PanelGeometry& panelGeo()
{
    return MorvikAction::panelGeometry(QStringLiteral("TkeyView"));
}

// Kept in PlayMode order: the position here is the index into m_modeBtns, and the buttons join the
// selector in the same order.
constexpr const char* kModeNames[] = {"onceChk", "multTimesChk", "holdChk", "untilPreChk"};
} // namespace

void TkeyView::initData()
{
    setImageByName(QStringLiteral("TKeyView_Normal.png"));
}

void TkeyView::initControls()
{
    const auto action = [this](KRButton* b) { buttonAction(b); };
    m_selMacroBtn = MorvikAction::addPanelButton(this, panelGeo(), QStringLiteral("selMacroBtn"), action);
    MorvikAction::setMenuButtonLook(m_selMacroBtn);
    m_macroTypeSetp = new KRSetpPanelObj(this);
    for (int mode = 0; mode < 4; ++mode) {
        m_modeBtns[mode] = MorvikAction::addPanelButton(this, panelGeo(), QLatin1String(kModeNames[mode]), action);
        m_macroTypeSetp->addItem(m_modeBtns[mode]);
    }
    m_macroTypeSetp->setSetpDelegate(this);
    m_okBtn = MorvikAction::addPanelButton(this, panelGeo(), QStringLiteral("okBtn"), action);
    m_cancelBtn = MorvikAction::addPanelButton(this, panelGeo(), QStringLiteral("cancelBtn"), action);
    MorvikAccess::bindDialogKeys(this, m_okBtn, m_cancelBtn);
    m_emptyLibraryLab = MorvikAction::addPanelMessage(
        this, panelGeo(), QStringLiteral("emptyLibraryLab"),
        tr("Create a macro in the macro editor first."), MorvikPalette::accentBright());
    m_emptyLibraryLab->setTextAlignment(KRTextAlignmentCenter);
    m_countLab = MorvikAction::addPanelMessage(this, panelGeo(), QStringLiteral("countLab"), QString(),
                                               MorvikPalette::text());
    m_countLab->setTextAlignment(KRTextAlignmentRight);
    MorvikAccess::namePanelControls(this, panelGeo());
    MorvikAccess::focusWhenShown(this, m_selMacroBtn);
}

void TkeyView::showCount()
{
    // The count belongs to "a number of times": shown with that mode only.
    m_countLab->setText(QStringLiteral("\u00d7 %1").arg(m_macroCount));
    m_countLab->setVisible(m_macroType == kPlayTimes);
}

void TkeyView::refreshData()
{
    // The first call creates the dialog's menu use; later calls refresh the one it holds.
    if (m_menuUse)
        m_menuUse->refresh();
    else
        m_menuUse.emplace(this, kMenuWidth);
    if (MorvikAction::macroListArrs().empty())
        showEmptyLibrary();
    fillSettingData();
}

// The selector counts from 1, hence the + 1. While the flag is up onSelectIndex returns at once,
// so m_macroType is left as it is.
void TkeyView::fillSettingData()
{
    m_isFillData = true;
    m_macroTypeSetp->selectindex(kPlayOnce + 1);
    m_isFillData = false;
}

void TkeyView::showEmptyLibrary()
{
    m_emptyLibraryLab->show();
}

// Needs the controls to exist, as it writes to the menu button, the selector and the count label.
// A record with another FuncID is stored and nothing else changes.
void TkeyView::setTmpBtnInfo(const _BTN_INFO& info)
{
    m_tmpBtnInfo = info;
    if (info.FuncID != Morvik::kFuncIdMacro)
        return;
    m_isFillData = true;
    // A mode the dialog does not know (from a file or the mouse) reads as
    // "once", and a count the mouse cannot keep as 1.
    m_macroType = info.KeyBit[0] <= kPlayToggle ? static_cast<int32_t>(info.KeyBit[0]) : kPlayOnce;
    // KeyBit[0] = 1 with KeyBit[1] = 12 gives mode 1 and count 12; with KeyBit[1] = 300 the count
    // becomes 1.
    m_macroCount = info.KeyBit[1] >= TkeyRepeatView::kMinCount && info.KeyBit[1] <= TkeyRepeatView::kMaxCount
                       ? static_cast<int32_t>(info.KeyBit[1])
                       : TkeyRepeatView::kMinCount;
    setSelMacro(MorvikAction::getMacroById(static_cast<int32_t>(info.MacroID)));
    // The guard matters most for kPlayTimes: without it, loading such a record could open the
    // count dialog. As onSelectIndex does nothing here, showCount has to be called separately
    // below.
    m_macroTypeSetp->selectindex(m_macroType + 1);
    m_isFillData = false;
    showCount();
}

void TkeyView::setSelMacro(std::shared_ptr<MacroInfo> macro)
{
    m_selMacroInfo = std::move(macro);
    m_selMacroBtn->setText(m_selMacroInfo ? QString::fromStdString(m_selMacroInfo->nameStr) : QString());
}

void TkeyView::onMenulistSelected(KRMenulist* list, const KRTreeNode::Ptr& selNode)
{
    if (!m_menuUse || list != m_menuUse->list())
        return;
    // A node without menu info leaves the current macro chosen.
    if (const auto entry = MorvikAction::menuInfoOf(selNode))
        setSelMacro(entry->macroInfo());
}

void TkeyView::onSelectIndex(int newIndex, int, KRSetpPanelObj*)
{
    if (m_isFillData)
        return;
    // Selector item 2 becomes mode 1, kPlayTimes. The mode is stored before the count dialog
    // opens, so cancelling that dialog keeps the new mode with the old count. showCount comes last
    // so that a count just accepted is the one shown.
    m_macroType = newIndex - 1;
    if (m_macroType == kPlayTimes)
        showLoopFrm();
    showCount();
}

void TkeyView::showLoopFrm()
{
    auto* window = new KRNoTitleWindow(TkeyRepeatView::kSize);
    // A dialog of the T Key window, above it.
    window->setOwnerWindow(this->window());
    auto* view = LumoImageView::create<TkeyRepeatView>(QRect(QPoint(0, 0), TkeyRepeatView::kSize), nullptr);
    window->setContentView(view);
    window->setWindowTitle(MorvikAction::windowTitle(tr("Repeat count")));
    window->setIsCanDrag(true);
    window->setDragHeight(TkeyRepeatView::kDragHeight);
    window->move(this->window()->pos());
    window->setScreen(this->window()->screen());
    window->center();
    view->setRepeatCount(m_macroCount);
    view->makeTxtFirstRes();
    if (window->runModal() != 0)
        m_macroCount = view->repeatCount();
    delete window;
    this->window()->raise();
    this->window()->activateWindow();
}

void TkeyView::buttonAction(KRButton* sender)
{
    switch (sender->tag()) {
    case kSelMacroTag:
        if (m_menuUse)
            MorvikAction::showMenulistWithBtn(m_selMacroBtn, m_menuUse->list());
        break;
    case kOkTag:
        if (!m_selMacroInfo) {
            // Nothing chosen: the dialog stays. With nothing to choose, it says why.
            if (MorvikAction::macroListArrs().empty()) {
                showEmptyLibrary();
                QApplication::beep();
            }
            return;
        }
        isNeedSave = true;
        saveData();
        MorvikAction::endPanelWindow(this, 1);
        break;
    case kCancelTag:
        MorvikAction::endPanelWindow(this, 0);
        break;
    }
}

// Needs a chosen macro, which the OK branch checks first. The count is written whatever the mode:
// "once" with a count of 5 stores 0 and 5, and setTmpBtnInfo reads the 5 back when the record is
// loaded again.
void TkeyView::saveData()
{
    m_tmpBtnInfo.btnType = Morvik::kBtnTypeMacro;
    m_tmpBtnInfo.FuncID = Morvik::kFuncIdMacro;
    m_tmpBtnInfo.FuncTableId = Morvik::kTableMacro;
    m_tmpBtnInfo.MacroID = static_cast<uint32_t>(m_selMacroInfo->macroId);
    m_tmpBtnInfo.KeyBit[0] = static_cast<uint32_t>(m_macroType);
    m_tmpBtnInfo.KeyBit[1] = static_cast<uint32_t>(m_macroCount);
}
