// morvikctl commands on the session bus: send the configuration
// application's messages to the daemon, and watch both directions.
#pragma once

#include "CtlCommon.h"

namespace MorvikCtl {

int cmdNotify(Args args);
int cmdWatch(Args args);

} // namespace MorvikCtl
