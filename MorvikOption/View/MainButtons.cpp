/*
 * Tracks the selected and hovered buttons and compares or restores a profile's button records.
 * Selection counts from 1 and hover from 0, so the two are converted before indexing.
 * noteMouseButtons has to run before dropUnapplied, which otherwise writes zeroed records into the
 * profile.
 */
#include "MainButtons.h"

#include <algorithm>
#include <iterator>

namespace {

bool sameButtons(const _BTN_INFO* a, const _BTN_INFO* b)
{
    // The records are plain bytes, as the profile files store them.
    return std::equal(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(a + Morvik::kButtonCount),
                      reinterpret_cast<const char*>(b));
}

} // namespace

int32_t MainButtons::shownIndex() const
{
    if (m_hovered >= 0 && m_hovered < Morvik::kButtonCount)
        return m_hovered;
    // Selected button 3 gives index 2.
    return hasSelection() ? m_selected - 1 : -1;
}

bool MainButtons::leftClickStays(const _Morvik_PROFILE& profile, int32_t item) const
{
    if (item < 1 || item > Morvik::kButtonCount)
        return false;
    // If button 1 holds the only left click, the count is 1 and the change is refused; with button
    // 5 a left click too, it is 2 and allowed.
    if (hasSelection() && profile.btnInfo[item - 1].FuncID == Morvik::kFuncIdLeftClick) {
        int count = 0;
        for (const _BTN_INFO& b : profile.btnInfo)
            count += b.FuncID == Morvik::kFuncIdLeftClick ? 1 : 0;
        return count >= 2;
    }
    return true;
}

bool MainButtons::sameFunction(const _BTN_INFO& factory, const _BTN_INFO& current)
{
    return factory.FuncID == current.FuncID && factory.FuncTableId == current.FuncTableId
        && std::equal(std::begin(factory.KeyBit), std::end(factory.KeyBit), std::begin(current.KeyBit));
}

void MainButtons::noteMouseButtons(const _Morvik_PROFILE& profile)
{
    std::copy(std::begin(profile.btnInfo), std::end(profile.btnInfo), m_mouseButtons.begin());
}

bool MainButtons::dropUnapplied(_Morvik_PROFILE& profile) const
{
    // Compared before the copy, after which both sides are equal.
    const bool differed = !sameButtons(profile.btnInfo, m_mouseButtons.data());
    std::copy(m_mouseButtons.begin(), m_mouseButtons.end(), std::begin(profile.btnInfo));
    return differed;
}
