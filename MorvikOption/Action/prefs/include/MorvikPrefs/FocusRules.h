// Which profile the daemon switches the mouse to when an application gets
// the keyboard focus. A rule names the application by its X11 window class
// (or instance name) or its Wayland app id, compared without regard to the
// case of ASCII letters, and a slot 1..5 as the user counts them; the
// default slot, when set, is taken for every application without a rule.
//
// Kept in the preferences file: "FocusRules", an array of dictionaries
// {"Application": string, "Slot": integer}, and "FocusDefaultSlot", an
// integer. Entries a hand edit spoilt (no name, a slot outside 1..5, a
// second rule for one application) are left out with a log line, as are
// rules beyond kFocusMaxRules.
#pragma once

#include "MorvikPrefs/AppPreferences.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace MorvikAction {

inline constexpr const char* kPrefFocusRules = "FocusRules";
inline constexpr const char* kPrefFocusDefaultSlot = "FocusDefaultSlot";

inline constexpr int kFocusFirstSlot = 1;
inline constexpr int kFocusLastSlot = 5;
// Longer names than any window class or app id in use.
inline constexpr size_t kFocusMaxNameLength = 255;
// The most rules there can be: a file of this many loads in about a
// millisecond (bench_rules_load), and the daemon reads it on every change.
// A reader meeting more keeps the first ones.
inline constexpr size_t kFocusMaxRules = 1000;

struct FocusRule {
    std::string application;
    int slot = kFocusFirstSlot;  // 1..5
    bool operator==(const FocusRule&) const = default;
};

// Why `name` cannot name an application (empty, too long, control
// characters, spaces at either end); none when it can.
std::optional<std::string> focusNameProblem(std::string_view name);
bool sameApplication(std::string_view a, std::string_view b);

class FocusRules {
public:
    // The rules of the preferences file; none when the file or the keys are
    // missing or the file cannot be read.
    static FocusRules load(const AppPreferences& prefs = AppPreferences());
    // False when the file cannot be written, or would be one its readers
    // refuse (the reason in `why`).
    bool save(const AppPreferences& prefs = AppPreferences(), std::string* why = nullptr) const;

    const std::vector<FocusRule>& rules() const { return m_rules; }
    std::optional<int> defaultSlot() const { return m_defaultSlot; }

    // Each returns why the change is refused, none when it was made.
    std::optional<std::string> add(const std::string& application, int slot);
    std::optional<std::string> remove(std::string_view application);
    std::optional<std::string> setDefaultSlot(std::optional<int> slot);

    // The rule's slot of the first of `names` (an application's names,
    // most specific first) that has one, else the default slot.
    std::optional<int> slotFor(const std::vector<std::string>& names) const;

    bool operator==(const FocusRules& other) const
    {
        return m_rules == other.m_rules && m_defaultSlot == other.m_defaultSlot;
    }

private:
    // The name as the index keeps it: ASCII letters in lower case.
    static std::string foldedName(std::string_view application);
    const FocusRule* find(std::string_view application) const;

    std::vector<FocusRule> m_rules;
    // Where each application's rule is in m_rules, by its folded name: a
    // look-up (and the check for a second rule while loading) costs the
    // same for any number of rules.
    std::unordered_map<std::string, size_t> m_index;
    std::optional<int> m_defaultSlot;
};

} // namespace MorvikAction
