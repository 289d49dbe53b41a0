// morvikctl commands that keep the whole mouse in one file and put it back.
#pragma once

#include "CtlCommon.h"

namespace MorvikCtl {

int cmdBackup(Args args);   // backup FILE
int cmdRestore(Args args);  // restore FILE

} // namespace MorvikCtl
