// morvikctl commands that move whole profile areas between the saved
// profiles and the mouse.
#pragma once

#include "CtlCommon.h"

namespace MorvikCtl {

int cmdReadAll(Args args);        // read-all
int cmdApply(Args args);          // apply SLOT
int cmdWriteButtons(Args args);   // write-buttons SLOT
int cmdWriteLights(Args args);    // write-lights SLOT
int cmdWriteSettings(Args args);  // write-settings SLOT
int cmdActiveProfile(Args args);  // active-profile

} // namespace MorvikCtl
