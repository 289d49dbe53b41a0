/*
 * Moves profiles between the working copy, the saved files and the mouse, and reports the results
 * through Face. apply and readAll raise the busy state and start work that ends later; finish then
 * lowers it and tells from the remembered flags and the code which transfer ended. writeButtonsNow
 * gets its result before it returns, which lets ok close the application only after a success.
 */
#include "MainTransfers.h"

#include "MorvikDaemonLink/NotifyDaemon.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikSync/DeviceSync.h"
#include "MorvikSync/DeviceWorker.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "PanelKit/EndCleanup.h"
#include "PanelKit/LoadView.h"

#include <QCoreApplication>

#include <atomic>
#include <memory>
#include <utility>

using namespace Morvik::Notify;

namespace {

// The context lupdate gives the texts of this class's members.
QString tr(const char* text)
{
    return QCoreApplication::translate("MainTransfers", text);
}

constexpr int kProfiles = 5;
constexpr int kProfileReads = 53;

}  // namespace

void MainTransfers::apply()
{
    ProfieController& controller = ProfieController::getShareProCon();
    // The working copy must be in the controller's data before saveToSys, or the files would miss
    // the edits.
    controller.saveSelProfileToData();
    MorvikAction::SyncResult saved;
    // A failed save only warns here; the write to the mouse still goes ahead.
    if (!controller.saveToSys(&saved.saveError))
        warnFailed(&saved, QString());
    MorvikAction::sendMessageToDaemon(kMsgSettingsChanged);
    controller.refreshSelProfileFromData();
    m_face.raiseBusy();
    m_applyRunning = true;
    // Kept because finish names the slot later, when another may be current. Slots count from 0,
    // so slot 2 is shown as profile 3.
    m_writeSlot = controller.currFWProfileIndex();
    MorvikAction::setLoadViewText(tr("Writing profile %1 to the mouse…").arg(m_writeSlot + 1));
    // Nothing was started, so the flag and the busy state are taken back here and the changes go
    // on waiting for Apply.
    if (!MorvikAction::setCurrBtnInfoToDevicePro()) {
        m_applyRunning = false;
        m_face.lowerBusy();
        return;
    }
    // Cleared once the write has started; finish sets it again if the transfer fails.
    m_face.setNeedSave(false);
}

bool MainTransfers::writeButtonsNow()
{
    const int32_t slot = ProfieController::getShareProCon().currFWProfileIndex();
    MorvikAction::setLoadViewText(tr("Writing profile %1 to the mouse…").arg(slot + 1));
    MorvikAction::showLoadViewPro();
    MorvikAction::SyncResult result = MorvikAction::setCurrBtnInfoToDevice();
    MorvikAction::hideLoadViewPro();
    for (const std::string& line : result.warnings)
        m_face.showMessage(QString::fromStdString(line));
    // The mouse comes before the files: when it refuses the buttons, nothing is saved and the
    // changes stay waiting.
    if (!result.ok()) {
        warnFailed(&result, tr("writing the buttons"));
        return false;
    }
    ProfieController& controller = ProfieController::getShareProCon();
    controller.saveSelProfileToData();
    // The mouse has the buttons by now, but a failed save still returns false, so ok keeps the
    // window open.
    if (!controller.saveToSys(&result.saveError)) {
        warnFailed(&result, QString());
        return false;
    }
    MorvikAction::sendMessageToDaemon(kMsgSettingsChanged);
    m_face.noteMouseButtons();
    m_face.setNeedSave(false);
    m_face.say(tr("Profile %1 written to the mouse").arg(slot + 1), false);
    return true;
}

bool MainTransfers::ok()
{
    if (!writeButtonsNow())
        return false;  // the window stays: nothing is lost
    m_face.closeApp();
    return true;
}

void MainTransfers::readAll()
{
    if (m_face.busy())
        return;
    m_face.raiseBusy();
    // The overlay counts the profiles read: each is kProfileReads reads
    // (the active slot's one read is lost in the rounding).
    auto reads = std::make_shared<std::atomic<int>>(0);
    const auto profilesText = [](int done) {
        return tr("Reading the mouse… %1 of %2 profiles").arg(done).arg(kProfiles);
    };
    MorvikAction::setLoadViewText(profilesText(0));
    // Set before the read starts so that the first reads count too. The lambda shares ownership of
    // the counter, which therefore outlives this call.
    MorvikAction::setTransferObserver([reads, profilesText](int) {
        // Whole-number division changes the text only when a profile is complete: read 52 gives 0,
        // read 53 gives 1, and read 266 still gives 5.
        const int before = *reads / kProfileReads;
        const int after = ++*reads / kProfileReads;
        if (after != before && after <= kProfiles)
            MorvikAction::setLoadViewText(profilesText(after));
    });
    m_readAllRunning = MorvikAction::getAllFWDataPro();
    if (!m_readAllRunning) {
        MorvikAction::setTransferObserver(nullptr);
        m_face.lowerBusy();
    }
}

void MainTransfers::finish(std::optional<int32_t> codeObject,
                           const std::optional<MorvikAction::TransferOutcome>& outcome)
{
    const int32_t code = codeObject.value_or(0);
    m_face.lowerBusy();
    // The marks of the ended transfer are taken and cleared first, so even the early return below
    // leaves none for the next one.
    const bool wasApply = m_applyRunning;
    m_applyRunning = false;
    const std::optional<int32_t> resetSlot = std::exchange(m_resetSlot, std::nullopt);
    if (code == kHideLoadReadAll) {
        MorvikAction::setTransferObserver(nullptr);
        std::string why;
        if (outcome && !MorvikAction::storeReadProfiles(outcome->profiles, &why))
            m_face.showMessage(tr("The profiles read from the mouse could not be saved: %1")
                                   .arg(QString::fromStdString(why)));
        // Cleared before the window follows the profiles, since a profile switch waits while this
        // is true.
        m_readAllRunning = false;
        m_face.followReadProfiles();
        MorvikAction::sendMessageToDaemon(kMsgSettingsChanged);
    }
    MorvikAction::hideLoadViewPro();
    // The mouse went away under the transfer: that is an unplug while busy
    // (the daemon's report of it may come later): end at once and have the
    // daemon start the application again, without a dialog.
    if (outcome && outcome->result.deviceGone && !MorvikAction::checkListenDev() && !MorvikAction::isAppEnding()) {
        // An Apply cut short: the mouse has not got the edits.
        if (wasApply)
            m_face.setNeedSave(true);
        m_face.relaunch();
        return;
    }
    if (outcome && !MorvikAction::isAppEnding())
        for (const std::string& line : outcome->result.warnings)
            m_face.showMessage(QString::fromStdString(line));
    // With no outcome an Apply is still reported as written, while the reset line below needs an
    // outcome that is ok.
    if (wasApply && (!outcome || outcome->ok())) {
        m_face.noteMouseButtons();
        m_face.say(tr("Profile %1 written to the mouse").arg(m_writeSlot + 1), false);
    }
    if (resetSlot && outcome && outcome->ok())
        m_face.say(tr("Profile %1 reset to its factory settings and written to the mouse").arg(*resetSlot + 1), false);
    // A mouse that stopped answering but is still found by checkListenDev gets this warning
    // instead of the relaunch.
    if (outcome && !outcome->ok() && !MorvikAction::isAppEnding()) {
        // The mouse did not get the buttons: they still wait to be applied.
        if (wasApply)
            m_face.setNeedSave(true);
        warnFailed(&outcome->result, code == kHideLoadReadAll ? tr("reading the profiles") : tr("writing to the mouse"));
    }
}

// The first matching cause wins, so the order matters: a result marked both busy and gone reads as
// busy. A null result gets the general text at the end.
QString MainTransfers::failureText(const MorvikAction::SyncResult* result, const QString& what)
{
    if (result && !result->refused.empty())
        return QString::fromStdString(result->refused);
    // The save error is told only if no transfer step failed; with failures at 2, one of the mouse
    // texts below is used.
    if (result && result->failures == 0 && !result->saveError.empty())
        return tr("The profiles could not be saved: %1").arg(QString::fromStdString(result->saveError));
    if (result && result->deviceBusy)
        return tr("The mouse is busy with another program while %1. Try again when it has finished.").arg(what);
    if (result && result->deviceGone)
        return tr("The mouse stopped answering while %1. Check the connection and try again.").arg(what);
    // Both values go into one arg call, so a percent marker inside the first is not replaced by
    // the second.
    if (result)
        return tr("The mouse did not take everything while %1 (%2). Check the connection and try again.")
            .arg(what, QString::fromStdString(result->failureText()));
    return tr("The mouse did not take everything while %1. Check the connection and try again.").arg(what);
}

void MainTransfers::warnFailed(const MorvikAction::SyncResult* result, const QString& what)
{
    const QString text = failureText(result, what);
    // The text goes in as an argument, not as the format, so percent signs in it are logged as
    // they are.
    MORVIK_WARNING("%s", qPrintable(text));
    m_face.say(text, true);
    m_face.showMessage(text);
}
