// The main window's maintenance of the whole mouse: Reset (the current
// profile back to the factory's), Backup… (the whole mouse into one file)
// and Restore… (back from one). The questions, the file choice, the
// transfers behind the loading overlay and the messages of their outcome
// live here; what it needs of the window goes through Face, so it runs
// without one.
#pragma once

#include "BusyFace.h"

#include <QString>

#include <cstdint>

namespace MorvikAction { struct SyncResult; }
namespace MorvikAction::Backup { struct Outcome; }

class MainMaintenance {
public:
    // What the maintenance needs of the window it runs for.
    class Face : public BusyFace {
    public:
        // Changes are waiting for Apply.
        virtual bool changesWaiting() const = 0;
        // The reset's picture question; true for OK.
        virtual bool confirmReset() = 0;
        // A yes/no question over the window; true for yes.
        virtual bool confirm(const QString& question) = 0;
        virtual void showMessage(const QString& text) = 0;
        // The warning of a failed save or transfer (`what` it was doing).
        virtual void warnFailed(const MorvikAction::SyncResult& result, const QString& what) = 0;
        // The working copy holds the reset profile: the window shows it.
        virtual void followResetProfile() = 0;
        // The files hold the backup's: the window shows slot `activeSlot`;
        // `mouseHoldsIt` false leaves Apply on to write it again.
        virtual void followRestoredMouse(int32_t activeSlot, bool mouseHoldsIt) = 0;
        // The write of the reset profile `slot` is under way; its end is the
        // transfers'.
        virtual void resetWriteStarted(int32_t slot) = 0;
        // One short line in the window saying what was done, or what failed.
        virtual void say(const QString& text, bool failed) = 0;
    };

    explicit MainMaintenance(Face& face) : m_face(face) {}

    // Reset, after the question: the current profile becomes the factory's,
    // is saved and written to the mouse.
    void reset();
    // Backup…: the file asked for, the mouse read into it.
    void backup();
    // Restore…: the file asked for, and after the question the files and
    // the mouse replaced by what it holds.
    void restore();

private:
    // No transfer or session runs: a backup or restore may start.
    bool idle() const;
    void showOutcome(const MorvikAction::Backup::Outcome& outcome, const QString& failure);

    Face& m_face;
};
