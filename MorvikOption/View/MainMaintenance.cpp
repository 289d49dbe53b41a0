/*
 * Runs the three long jobs on the mouse: resetting the current profile, backing up and restoring.
 * Each asks the user through m_face first, then holds the window's busy count while it works, and
 * every raise needs one matching lower. Backup and restore do their device work behind an overlay
 * and report through showOutcome, while a reset only starts its write and leaves the end to
 * whoever follows that write. Restore changes the files before the mouse, so a failure there
 * leaves the mouse unwritten.
 */
#include "MainMaintenance.h"

#include "MorvikBackup/Backup.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikSync/DeviceWorker.h"
#include "PanelKit/BehindOverlay.h"
#include "PanelKit/FileChooser.h"
#include "PanelKit/LoadView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>
#include <string>

namespace Backup = MorvikAction::Backup;

namespace {

constexpr char kBackupSuffix[] = "json";

// The context lupdate gives the texts of this class's members.
QString tr(const char* text)
{
    return QCoreApplication::translate("MainMaintenance", text);
}

// Common to both dialogs; backup() adds the proposed file name itself.
MorvikAction::FileChoice backupChoice(MorvikAction::FileChoice::Mode mode, const QString& title)
{
    MorvikAction::FileChoice choice;
    choice.mode = mode;
    choice.title = title;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    choice.folder = QFileInfo(docs).isDir() ? docs : QDir::homePath();
    choice.nameFilters = {QCoreApplication::translate("MainMaintenance", "Morvik backups (*.json)")};
    choice.defaultSuffix = QLatin1String(kBackupSuffix);
    return choice;
}

} // namespace

void MainMaintenance::reset()
{
    if (!m_face.confirmReset())
        return;
    m_face.raiseBusy();
    ProfieController& controller = ProfieController::getShareProCon();
    controller.resetCurrFwToDef();
    // The selected profile is taken again from the data just reset, before it is saved and before
    // the window follows it.
    controller.refreshSelProfileFromData();
    MorvikAction::SyncResult saved;
    // A failed save is only reported; the reset still goes on to the mouse.
    if (!controller.saveToSys(&saved.saveError))
        m_face.warnFailed(saved, QString());
    m_face.followResetProfile();
    // The write's end lowers the busy count; a write that did not start
    // lowers it here.
    const int32_t slot = controller.currFWProfileIndex();
    // The slot counts from 0 and the text from 1: slot 0 is shown as profile 1.
    MorvikAction::setLoadViewText(tr("Writing the factory settings of profile %1 to the mouse…").arg(slot + 1));
    if (MorvikAction::applyFWDataPro())
        m_face.resetWriteStarted(slot);
    else
        m_face.lowerBusy();
}

bool MainMaintenance::idle() const
{
    // Backup and restore return without a message unless this holds, so neither starts while
    // another job or a transfer is using the mouse.
    return !m_face.busy() && !MorvikAction::isTransferRunning();
}

void MainMaintenance::backup()
{
    if (!idle())
        return;
    auto choice = backupChoice(MorvikAction::FileChoice::Mode::Save, tr("Back up the mouse"));
    choice.fileName = QStringLiteral("morvik-backup.json");
    const std::optional<QString> file = MorvikAction::chooseFile(choice);
    if (!file)
        return;
    // Before the overlay and the seconds of reading the mouse.
    if (const std::string refusal = Backup::targetRefusal(file->toStdString()); !refusal.empty()) {
        // The refusal becomes an outcome with an error and no warnings, so it is shown in the same
        // way as a failed write.
        showOutcome({refusal, {}}, tr("The backup was not written: %1"));
        return;
    }
    const Backup::Sources sources = Backup::gatherSources();
    Backup::Outcome outcome;
    m_face.raiseBusy();
    // The lambda works on this function's locals by reference and `outcome` is read right after,
    // so the call must not return before the work has ended.
    MorvikAction::runBehindOverlay([&] { outcome = Backup::writeBackup(sources, file->toStdString()); },
                                   tr("Reading the mouse for the backup…"));
    m_face.lowerBusy();
    // Called on success too, because a backup that was written may still carry warnings.
    showOutcome(outcome, tr("The backup was not written: %1"));
    if (outcome.ok())
        m_face.say(tr("Backup saved to %1").arg(*file), false);
}

void MainMaintenance::restore()
{
    if (!idle())
        return;
    const std::optional<QString> file =
        MorvikAction::chooseFile(backupChoice(MorvikAction::FileChoice::Mode::Open, tr("Restore the mouse")));
    if (!file)
        return;
    std::string why;
    // Read before the question is asked, since the question names what this backup would remove,
    // and an unreadable file ends here with nothing changed.
    const auto backup = Backup::readBackupFile(file->toStdString(), &why);
    if (!backup) {
        const QString text = tr("This backup cannot be restored; nothing was changed.\n%1").arg(QString::fromStdString(why));
        m_face.say(text, true);
        m_face.showMessage(text);
        return;
    }
    // The library becomes the backup's: the question names the macros that
    // go, and the profile files beyond the five slots that play them.
    const std::string removed = Backup::removedMacrosText(Backup::macrosRemovedBy(*backup));
    // The optional parts begin with a space because they continue the paragraph, and the text in
    // `removed` has to read on after "The restore".
    const QString question =
        tr("Restore the mouse from %1?\n\nAll five profiles in the mouse, the macro library and the "
           "preferences are replaced by the backup's.")
            .arg(QFileInfo(*file).fileName())
        + (removed.empty() ? QString() : tr(" The restore %1.").arg(QString::fromStdString(removed)))
        + (m_face.changesWaiting() ? tr(" The changes not yet applied are lost.") : QString());
    if (!m_face.confirm(question))
        return;
    // The last point at which stopping costs nothing: no file is changed yet and the busy count is
    // not raised.
    if (const std::string refusal = Backup::restoreRefusal(); !refusal.empty()) {
        showOutcome({refusal, {}}, tr("The mouse was not restored: %1"));
        return;
    }
    m_face.raiseBusy();
    Backup::Outcome outcome;
    // Files go first. If this fails the mouse has not been written, and the messages can say that
    // nothing was restored.
    outcome.error = Backup::restoreFiles(*backup);
    if (!outcome.ok()) {
        // Nothing was restored: the window and its unapplied changes stay.
        m_face.lowerBusy();
        showOutcome(outcome, tr("The mouse was not restored: %1"));
        return;
    }
    MorvikAction::runBehindOverlay([&] { outcome = Backup::restoreMouse(*backup); },
                                   tr("Writing the backup to the mouse…"));
    m_face.lowerBusy();
    // The window follows even when writing the mouse failed, because the files are already the
    // backup's by then; the second argument tells it which case it is.
    m_face.followRestoredMouse(backup->activeProfile, outcome.ok());
    showOutcome(outcome, tr("The mouse was not restored completely: %1"));
    if (outcome.ok())
        m_face.say(tr("The mouse was restored from %1").arg(QFileInfo(*file).fileName()), false);
}

void MainMaintenance::showOutcome(const Backup::Outcome& outcome, const QString& failure)
{
    // Warnings are shown whether or not the job succeeded. The success text is left to the caller,
    // and `failure` needs a %1 for the error.
    for (const std::string& line : outcome.warnings)
        m_face.showMessage(QString::fromStdString(line));
    if (!outcome.ok()) {
        const QString text = failure.arg(QString::fromStdString(outcome.error));
        m_face.say(text, true);
        m_face.showMessage(text);
    }
}
