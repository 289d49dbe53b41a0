/*
 * Serves panel layouts by name from a process-wide map, which is filled from JSON on first
 * request.
 */
#include "PanelKit/Geometry.h"

#include "MorvikRuntime/MorvikLog.h"
#include "PanelKit/Pictures.h"

#include <map>

namespace MorvikAction {

const MorvikArt::PanelGeometry& panelGeometry(const QString& panel)
{
    // std::map never moves its entries, so references already returned stay valid as panels are
    // added.
    static std::map<QString, MorvikArt::PanelGeometry> cache;
    auto it = cache.find(panel);
    if (it != cache.end())
        return it->second;
    QString error;
    auto geometry = MorvikArt::loadPanelGeometry(picturePath(QStringLiteral("geometry/%1.json").arg(panel)), &error);
    if (!geometry) {
        MORVIK_ERROR("panel geometry: %s", qPrintable(error));
        geometry = MorvikArt::PanelGeometry{};
        geometry->panel = panel;
    }
    // A failed load is kept too, so it is not retried.
    return cache.emplace(panel, std::move(*geometry)).first->second;
}

} // namespace MorvikAction
