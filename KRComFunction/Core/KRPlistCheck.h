// Whether a property list, binary or XML, may be handed to libplist: the
// check of its form (KRBinaryPlistCheck.h, KRXmlPlistCheck.h).
#pragma once

#include <string_view>

namespace KRAction {

bool isSafePlist(std::string_view bytes);

} // namespace KRAction
