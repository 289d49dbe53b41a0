// Reset, the menu's Backup… and Restore…: the work is MainMaintenance's;
// here is what it asks of the window, the window following the restored
// mouse among it.
#include "MainView.h"

#include "KRActionUI.h"
#include "MorvikDaemonLink/NotifyDaemon.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikProfiles/ProfieController.h"
#include "PanelKit/NeedSave.h"
#include "PanelKit/PopView.h"

void MainView::resetPro()
{
    m_maintenance.reset();
}

void MainView::backupPro()
{
    m_maintenance.backup();
}

void MainView::restorePro()
{
    m_maintenance.restore();
}

void MainView::followRestoredMouse(int32_t activeSlot, bool mouseHoldsIt)
{
    MorvikAction::sendMessageToDaemon(Morvik::Notify::kMsgSettingsChanged);
    // What the window shows is what the backup held. When the mouse took
    // only part of it, Apply stays on to write the shown profile again.
    isNeedSave = !mouseHoldsIt;
    // As at start, the flag keeps the selection from asking about unapplied changes and from
    // writing the slot to the mouse. Slot 2 of the backup selects item 3.
    isFWChangeProfile = true;
    profileStep->selectindex(activeSlot + 1);
    isFWChangeProfile = false;
    // Selecting the slot already shown runs no callback: refreshed here either way.
    ProfieController::getShareProCon().refreshSelProfileFromData();
    noteMouseButtons();
    // The mode selector and the assignment display are filled from the working copy, so they come
    // after its reload.
    fillSettingData();
    displayBtnInfo();
    refreshApplyBtn();
    refreshOsdMenu();
}

bool MainView::MaintenanceFace::changesWaiting() const
{
    return isNeedSave;
}

bool MainView::MaintenanceFace::confirmReset()
{
    return MorvikAction::showPopView(QStringLiteral("WarningReset"));
}

bool MainView::MaintenanceFace::confirm(const QString& question)
{
    return KRAction::ChooseInfoMessage(question, m_view.window());
}

void MainView::MaintenanceFace::showMessage(const QString& text)
{
    KRAction::showInfoMessage(text, m_view.window());
}

void MainView::MaintenanceFace::warnFailed(const MorvikAction::SyncResult& result, const QString& what)
{
    m_view.warnTransferFailed(&result, what);
}

void MainView::MaintenanceFace::followResetProfile()
{
    m_view.noteMouseButtons();
    m_view.fillSettingData();
    m_view.displayBtnInfo();
}

void MainView::MaintenanceFace::followRestoredMouse(int32_t activeSlot, bool mouseHoldsIt)
{
    m_view.followRestoredMouse(activeSlot, mouseHoldsIt);
}
