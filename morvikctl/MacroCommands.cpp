/*
 * Lists, exports and imports the macros of the library on disk. Each subcommand checks its
 * argument count and then calls loadLibrary, which must come before any use of the shared list
 * macroListArrs(). A wrong call throws UsageError, and an operation that does not succeed throws
 * Failure with the reason.
 */
#include "MacroCommands.h"

#include "KRAction.h"
#include "KRKeyedArchive.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MacroRules.h"
#include "MorvikCatalogues/MacroValidation.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikPrefs/SysPath.h"

#include <cstdio>

namespace fs = std::filesystem;

namespace MorvikCtl {

namespace {

// Turns a failed load into a Failure carrying the loader's own reason, so code after this call can
// count on the library.
void loadLibrary()
{
    std::string why;
    if (!MorvikAction::initMenuList(&why))
        throw Failure(why);
}

int list(Args args)
{
    if (!args.empty())
        throw UsageError("macros list takes no arguments");
    loadLibrary();
    for (const auto& m : MorvikAction::macroListArrs())
        std::printf("%d\t%s\t%zu steps\tloop %d\n", m->macroId, shown(m->nameStr).c_str(), m->keyInfoArr.size(),
                    m->loopTime);
    return kOk;
}

int exportMacro(Args args)
{
    if (args.size() != 2)
        throw UsageError("wrong number of arguments");
    // The upper limit makes the cast to int32_t below exact, so a large number cannot turn into
    // another macro's identifier.
    const long id = parseNumberArg(args[0], 1, INT32_MAX, "ID");
    loadLibrary();
    const auto macro = MorvikAction::getMacroById(static_cast<int32_t>(id));
    if (!macro)
        throw Failure("no macro with identifier " + args[0]);
    std::string why;
    if (!MorvikAction::writeMacroFile(*macro, args[1], &why))
        throw Failure(shown(args[1]) + ": " + why);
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
    // Identifiers that buttons already name are kept out, or a button whose macro is absent would
    // start to play the imported one.
    const auto macro = MorvikAction::prepareMacroImport(file, MorvikAction::macroIdsNamedByButtons(), &why);
    if (!macro)
        throw Failure(shown(args[0]) + ": " + why);
    // The macro must be in the shared list before saveMenuList, which takes no argument and so has
    // to find it there.
    MorvikAction::macroListArrs().push_back(macro);
    if (!MorvikAction::saveMenuList())
        throw Failure("cannot save the macro library in " + MorvikAction::sysPath().string());
    std::printf("imported \"%s\" as macro %d\n", shown(macro->nameStr).c_str(), macro->macroId);
    return kOk;
}

} // namespace

// Handlers get the words after the subcommand, so their args[0] is the first operand.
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
