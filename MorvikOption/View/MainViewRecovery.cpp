// Unapplied edits that outlive the window: kept in the recovery file when
// the window must end because the mouse went away, and offered again by the
// window started when it is back (EditRecovery.h).
#include "MainView.h"

#include "KRActionUI.h"
#include "KRDeviceRequester.h"
#include "KRSetpPanelObj.h"
#include "MorvikPrefs/SysPath.h"
#include "MorvikProfiles/EditRecovery.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "PanelKit/EndCleanup.h"
#include "PanelKit/NeedSave.h"

#include <QDateTime>
#include <QLocale>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Recovery = MorvikAction::EditRecovery;

namespace {

std::filesystem::path recoveryFile()
{
    return Recovery::fileIn(MorvikAction::sysPath());
}

std::string slotFileHash(int32_t slot)
{
    std::ifstream in(ProfieController::profileFolder() / ProfieController::slotFileName(slot + 1), std::ios::binary);
    if (!in)
        return {};
    return Recovery::hashOf(std::string(std::istreambuf_iterator<char>(in), {}));
}

int64_t nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

void MainView::noteMouseIdentity()
{
    const KRDeviceRequester* req = MorvikAction::sysDeviceReq.load();
    if (const auto state = req ? req->currentDeviceState() : std::nullopt)
        m_mouseIdentity = state->fileBase;
}

bool MainView::keepUnappliedEdits()
{
    // Known only while the mouse was there; without it the edits could not
    // be told apart from another mouse's.
    if (m_mouseIdentity.empty())
        return false;
    ProfieController& controller = ProfieController::getShareProCon();
    const int32_t slot = controller.currFWProfileIndex();
    const auto stored = controller.getProfileByFWProId(slot);
    // The sub-windows edit the working copy as well: whatever differs from
    // the slot's record was not applied.
    const bool differs = !stored || std::memcmp(&stored->profileData(), &selProfile(), sizeof(_Morvik_PROFILE)) != 0;
    if (!isNeedSave && !differs)
        return false;
    Recovery::Kept kept;
    kept.slot = slot;
    kept.mouse = m_mouseIdentity;
    kept.keptAt = nowSeconds();
    kept.slotFileHash = slotFileHash(slot);
    kept.record = selProfile();
    std::string why;
    if (!Recovery::keep(recoveryFile(), kept, &why)) {
        MORVIK_WARNING("the unapplied changes to profile %d could not be kept: %s", slot + 1, why.c_str());
        return false;
    }
    MORVIK_INFO("the unapplied changes to profile %d were kept in %s", slot + 1, recoveryFile().c_str());
    return true;
}

void MainView::offerKeptEdits()
{
    if (m_offeredKept || m_mouseIdentity.empty() || MorvikAction::isAppEnding())
        return;
    m_offeredKept = true;
    const Recovery::Look look = Recovery::look(recoveryFile(), m_mouseIdentity, nowSeconds(), slotFileHash);
    if (look.verdict == Recovery::Verdict::OtherMouse || look.verdict == Recovery::Verdict::Dropped)
        MORVIK_WARNING("%s", look.logLine.c_str());
    if (look.verdict != Recovery::Verdict::Offer)
        return;
    const Recovery::Found& found = *look.found;
    const int profile = found.kept.slot + 1;
    QString question = tr("Your unapplied changes to profile %1 were kept. Restore them?").arg(profile);
    // Old or overtaken edits are still the user's: offered, with that said.
    if (found.stale)
        question += QLatin1Char('\n')
                    + tr("They were kept on %1, more than a day ago.")
                          .arg(QLocale().toString(QDateTime::fromSecsSinceEpoch(found.kept.keptAt), QLocale::ShortFormat));
    if (found.slotChanged)
        question += QLatin1Char('\n')
                    + tr("Profile %1 has changed since; restoring them replaces those changes once you apply.")
                          .arg(profile);
    const auto chosen = KRAction::askChoice(question,
                                            {{QMessageBox::Yes, tr("Restore")},
                                             {QMessageBox::Discard, tr("Discard")},
                                             {QMessageBox::Cancel, tr("Ask again next time")}},
                                            QMessageBox::Yes, QMessageBox::Cancel, window());
    if (chosen == QMessageBox::Cancel)
        return;
    if (!Recovery::drop(recoveryFile()))
        MORVIK_WARNING("the kept unapplied changes in %s could not be removed", recoveryFile().c_str());
    if (chosen != QMessageBox::Yes || MorvikAction::isAppEnding())
        return;
    // Shown on their profile, as unapplied edits: nothing reaches the mouse
    // until the user applies them.
    if (profileStep->currentSetp() != profile)
        profileStep->selectindex(profile);
    selProfile() = found.kept.record;
    isNeedSave = true;
    fillSettingData();
    displayBtnInfo();
    refreshApplyBtn();
    say(tr("The kept changes to profile %1 are back; Apply writes them to the mouse.").arg(profile), false);
}
