// Linked into a test program whose tests move the X pointer: its processes
// run on an X server each (QtTestApp.h).
#include "QtTestApp.h"

namespace {
[[maybe_unused]] const bool kAsked = (MorvikUiTest::runOnOwnXServer(), true);
} // namespace
