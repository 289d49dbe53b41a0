// morvikctl commands on profile files: no mouse needed.
#pragma once

#include "CtlCommon.h"

namespace MorvikCtl {

int cmdProfile(Args args);  // profile show FILE.pro [--json] | profile list

} // namespace MorvikCtl
