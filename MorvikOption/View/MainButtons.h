// The main window's button assignment without the window: which of the
// eight mouse buttons is selected and which is under the pointer, the rule
// that one button stays a left click, and the buttons the mouse holds, to
// which unapplied edits go back.
#pragma once

#include "MorvikCodecs/DeviceRecords.h"
#include "MorvikConstants/DeviceCounts.h"

#include <array>
#include <cstdint>

class MainButtons {
public:
    // The selected button 1..8, 0 none.
    int32_t selected() const { return m_selected; }
    void select(int32_t button) { m_selected = button; }
    bool hasSelection() const { return m_selected >= 1 && m_selected <= Morvik::kButtonCount; }

    // The button under the pointer 0..7, -1 none.
    int32_t hovered() const { return m_hovered; }
    void hover(int32_t index) { m_hovered = index; }
    // The button the assignment display shows (0..7): the one under the
    // pointer, else the selected one; -1 for none.
    int32_t shownIndex() const;

    // False when giving button `item` (1..8) another function would leave
    // `profile` without a left click: the selected button is the only one.
    bool leftClickStays(const _Morvik_PROFILE& profile, int32_t item) const;

    // Whether `current` does what `factory` does (the Default button is
    // offered only when it does not).
    static bool sameFunction(const _BTN_INFO& factory, const _BTN_INFO& current);

    // Remembers `profile`'s buttons as what the mouse holds.
    void noteMouseButtons(const _Morvik_PROFILE& profile);
    // Puts `profile`'s buttons back to what the mouse holds; true when that
    // changed any of them.
    bool dropUnapplied(_Morvik_PROFILE& profile) const;

private:
    int32_t m_selected = 0;
    int32_t m_hovered = -1;
    std::array<_BTN_INFO, Morvik::kButtonCount> m_mouseButtons{};
};
