// The main window and the mouse: the transfers' forwards to MainTransfers
// and what they ask of the window, Reset, the daemon's device reports, and
// the end when the mouse is gone.
#include "MainView.h"

#include "KRActionUI.h"
#include "KRNoTitleWindow.h"
#include "MorvikDaemonLink/NotifyDaemon.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikSync/DeviceWorker.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "PanelKit/EndCleanup.h"
#include "PanelKit/LoadView.h"
#include "PanelKit/NeedSave.h"
#include "PanelKit/PopView.h"

using namespace Morvik::Notify;

void MainView::checkDevPro()
{
    // The wait, which shows the loading overlay, runs only when the first look finds no mouse.
    if (!MorvikAction::checkListenDev() && !waitForMouse()) {
        // Must be cleared before outPlusePro, which reads it after its warning to choose between
        // closing and starting again.
        isDevOnTag = false;
        outPlusePro();
    } else {
        isDevOnTag = true;
    }
}

void MainView::outPlusePro()
{
    if (MorvikAction::isAppEnding())
        return;
    // Before anything can stop the end: the edits outlive the window.
    const bool kept = keepUnappliedEdits();
    if (isModalSeron == 0) {
        MorvikAction::showPopView(QStringLiteral("WarningPlusIn"));
        // Back meanwhile: end, and have the daemon start a fresh instance.
        if (isDevOnTag)
            reluanchAppPro();
        else
            closeAppPro();
    } else {
        // A sub-window ends with the application: say so before it goes.
        if (subWindowOpen())
            tellSubWindowLost(kept);
        reluanchAppPro();
    }
}

void MainView::devReportPro(const KRNotification& notification)
{
    const int32_t type = notification.intValue("type");
    const int32_t value = notification.intValue("value");
    // Presence is recorded before the isOutPlus test, so that a mouse coming back is still noticed
    // while outPlusePro shows its warning.
    if (type == kStatusPresent)
        isDevOnTag = true;
    else if (type == kStatusRemoved)
        isDevOnTag = false;
    if (isOutPlus)
        return;
    QPointer<MainView> self(this);
    switch (type) {
    case kStatusProfile:
        // Queued, because changeProfilePro can open a message window and should not do so inside
        // the delivery of the notification. The guarded pointer covers a window destroyed before
        // the call runs.
        QMetaObject::invokeMethod(this, [self, value] { if (self) self->changeProfilePro(value); }, Qt::QueuedConnection);
        break;
    case kStatusDpi: {
        KRNotification dpi{kNotify_DPIChange, {}, notification.userInfo};
        KRNotificationCenter::defaultCenter().post(dpi);
        break;
    }
    case kStatusRate: {
        KRNotification rate{kNotify_FWRateChange, notification.intValue("value1"), std::nullopt};
        KRNotificationCenter::defaultCenter().post(rate);
        break;
    }
    case kStatusRemoved:
        // Set at once and not in the queued call, so a second removal report arriving in between
        // does not queue another ending.
        isOutPlus = true;
        QMetaObject::invokeMethod(this, [self] { if (self) self->outPlusePro(); }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

void MainView::changeOSDPro()
{
    MorvikAction::sendMessageToDaemon(kMsgOsdSwitch, {ProfieController::getShareProCon().isOSD() ? 1 : 0});
}

void MainView::getFWDataPro()
{
    m_transfers.readAll();
    if (!m_transfers.readAllRunning()) {
        // No read: the display shows the profiles as the files hold them.
        m_profilesRead = true;
        displayBtnInfo();
    }
}

void MainView::hideLoadViewPro(std::optional<int32_t> code)
{
    m_transfers.finish(code, MorvikAction::takeTransferOutcome());
}

void MainView::warnTransferFailed(const MorvikAction::SyncResult* result, const QString& what)
{
    m_transfers.warnFailed(result, what);
}

void MainView::applyPro()
{
    m_transfers.apply();
}

bool MainView::writeButtonsNow()
{
    return m_transfers.writeButtonsNow();
}

bool MainView::okPro()
{
    saveData();
    return m_transfers.ok();
}

void MainView::TransferFace::setNeedSave(bool waiting)
{
    isNeedSave = waiting;
    m_view.refreshApplyBtn();
}

void MainView::TransferFace::followReadProfiles()
{
    // The active slot was read before the profiles (the selector shows it);
    // a switch made on the mouse meanwhile was reported and kept.
    const int32_t active = m_view.m_queuedSlot.value_or(m_view.profileStep->currentSetp() - 1);
    m_view.m_queuedSlot.reset();
    m_view.isFWChangeProfile = true;
    m_view.profileStep->selectindex(active + 1);
    m_view.isFWChangeProfile = false;
    // Selecting the slot that is already shown runs no callback: the
    // working copy and the display are refreshed here either way.
    ProfieController::getShareProCon().refreshSelProfileFromData();
    m_view.noteMouseButtons();
    m_view.fillSettingData();
    m_view.m_profilesRead = true;
    m_view.displayBtnInfo();
    // Once the window shows what the mouse holds: kept edits are offered
    // over it, after the transfer's end has run.
    QPointer<MainView> self(&m_view);
    QMetaObject::invokeMethod(&m_view, [self] { if (self) self->offerKeptEdits(); }, Qt::QueuedConnection);
}

void MainView::TransferFace::relaunch()
{
    m_view.keepUnappliedEdits();
    m_view.isOutPlus = true;
    m_view.reluanchAppPro();
}

void MainView::TransferFace::showMessage(const QString& text)
{
    KRAction::showInfoMessage(text, m_view.window());
}
