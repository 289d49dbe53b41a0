#include "NodeData.h"

int32_t MacroInfo::getComMacroCount(const MacroKeyInfo& step, const MacroCommandLookup& commands)
{
    const auto keys = commands ? commands(step.keyCode) : std::nullopt;
    if (!keys)
        return 0;
    int32_t count = 0;
    for (int32_t key : *keys) {
        if (key == kMacroCommandEmptyKey)
            break;
        count += 2;
    }
    return count;
}

int32_t MacroInfo::getMacroCount(const MacroCommandLookup& commands) const
{
    int32_t count = 0;
    for (const auto& step : keyInfoArr) {
        if (step.keyFlag == kMacroCommand)
            count += getComMacroCount(step, commands);
        else
            count += step.delay > 0 ? 3 : 1;
    }
    return count;
}
