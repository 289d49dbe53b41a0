#include "PanelFamilies.h"

namespace MorvikArt {

namespace {
constexpr PanelFamily kFamilies[] = {
    {"MainView.json", writeMainViewPictures},
};
} // namespace

std::span<const PanelFamily> panelFamilies()
{
    return kFamilies;
}

} // namespace MorvikArt
