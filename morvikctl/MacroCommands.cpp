#include "MacroCommands.h"

#include "KRKeyedArchive.h"
#include "MorvikAction/MacroLibrary.h"
#include "MorvikAction/MacroRules.h"
#include "MorvikAction/MenuCatalogue.h"
#include "MorvikAction/SysPath.h"

#include <cstdio>

namespace fs = std::filesystem;

namespace MorvikCtl {

namespace {

void loadLibrary()
{
    MorvikAction::initMenuList();
    std::error_code ec;
    if (!fs::exists(MorvikAction::sysPath() / MorvikAction::kMenuFileName, ec))
        throw Failure("no menu file in " + MorvikAction::sysPath().string());
}

int list(Args args)
{
    if (!args.empty())
        throw UsageError("macros list takes no arguments");
    loadLibrary();
    for (const auto& m : MorvikAction::macroListArrs())
        std::printf("%d\t%s\t%zu steps\tloop %d\n", m->macroId, m->nameStr.c_str(), m->keyInfoArr.size(), m->loopTime);
    return kOk;
}

int exportMacro(Args args)
{
    if (args.size() != 2)
        throw UsageError("wrong number of arguments");
    const long id = parseNumberArg(args[0], 1, INT32_MAX, "ID");
    loadLibrary();
    const auto macro = MorvikAction::getMacroById(static_cast<int32_t>(id));
    if (!macro)
        throw Failure("no macro with identifier " + args[0]);
    if (!KRAction::SaveObject(KRCodingRef<MacroInfo>(*macro), args[1]))
        throw Failure("cannot write " + args[1]);
    return kOk;
}

int importMacro(Args args)
{
    if (args.size() != 1)
        throw UsageError("wrong number of arguments");
    const fs::path file = args[0];
    loadLibrary();
    // The same checks as the macro editor's import: playable steps, the
    // macro area, a free name, room in the library and an identifier that
    // no button of the profiles names.
    std::string why;
    const auto macro = MorvikAction::prepareMacroImport(file, MorvikAction::macroIdsNamedByButtons(), &why);
    if (!macro)
        throw Failure(args[0] + ": " + why);
    MorvikAction::macroListArrs().push_back(macro);
    if (!MorvikAction::saveMenuList())
        throw Failure("cannot save the macro library in " + MorvikAction::sysPath().string());
    std::printf("imported \"%s\" as macro %d\n", macro->nameStr.c_str(), macro->macroId);
    return kOk;
}

} // namespace

int cmdMacros(Args args)
{
    if (args.empty())
        throw UsageError("missing subcommand");
    if (args[0] == "list")
        return list(args.subspan(1));
    if (args[0] == "export")
        return exportMacro(args.subspan(1));
    if (args[0] == "import")
        return importMacro(args.subspan(1));
    throw UsageError("unknown subcommand \"" + args[0] + "\"");
}

} // namespace MorvikCtl
