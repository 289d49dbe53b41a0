// morvikctl rules: which profile the daemon takes for the focused application.
#pragma once

#include "CtlCommon.h"

namespace MorvikCtl {

int cmdRules(Args args);

} // namespace MorvikCtl
