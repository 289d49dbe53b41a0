// morvikctl tray: whether the daemon shows its tray icon.
#pragma once

#include "CtlCommon.h"

namespace MorvikCtl {

int cmdTray(Args args);

} // namespace MorvikCtl
