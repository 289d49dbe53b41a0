// Display names of the stored virtual key codes of recorded macros.
#pragma once

#include <QString>

#include <cstdint>

namespace KRKey {

// "A", "Return", "F5", "Left Shift", ...; a code without a name reads
// "Key <code>" so that a step is never shown without its key.
QString getStrByKeycode(uint32_t keyCode);

} // namespace KRKey
