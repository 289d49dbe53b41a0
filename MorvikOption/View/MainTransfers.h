// The main window's transfers with the mouse: Apply (on the worker), OK and
// the write of the buttons on this thread, the read of all profiles at
// start, and what follows when a transfer ends. It holds which transfer is
// under way; what it needs of the window goes through Face, so it runs
// without one.
#pragma once

#include "BusyFace.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace MorvikAction { struct SyncResult; struct TransferOutcome; }

class MainTransfers {
public:
    // What a transfer needs of the window it runs for.
    class Face : public BusyFace {
    public:
        // Changes wait for Apply (true) or the mouse holds them (false); the
        // Apply button shows it.
        virtual void setNeedSave(bool waiting) = 0;
        // The working copy's buttons are what the mouse holds now.
        virtual void noteMouseButtons() = 0;
        // All profiles were read: the window shows the active one.
        virtual void followReadProfiles() = 0;
        // The mouse went away under a transfer: end and start again.
        virtual void relaunch() = 0;
        virtual void closeApp() = 0;
        virtual void showMessage(const QString& text) = 0;
        // One short line in the window saying what was done, or what failed
        // and why.
        virtual void say(const QString& text, bool failed) = 0;
    };

    explicit MainTransfers(Face& face) : m_face(face) {}

    // Apply: saves the working copy and starts its write on the worker.
    void apply();
    // Writes the working copy's buttons on this thread and saves the
    // profiles; false (with a warning shown) when the mouse did not take them.
    bool writeButtonsNow();
    // OK: the buttons written now, then the end; false (the window stays)
    // when the write failed.
    bool ok();
    // Starts the read of all profiles unless a transfer or session runs.
    void readAll();
    // The end of a transfer, `code` as the overlay's hide event carries it,
    // with what the worker left.
    void finish(std::optional<int32_t> code, const std::optional<MorvikAction::TransferOutcome>& outcome);

    // The write of a reset profile `slot` started (its end is told here).
    void resetStarted(int32_t slot) { m_resetSlot = slot; }

    // True from readAll until its end: a profile switch waits for it.
    bool readAllRunning() const { return m_readAllRunning; }

    // The warning shown when a transfer failed while doing `what`.
    static QString failureText(const MorvikAction::SyncResult* result, const QString& what);
    void warnFailed(const MorvikAction::SyncResult* result, const QString& what);

private:
    Face& m_face;
    bool m_applyRunning = false;    // the transfer under way is an Apply
    bool m_readAllRunning = false;  // the transfer under way reads all profiles
    int32_t m_writeSlot = 0;        // the slot an Apply writes
    std::optional<int32_t> m_resetSlot;  // the transfer under way writes this reset slot
};
