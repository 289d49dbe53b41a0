// The performance panel: its state pictures, and the two slider thumbs
// ("Slider1.png" for the DPI stage, "Slider2.png" for the pointer
// settings) in the sizes the geometry file gives.
#include "PanelFamilies.h"
#include "SubPanelArt.h"

#include "MorvikPalette.h"

#include <QJsonArray>

namespace MorvikArt {

namespace P = MorvikPalette;

namespace {

bool writeThumbs(const PanelGeometry& g, const QString& outDir)
{
    const QJsonObject thumbs = g.root.value(QStringLiteral("thumbs")).toObject();
    for (auto it = thumbs.begin(); it != thumbs.end(); ++it) {
        const QJsonArray a = it.value().toArray();
        const QSize size(a.at(0).toInt(), a.at(1).toInt());
        const bool big = size.height() > 22;
        if (!writePicture(outDir, it.key(), size, [&](QPainter& p) {
                const QRectF r = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
                p.setPen(QPen(P::accentBright(), 1.2));
                p.setBrush(big ? P::accent() : P::controlOver());
                p.drawRoundedRect(r, 3, 3);
                // Grip lines.
                p.setPen(QPen(P::text(), 1));
                for (qreal dx : {-3.0, 0.0, 3.0})
                    p.drawLine(QPointF(r.center().x() + dx, r.top() + 5), QPointF(r.center().x() + dx, r.bottom() - 5));
            }))
            return false;
    }
    return true;
}

} // namespace

bool writePerformancePictures(const PanelGeometry& geometry, const QString& outDir)
{
    return writePanelStates(geometry, outDir, QStringLiteral("Performance"),
                            {State::Normal, State::Over, State::Down, State::Disable, State::Active}, paintSubPanel)
        && writeThumbs(geometry, outDir);
}

} // namespace MorvikArt
