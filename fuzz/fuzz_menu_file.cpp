// The menu file: catalogues and macro library loaded from any bytes, looked
// up, counted and saved again.
#include "FuzzHome.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHome::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzHome::writeFile(MorvikAction::sysPath() / MorvikAction::kMenuFileName, data, size);
    MorvikAction::initMenuList();
    MorvikAction::refreshMenuList();
    for (const auto& macro : MorvikAction::macroListArrs())
        (void)macro->getMacroCount();
    _BTN_INFO btn{};
    (void)MorvikAction::getSingleByBtnInfo(btn);
    (void)MorvikAction::getSingleNameById(1);
    (void)MorvikAction::getMacroMenuNameById(0x101);
    (void)MorvikAction::getNewMacorId();
    MorvikAction::saveMenuList();
    return 0;
}
