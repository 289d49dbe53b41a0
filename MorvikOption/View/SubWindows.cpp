#include "SubWindows.h"

#include "LightOptionView.h"
#include "MacroView.h"
#include "PerformanceView.h"
#include "SingleKeyView.h"
#include "TkeyView.h"

#include <QtGlobal>

#include <array>
#include <optional>

namespace MorvikAction {

namespace {

constexpr SubWindowDef kSubWindows[] = {
    {SubWindow::LightOption, "LightOptionView", {{680, 580}, 60, QT_TRANSLATE_NOOP("SubWindows", "Lighting")}, true},
    {SubWindow::Performance, "PerformanceView", {{603, 536}, 60, QT_TRANSLATE_NOOP("SubWindows", "Performance")}, true},
    {SubWindow::Macro, "MacroView", {{603, 474}, 60, QT_TRANSLATE_NOOP("SubWindows", "Macro Editor")}, false},
    {SubWindow::TKey, "TkeyView", {{281, 324}, 40, QT_TRANSLATE_NOOP("SubWindows", "T Key")}, false},
    {SubWindow::SingleKey, "SingleKeyView", {{282, 181}, 40, QT_TRANSLATE_NOOP("SubWindows", "Single Key")}, false},
};

// Compares each row's kind with its position at compile time, since subWindowDef indexes without
// searching: SubWindow::Macro has the value 2, so its row must be the third. Swapping two rows
// stops the build.
constexpr bool tableInEnumOrder()
{
    for (size_t i = 0; i < std::size(kSubWindows); ++i)
        if (static_cast<size_t>(kSubWindows[i].kind) != i)
            return false;
    return true;
}
static_assert(tableInEnumOrder(), "one line per sub-window, in the order of the enum");

// The panels of this build, one line each.
PanelMaker builtInMaker(SubWindow kind)
{
    switch (kind) {
    case SubWindow::LightOption:
        return [](const QRect& f) { return LumoImageView::create<LightOptionView>(f, nullptr); };
    case SubWindow::Performance:
        return [](const QRect& f) { return LumoImageView::create<PerformanceView>(f, nullptr); };
    case SubWindow::Macro:
        return [](const QRect& f) { return LumoImageView::create<MacroView>(f, nullptr); };
    case SubWindow::TKey:
        return [](const QRect& f) { return LumoImageView::create<TkeyView>(f, nullptr); };
    case SubWindow::SingleKey:
        return [](const QRect& f) { return LumoImageView::create<SingleKeyView>(f, nullptr); };
    }
    return {};
}

// An empty slot means no replacement. The array is a function-local static, so it is built on
// first use, even if that comes during another file's static initialisation.
std::array<std::optional<PanelMaker>, std::size(kSubWindows)>& replaced()
{
    static std::array<std::optional<PanelMaker>, std::size(kSubWindows)> makers;
    return makers;
}

} // namespace

const SubWindowDef& subWindowDef(SubWindow kind)
{
    return kSubWindows[static_cast<size_t>(kind)];
}

PanelMaker subWindowMaker(SubWindow kind)
{
    const auto& maker = replaced()[static_cast<size_t>(kind)];
    return maker ? *maker : builtInMaker(kind);
}

PanelMaker setSubWindowMaker(SubWindow kind, PanelMaker maker)
{
    auto& slot = replaced()[static_cast<size_t>(kind)];
    // Taken before the slot changes, otherwise the caller would get the new maker back. With no
    // replacement set this is the built-in one, so passing the result in again later restores the
    // earlier panel.
    PanelMaker previous = subWindowMaker(kind);
    if (maker)
        slot = std::move(maker);
    else
        slot.reset();
    return previous;
}

} // namespace MorvikAction
