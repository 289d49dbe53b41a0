// morvikctl commands that talk to the mouse byte by byte.
#pragma once

#include "CtlCommon.h"

namespace MorvikCtl {

int cmdStatus(Args args);
int cmdPeek(Args args);
int cmdPoke(Args args);
int cmdSwitchProfile(Args args);
int cmdReset(Args args);

} // namespace MorvikCtl
