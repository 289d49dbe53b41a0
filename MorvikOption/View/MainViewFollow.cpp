// How the main window keeps to what the mouse holds: the mouse missing for a
// moment at start, profile switches made with the mouse's own button (also
// while a sub-window is open), and button changes the mouse has not got.
#include "MainView.h"

#include "KRActionUI.h"
#include "KRNoTitleWindow.h"
#include "MorvikProfiles/ProfieController.h"
#include "MorvikRuntime/MorvikLog.h"
#include "MorvikTransport/DeviceProtocol.h"
#include "MorvikTransport/MorvikTiming.h"
#include "PanelKit/EndCleanup.h"
#include "PanelKit/LoadView.h"
#include "PanelKit/NeedSave.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {

// A mouse plugged back a moment ago takes a few seconds to be announced
// again; a start in that moment waits this long before it gives up.
constexpr std::chrono::microseconds kMouseBackWait{4'000'000};
constexpr std::chrono::milliseconds kMouseLookInterval{20};

} // namespace

bool MainView::waitForMouse()
{
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(Morvik::Timing::scaled(kMouseBackWait));
    // The overlay is part of the main window: show the window behind it.
    if (auto* w = qobject_cast<KRNoTitleWindow*>(window())) {
        w->center();
        w->show();
    }
    MorvikAction::showLoadViewPro();
    QEventLoop loop;
    QTimer look;
    // The mouse's arrival is delivered by this thread's event loop.
    QObject::connect(&look, &QTimer::timeout, &loop, [&loop] {
        if (MorvikAction::checkListenDev())
            loop.quit();
    });
    look.start(kMouseLookInterval);
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    if (!MorvikAction::checkListenDev())
        loop.exec();
    // An arrival announced as the time ran out still counts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    MorvikAction::hideLoadViewPro();
    return MorvikAction::checkListenDev();
}

void MainView::noteMouseButtons()
{
    m_buttons.noteMouseButtons(selProfile());
}

void MainView::dropUnappliedButtons(bool userChose)
{
    if (!isNeedSave)
        return;
    const bool differed = m_buttons.dropUnapplied(selProfile());
    isNeedSave = false;
    refreshApplyBtn();
    if (!differed)
        return;
    // The sub-windows store the working copy into the profile and save it
    // (the performance panel, the macro editor's OK): put the record and
    // the file back to what the mouse holds as well.
    ProfieController& controller = ProfieController::getShareProCon();
    controller.saveSelProfileToData();
    std::string why;
    if (!controller.saveToSys(&why))
        MORVIK_WARNING("the profiles could not be saved: %s", why.c_str());
    displayBtnInfo();
    if (userChose)
        return;  // the user said to drop them: nothing to tell
    KRAction::showInfoMessage(tr("The mouse switched to another profile. The button changes that were not applied "
                                 "to profile %1 were dropped; it shows what the mouse holds.")
                                  .arg(controller.currFWProfileIndex() + 1),
                              window());
}

void MainView::changeProfilePro(int32_t slot)
{
    if (slot < 0 || slot > 4) {
        MORVIK_WARNING("the daemon reported profile slot %d; ignored", slot);
        return;
    }
    if (subWindowOpen()) {
        // The sub-window works on the profile shown; the switch follows when
        // it closes.
        m_queuedSlot = slot;
        return;
    }
    if (m_transfers.readAllRunning()) {
        // Followed once all profiles are read (the slot is not read again).
        m_queuedSlot = slot;
        return;
    }
    m_queuedSlot.reset();
    // While a transfer runs the selector refuses the change (below).
    if (isModalSeron == 0 && !MorvikAction::isAppEnding() && profileStep->currentSetp() != slot + 1)
        dropUnappliedButtons();
    isFWChangeProfile = true;
    profileStep->selectindex(slot + 1);
    isFWChangeProfile = false;
}

void MainView::catchUpProfileSwitch()
{
    if (!m_queuedSlot)
        return;
    // After the session's end has run and the busy counter is back.
    QPointer<MainView> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self && self->m_queuedSlot && !self->subWindowOpen())
                self->changeProfilePro(*self->m_queuedSlot);
        },
        Qt::QueuedConnection);
}

void MainView::tellSubWindowLost(bool kept)
{
    if (kept) {
        KRAction::showInfoMessage(
            tr("The mouse was unplugged while a settings window was open. The changes to profile %1 that were not "
               "applied are kept: the configuration starts again when the mouse is back and offers them.")
                .arg(ProfieController::getShareProCon().currFWProfileIndex() + 1),
            window());
        return;
    }
    KRAction::showInfoMessage(tr("The mouse was unplugged while a settings window was open. The changes made there "
                                 "that were not applied are lost. The configuration starts again when the mouse is "
                                 "back."),
                              window());
}
