// The menu's Backup… and Restore…: the whole mouse into one file and back,
// the transfers behind the loading overlay, the window following the
// restored mouse.
#include "MainView.h"

#include "KRActionUI.h"
#include "MorvikBackup/Backup.h"
#include "MorvikDaemonLink/NotifyDaemon.h"
#include "MorvikDaemonLink/NotifyNames.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikSync/DeviceWorker.h"
#include "PanelKit/BehindOverlay.h"
#include "PanelKit/FileChooser.h"
#include "PanelKit/NeedSave.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Backup = MorvikAction::Backup;

namespace {

constexpr char kBackupSuffix[] = "json";

MorvikAction::FileChoice backupChoice(MorvikAction::FileChoice::Mode mode, const QString& title)
{
    MorvikAction::FileChoice choice;
    choice.mode = mode;
    choice.title = title;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    choice.folder = QFileInfo(docs).isDir() ? docs : QDir::homePath();
    choice.nameFilters = {QStringLiteral("Morvik backups (*.json)")};
    choice.defaultSuffix = QLatin1String(kBackupSuffix);
    return choice;
}

} // namespace

bool MainView::backupRestoreIdle() const
{
    return isModalSeron == 0 && !MorvikAction::isTransferRunning();
}

void MainView::backupPro()
{
    if (!backupRestoreIdle())
        return;
    auto choice = backupChoice(MorvikAction::FileChoice::Mode::Save, tr("Back up the mouse"));
    choice.fileName = QStringLiteral("morvik-backup.json");
    const std::optional<QString> file = MorvikAction::chooseFile(choice);
    if (!file)
        return;
    // Before the overlay and the seconds of reading the mouse.
    if (const std::string refusal = Backup::targetRefusal(file->toStdString()); !refusal.empty()) {
        showBackupOutcome({refusal, {}}, tr("The backup was not written: %1"));
        return;
    }
    const Backup::Sources sources = Backup::gatherSources();
    Backup::Outcome outcome;
    raiseBusy();
    MorvikAction::runBehindOverlay([&] { outcome = Backup::writeBackup(sources, file->toStdString()); });
    lowerBusy();
    showBackupOutcome(outcome, tr("The backup was not written: %1"));
}

void MainView::restorePro()
{
    if (!backupRestoreIdle())
        return;
    const std::optional<QString> file =
        MorvikAction::chooseFile(backupChoice(MorvikAction::FileChoice::Mode::Open, tr("Restore the mouse")));
    if (!file)
        return;
    std::string why;
    const auto backup = Backup::readBackupFile(file->toStdString(), &why);
    if (!backup) {
        KRAction::showInfoMessage(tr("This backup cannot be restored; nothing was changed.\n%1")
                                      .arg(QString::fromStdString(why)), window());
        return;
    }
    // The library becomes the backup's: the question names the macros that
    // go, and the profile files beyond the five slots that play them.
    const std::string removed = Backup::removedMacrosText(Backup::macrosRemovedBy(*backup));
    const QString question =
        tr("Restore the mouse from %1?\n\nAll five profiles in the mouse, the macro library and the "
           "preferences are replaced by the backup's.")
            .arg(QFileInfo(*file).fileName())
        + (removed.empty() ? QString() : tr(" The restore %1.").arg(QString::fromStdString(removed)))
        + (isNeedSave ? tr(" The changes not yet applied are lost.") : QString());
    if (!KRAction::ChooseInfoMessage(question, window()))
        return;
    if (const std::string refusal = Backup::restoreRefusal(); !refusal.empty()) {
        showBackupOutcome({refusal, {}}, tr("The mouse was not restored: %1"));
        return;
    }
    raiseBusy();
    Backup::Outcome outcome;
    outcome.error = Backup::restoreFiles(*backup);
    if (!outcome.ok()) {
        // Nothing was restored: the window and its unapplied changes stay.
        lowerBusy();
        showBackupOutcome(outcome, tr("The mouse was not restored: %1"));
        return;
    }
    MorvikAction::runBehindOverlay([&] { outcome = Backup::restoreMouse(*backup); });
    lowerBusy();
    followRestoredMouse(backup->activeProfile, outcome.ok());
    showBackupOutcome(outcome, tr("The mouse was not restored completely: %1"));
}

void MainView::followRestoredMouse(int32_t activeSlot, bool mouseHoldsIt)
{
    MorvikAction::sendMessageToDaemon(Morvik::Notify::kMsgSettingsChanged);
    // What the window shows is what the backup held. When the mouse took
    // only part of it, Apply stays on to write the shown profile again.
    isNeedSave = !mouseHoldsIt;
    isFWChangeProfile = true;
    profileStep->selectindex(activeSlot + 1);
    isFWChangeProfile = false;
    // Selecting the slot already shown runs no callback: refreshed here either way.
    ProfieController::getShareProCon().refreshSelProfileFromData();
    noteMouseButtons();
    fillSettingData();
    displayBtnInfo();
    refreshApplyBtn();
    refreshOsdMenu();
}

void MainView::showBackupOutcome(const Backup::Outcome& outcome, const QString& failure)
{
    for (const std::string& line : outcome.warnings)
        KRAction::showInfoMessage(QString::fromStdString(line), window());
    if (!outcome.ok())
        KRAction::showInfoMessage(failure.arg(QString::fromStdString(outcome.error)), window());
}
