/*
 * Asks libplist whether the bytes are binary and runs the matching structural check; whatever is
 * not binary is judged as XML.
 */
#include "KRPlistCheck.h"

#include "KRBinaryPlistCheck.h"
#include "KRXmlPlistCheck.h"

#include <cstdint>

#include <plist/plist.h>

namespace KRAction {

bool isSafePlist(std::string_view bytes)
{
    if (plist_is_binary(bytes.data(), static_cast<uint32_t>(bytes.size())))
        return isSafeBinaryPlist(bytes);
    return isSafeXmlPlist(bytes);
}

} // namespace KRAction
