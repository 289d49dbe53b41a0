// The question asked when button changes the mouse has not got would be
// left behind: on closing the window and on choosing another profile. Its
// answers are verbs, so that no answer can be read as "stay" in one place
// and "drop them" in the other; Escape and closing the question keep
// everything as it is.
#pragma once

class QWidget;

enum class UnappliedAnswer {
    Apply,    // write them to the mouse, then go on
    Discard,  // go on without them
    Stay,     // keep editing / stay on the profile
};

UnappliedAnswer askUnappliedOnClose(QWidget* parent);
// `shownProfile`: the profile shown now, 1..5.
UnappliedAnswer askUnappliedOnSwitch(int shownProfile, QWidget* parent);
