/*
 * Holds the one shared delay record, built on the first call.
 */
#include "MacroDelaySettings.h"

MacroDelaySettings& macroDelaySettings()
{
    static MacroDelaySettings settings;
    return settings;
}
