/*
 * Shows and edits the rules that tie applications to profiles, with an optional default, in the
 * preferences file. Adding, removing and setting the default each wrap one FocusRules call in a
 * lambda and give it to change, which loads the rules, applies the edit and saves. A refused edit
 * throws before the save, so nothing is written.
 */
#include "RuleCommands.h"

#include "MorvikPrefs/FocusRules.h"

#include <cstdio>
#include <functional>

namespace MorvikCtl {

namespace {

using MorvikAction::FocusRules;

void requireArgs(Args args, size_t min, size_t max, const char* synopsis)
{
    if (args.size() < min || args.size() > max)
        throw UsageError(std::string("wrong number of arguments: rules ") + synopsis);
}

// The rules keep profiles as the window counts them, 1 to 5.
int ruleProfileArg(Args args)
{
    // profileArg counts from 0, so the user's 3 arrives as 2 and is shifted back to 3 before it is
    // stored.
    return profileArg(args) + MorvikAction::kFocusFirstSlot;
}

// The rules as they are now; the file unreadable is a failure here, since a
// change would move it aside.
FocusRules loadRules()
{
    const MorvikAction::AppPreferences prefs;
    if (prefs.fileState() == MorvikAction::AppPreferences::FileState::Unreadable)
        throw Failure("the preferences file " + prefs.path().string() + " cannot be read");
    return FocusRules::load(prefs);
}

// Applies `change` (why it is refused, or none) and saves; the daemon
// takes the file's new rules at once.
int change(const std::function<std::optional<std::string>(FocusRules&)>& edit)
{
    FocusRules rules = loadRules();
    // An edit returns the reason it was refused, or an empty optional when it was applied.
    if (const auto refused = edit(rules))
        throw Failure(shown(*refused));
    const MorvikAction::AppPreferences prefs;
    std::string why;
    // Saving may fail without giving a reason; the message then names the file instead.
    if (!rules.save(prefs, &why))
        throw Failure(why.empty() ? "cannot write the preferences file " + prefs.path().string() : shown(why));
    return kOk;
}

int list(Args args)
{
    requireArgs(args, 0, 0, "list");
    const FocusRules rules = loadRules();
    // Slots are printed without adding 1, as rules already count from 1. The default comes last
    // and has a line even when unset.
    for (const auto& rule : rules.rules())
        std::printf("%s\t%d\n", shown(rule.application).c_str(), rule.slot);
    if (rules.defaultSlot())
        std::printf("default\t%d\n", *rules.defaultSlot());
    else
        std::printf("default\tnone\n");
    return kOk;
}

int add(Args args)
{
    // Up to three words, because PROFILE may itself be two, as in "--slot 3".
    requireArgs(args, 2, 3, "add APPLICATION PROFILE");
    // Checked before the rules are loaded, so a bad name counts as a usage error rather than a
    // failure.
    if (const auto problem = MorvikAction::focusNameProblem(args[0]))
        throw UsageError(*problem);
    const int slot = ruleProfileArg(args.subspan(1));
    return change([&](FocusRules& rules) { return rules.add(args[0], slot); });
}

int remove(Args args)
{
    requireArgs(args, 1, 1, "remove APPLICATION");
    return change([&](FocusRules& rules) { return rules.remove(args[0]); });
}

int setDefault(Args args)
{
    requireArgs(args, 1, 2, "default PROFILE|none");
    // "none" clears the default. The other branch is spelled as std::optional<int> because nullopt
    // and a plain int have no common type for the conditional.
    const std::optional<int> slot =
        args.size() == 1 && args[0] == "none" ? std::nullopt : std::optional<int>(ruleProfileArg(args));
    return change([&](FocusRules& rules) { return rules.setDefaultSlot(slot); });
}

} // namespace

int cmdRules(Args args)
{
    if (args.empty())
        throw UsageError("missing what to do");
    // Drops the command word, so the argument counts checked in the handlers cover operands only.
    const Args rest = args.subspan(1);
    if (args[0] == "list")
        return list(rest);
    if (args[0] == "add")
        return add(rest);
    if (args[0] == "remove")
        return remove(rest);
    if (args[0] == "default")
        return setDefault(rest);
    throw UsageError("unknown rules command \"" + shown(args[0]) + "\"");
}

} // namespace MorvikCtl
