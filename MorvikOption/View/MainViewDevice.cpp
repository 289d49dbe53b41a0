// The main window and the mouse: start-up read, Apply, OK, Reset, the
// daemon's device reports, and the end when the mouse is gone.
#include "MainView.h"

#include "KRActionUI.h"
#include "KRNoTitleWindow.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikSync/DeviceWorker.h"
#include "PanelKit/EndCleanup.h"
#include "PanelKit/LoadView.h"
#include "PanelKit/NeedSave.h"
#include "MorvikDaemonLink/NotifyDaemon.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "PanelKit/PopView.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikProfiles/ProfieController.h"

using namespace Morvik::Notify;

void MainView::checkDevPro()
{
    if (!MorvikAction::checkListenDev() && !waitForMouse()) {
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
            tellSubWindowLost();
        reluanchAppPro();
    }
}

void MainView::devReportPro(const KRNotification& notification)
{
    const int32_t type = notification.intValue("type");
    const int32_t value = notification.intValue("value");
    if (type == kStatusPresent)
        isDevOnTag = true;
    else if (type == kStatusRemoved)
        isDevOnTag = false;
    if (isOutPlus)
        return;
    QPointer<MainView> self(this);
    switch (type) {
    case kStatusProfile:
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
    if (isModalSeron != 0)
        return;
    isModalSeron = 1;
    m_readAllRunning = MorvikAction::getAllFWDataPro();
    if (!m_readAllRunning)
        lowerBusy();
}

void MainView::hideLoadViewPro(std::optional<int32_t> codeObject)
{
    const int32_t code = codeObject.value_or(0);
    lowerBusy();
    const std::optional<MorvikAction::TransferOutcome> outcome = MorvikAction::takeTransferOutcome();
    const bool wasApply = m_applyRunning;
    m_applyRunning = false;
    if (code == kHideLoadReadAll) {
        std::string why;
        if (outcome && !MorvikAction::storeReadProfiles(outcome->profiles, &why))
            KRAction::showInfoMessage(tr("The profiles read from the mouse could not be saved: %1")
                                          .arg(QString::fromStdString(why)), window());
        // The active slot was read before the profiles (the selector shows
        // it); a switch made on the mouse meanwhile was reported and kept.
        m_readAllRunning = false;
        const int32_t active = m_queuedSlot.value_or(profileStep->currentSetp() - 1);
        m_queuedSlot.reset();
        isFWChangeProfile = true;
        profileStep->selectindex(active + 1);
        isFWChangeProfile = false;
        // Selecting the slot that is already shown runs no callback: the
        // working copy and the display are refreshed here either way.
        ProfieController::getShareProCon().refreshSelProfileFromData();
        noteMouseButtons();
        fillSettingData();
        displayBtnInfo();
        MorvikAction::sendMessageToDaemon(kMsgSettingsChanged);
    }
    MorvikAction::hideLoadViewPro();
    // The mouse went away under the transfer: that is an unplug while busy
    // (the daemon's report of it may come later): end at once and have the
    // daemon start the application again, without a dialog.
    if (outcome && outcome->result.deviceGone && !MorvikAction::checkListenDev() && !MorvikAction::isAppEnding()) {
        isOutPlus = true;
        reluanchAppPro();
        return;
    }
    if (outcome && !MorvikAction::isAppEnding())
        for (const std::string& line : outcome->result.warnings)
            KRAction::showInfoMessage(QString::fromStdString(line), window());
    if (wasApply && (!outcome || outcome->ok()))
        noteMouseButtons();
    if (outcome && !outcome->ok() && !MorvikAction::isAppEnding()) {
        if (wasApply) {
            // The mouse did not get the buttons: they still wait to be applied.
            isNeedSave = true;
            refreshApplyBtn();
        }
        warnTransferFailed(&outcome->result, code == kHideLoadReadAll ? tr("reading the profiles") : tr("writing to the mouse"));
    }
}

void MainView::warnTransferFailed(const MorvikAction::SyncResult* result, const QString& what)
{
    QString text;
    if (result && !result->refused.empty())
        text = QString::fromStdString(result->refused);
    else if (result && result->failures == 0 && !result->saveError.empty())
        text = tr("The profiles could not be saved: %1").arg(QString::fromStdString(result->saveError));
    else if (result && result->deviceBusy)
        text = tr("The mouse is busy with another program while %1. Try again when it has finished.").arg(what);
    else if (result && result->deviceGone)
        text = tr("The mouse stopped answering while %1. Check the connection and try again.").arg(what);
    else if (result)
        text = tr("The mouse did not take everything while %1 (%2). Check the connection and try again.")
                   .arg(what, QString::fromStdString(result->failureText()));
    else
        text = tr("The mouse did not take everything while %1. Check the connection and try again.").arg(what);
    MORVIK_WARNING("%s", qPrintable(text));
    KRAction::showInfoMessage(text, window());
}

void MainView::applyPro()
{
    ProfieController& controller = ProfieController::getShareProCon();
    controller.saveSelProfileToData();
    MorvikAction::SyncResult saved;
    if (!controller.saveToSys(&saved.saveError))
        warnTransferFailed(&saved, QString());
    MorvikAction::sendMessageToDaemon(kMsgSettingsChanged);
    controller.refreshSelProfileFromData();
    raiseBusy();
    m_applyRunning = true;
    if (!MorvikAction::setCurrBtnInfoToDevicePro()) {
        m_applyRunning = false;
        lowerBusy();
        return;
    }
    isNeedSave = false;
    refreshApplyBtn();
}

bool MainView::writeButtonsNow()
{
    MorvikAction::showLoadViewPro();
    MorvikAction::SyncResult result = MorvikAction::setCurrBtnInfoToDevice();
    MorvikAction::hideLoadViewPro();
    for (const std::string& line : result.warnings)
        KRAction::showInfoMessage(QString::fromStdString(line), window());
    if (!result.ok()) {
        warnTransferFailed(&result, tr("writing the buttons"));
        return false;
    }
    ProfieController& controller = ProfieController::getShareProCon();
    controller.saveSelProfileToData();
    if (!controller.saveToSys(&result.saveError)) {
        warnTransferFailed(&result, QString());
        return false;
    }
    MorvikAction::sendMessageToDaemon(kMsgSettingsChanged);
    noteMouseButtons();
    isNeedSave = false;
    refreshApplyBtn();
    return true;
}

bool MainView::okPro()
{
    saveData();
    if (!writeButtonsNow())
        return false;  // the window stays: nothing is lost
    closeAppPro();
    return true;
}

void MainView::resetPro()
{
    if (!MorvikAction::showPopView(QStringLiteral("WarningReset")))
        return;
    raiseBusy();
    ProfieController& controller = ProfieController::getShareProCon();
    controller.resetCurrFwToDef();
    controller.refreshSelProfileFromData();
    MorvikAction::SyncResult saved;
    if (!controller.saveToSys(&saved.saveError))
        warnTransferFailed(&saved, QString());
    noteMouseButtons();
    fillSettingData();
    displayBtnInfo();
    if (!MorvikAction::applyFWDataPro())
        lowerBusy();
}
