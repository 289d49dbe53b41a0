// morvikctl commands on the macro library of the data folder and on macro
// files (.mac): no mouse needed.
#pragma once

#include "CtlCommon.h"

namespace MorvikCtl {

int cmdMacros(Args args);  // macros list | macros export ID FILE.mac | macros import FILE.mac

} // namespace MorvikCtl
