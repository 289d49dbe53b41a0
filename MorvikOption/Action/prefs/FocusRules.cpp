/*
 * Loads, checks, edits and saves the table that maps application names to slots. The rules sit in
 * a vector in the order they were added, beside a hash index from the lower-cased name to the
 * vector position; add and remove must change both together, since find trusts the index without a
 * check. Loading passes stored entries through the same add as a user's edit, so both obey the
 * same limits. slotFor answers from memory, and nothing reaches the file until save.
 */
#include "MorvikPrefs/FocusRules.h"

#include "KRPlistValues.h"
#include "MorvikRuntime/MorvikLog.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include <plist/plist.h>

namespace MorvikAction {

namespace {

constexpr const char* kApplicationKey = "Application";
constexpr const char* kSlotKey = "Slot";

std::optional<std::string> slotProblem(int slot)
{
    if (slot < kFocusFirstSlot || slot > kFocusLastSlot)
        return "the slot must be from " + std::to_string(kFocusFirstSlot) + " to " + std::to_string(kFocusLastSlot)
               + ", not " + std::to_string(slot);
    return std::nullopt;
}

std::optional<int> integerOf(plist_t node)
{
    // Only an integer node counts: a string "3" gives none.
    if (!node || plist_get_node_type(node) != PLIST_UINT)
        return std::nullopt;
    uint64_t value = 0;
    plist_get_uint_val(node, &value);
    // The range is checked on all 64 bits before narrowing, so a stored 4294967297 is refused
    // rather than cut down to 1.
    if (value < static_cast<uint64_t>(kFocusFirstSlot) || value > static_cast<uint64_t>(kFocusLastSlot))
        return std::nullopt;
    return static_cast<int>(value);
}

char lowerAscii(char c)
{
    // Independent of the locale. Bytes from 0x80 up pass unchanged, so UTF-8 names stay intact,
    // but "É" and "é" count as different.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::optional<std::string> focusNameProblem(std::string_view name)
{
    if (name.empty())
        return std::string("the application name is empty");
    if (name.size() > kFocusMaxNameLength)
        return "the application name is longer than " + std::to_string(kFocusMaxNameLength) + " bytes";
    if (std::any_of(name.begin(), name.end(), [](char c) {
            // Without the cast, UTF-8 bytes would be negative where char is signed, and would pass
            // for control characters.
            const auto u = static_cast<unsigned char>(c);
            return u < 0x20 || u == 0x7f;
        }))
        return std::string("the application name holds control characters");
    if (name.front() == ' ' || name.back() == ' ')
        return std::string("the application name starts or ends with a space");
    return std::nullopt;
}

bool sameApplication(std::string_view a, std::string_view b)
{
    // The form with both ends compares lengths too, so "Fire" does not match "Firefox".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

FocusRules FocusRules::load(const AppPreferences& prefs)
{
    FocusRules loaded;
    prefs.readItem(kPrefFocusRules, [&](AppPreferences::Node node) {
        const auto list = static_cast<plist_t>(node);
        // The node is null when the key is missing. Returning leaves the rules empty, and the
        // default slot below is still read.
        if (!list || plist_get_node_type(list) != PLIST_ARRAY)
            return;
        // Walked with an iterator: libplist finds an item by its index, and
        // counts the items, by going along the list from its start.
        plist_array_iter it = nullptr;
        plist_array_new_iter(list, &it);
        uint32_t index = 0;
        uint32_t beyond = 0;
        for (plist_t entry = nullptr;; ++index) {
            plist_array_next_item(list, it, &entry);
            if (!entry)
                break;
            // The limit counts accepted rules, not entries read: of 1002 entries whose first 2 are
            // spoilt, the other 1000 all load.
            if (loaded.m_rules.size() >= kFocusMaxRules) {
                ++beyond;
                continue;
            }
            const bool isDict = plist_get_node_type(entry) == PLIST_DICT;
            const auto name = isDict ? plistStringValue(plist_dict_get_item(entry, kApplicationKey)) : std::nullopt;
            const auto slot = isDict ? integerOf(plist_dict_get_item(entry, kSlotKey)) : std::nullopt;
            // add returns a text when it refuses, so a true value here means left out. The tests
            // before it keep an empty optional from being read.
            if (!name || !slot || loaded.add(*name, *slot))
                MORVIK_WARNING("preferences: focus rule %u left out (no usable name and slot 1-5, or a second rule "
                               "for one application)",
                               index + 1);
        }
        // The iterator is the caller's to free; the list and its entries still belong to the
        // preferences' tree.
        std::free(it);
        if (beyond > 0)
            MORVIK_WARNING("preferences: %u focus rules beyond the first %zu left out (no more are taken)", beyond,
                           kFocusMaxRules);
    });
    prefs.readItem(kPrefFocusDefaultSlot, [&](AppPreferences::Node node) {
        loaded.m_defaultSlot = integerOf(static_cast<plist_t>(node));
        // A missing key is normal and passes silently; only a value that is there but unusable is
        // logged.
        if (node && !loaded.m_defaultSlot)
            MORVIK_WARNING("preferences: the default focus slot is not 1-5; none taken");
    });
    return loaded;
}

bool FocusRules::save(const AppPreferences& prefs, std::string* why) const
{
    plist_t list = plist_new_array();
    for (const FocusRule& rule : m_rules) {
        plist_t entry = plist_new_dict();
        plist_dict_set_item(entry, kApplicationKey, plist_new_string(rule.application.c_str()));
        plist_dict_set_item(entry, kSlotKey, plist_new_uint(static_cast<uint64_t>(rule.slot)));
        plist_array_append_item(list, entry);
    }
    // Null removes the key, so clearing the default slot also takes it out of the file.
    plist_t defaultSlot = m_defaultSlot ? plist_new_uint(static_cast<uint64_t>(*m_defaultSlot)) : nullptr;
    return prefs.setItems({{kPrefFocusRules, list}, {kPrefFocusDefaultSlot, defaultSlot}}, why);
}

std::string FocusRules::foldedName(std::string_view application)
{
    std::string folded(application);
    std::transform(folded.begin(), folded.end(), folded.begin(), lowerAscii);
    return folded;
}

// The pointer leads into m_rules and holds only until the next add or remove.
const FocusRule* FocusRules::find(std::string_view application) const
{
    const auto it = m_index.find(foldedName(application));
    return it == m_index.end() ? nullptr : &m_rules[it->second];
}

std::optional<std::string> FocusRules::add(const std::string& application, int slot)
{
    if (auto problem = focusNameProblem(application))
        return problem;
    if (auto problem = slotProblem(slot))
        return problem;
    if (const FocusRule* taken = find(application))
        return "there is a rule for \"" + taken->application + "\" already (profile " + std::to_string(taken->slot)
               + ")";
    if (m_rules.size() >= kFocusMaxRules)
        return "there are " + std::to_string(m_rules.size()) + " rules already, the most there can be; remove one "
               "first";
    // Must come before push_back: the size is then the position the new rule will get.
    m_index.emplace(foldedName(application), m_rules.size());
    m_rules.push_back({application, slot});
    return std::nullopt;
}

std::optional<std::string> FocusRules::remove(std::string_view application)
{
    const auto it = m_index.find(foldedName(application));
    if (it == m_index.end())
        return "there is no rule for \"" + std::string(application) + "\"";
    const size_t at = it->second;
    m_index.erase(it);
    // With three rules and at = 1, the rule at 2 moves to 1 and the one at 0 stays. The whole
    // index is walked to follow this, so a removal costs more with more rules, unlike a look-up.
    m_rules.erase(m_rules.begin() + static_cast<std::ptrdiff_t>(at));
    // The rules after it moved up by one.
    for (auto& [name, position] : m_index)
        if (position > at)
            --position;
    return std::nullopt;
}

std::optional<std::string> FocusRules::setDefaultSlot(std::optional<int> slot)
{
    if (slot)
        if (auto problem = slotProblem(*slot))
            return problem;
    m_defaultSlot = slot;
    return std::nullopt;
}

std::optional<int> FocusRules::slotFor(const std::vector<std::string>& names) const
{
    // The order of the names decides, not that of the rules: with rules A for 2 and B for 4, the
    // names {B, A} give 4.
    for (const std::string& name : names)
        if (const FocusRule* rule = find(name))
            return rule->slot;
    return m_defaultSlot;
}

} // namespace MorvikAction
