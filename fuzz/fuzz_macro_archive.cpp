// Macro files (keyed archives): any bytes read as a macro and as a menu
// entry; whatever is read is written and read back the same.
#include "NodeData.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto macro = KRKeyedUnarchiver::unarchiveObjectWithData<MacroInfo>(bytes)) {
        const auto again = KRKeyedUnarchiver::unarchiveObjectWithData<MacroInfo>(
            KRKeyedArchiver::archivedDataWithRootObject(KRCodingRef<MacroInfo>(*macro)));
        if (!again || again->nameStr != macro->nameStr || again->keyInfoArr != macro->keyInfoArr
            || again->loopTime != macro->loopTime)
            std::abort();
    }
    (void)KRKeyedUnarchiver::unarchiveObjectWithData<MenuInfo>(bytes);
    return 0;
}
