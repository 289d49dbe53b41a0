// morvikctl export, import and diff: a profile as JSON text a user keeps.
#pragma once

#include "CtlCommon.h"

namespace MorvikCtl {

int cmdExport(Args args);
int cmdImport(Args args);
int cmdDiff(Args args);

} // namespace MorvikCtl
