/*
 * Turns drawing callbacks into PNG files and runs the panel families. writePanelFamilies loads
 * each family's geometry and passes it to the family's write function, which can draw through
 * writePanelStates or writePicture; the first calls the second once per state. A failure returns
 * false at once, and files written before it stay.
 */
#include "PanelArt.h"

#include "PanelFamilies.h"

#include <QDir>

#include <cstdio>

namespace MorvikArt {

bool writePicture(const QString& outDir, const QString& fileName, const QSize& size,
                  const std::function<void(QPainter& painter)>& paint)
{
    for (int scale : kScales) {
        QImage image = blankPicture(size, scale);
        {
            // The inner block ends the painter before the image is saved; painting must be
            // finished by then.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            // The callback runs once per scale, so it must draw the same thing each time.
            paint(painter);
        }
        const QString file = QDir(outDir).filePath(scaledName(fileName, scale));
        if (!savePng(image, file)) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    return true;
}

bool writePanelStates(const PanelGeometry& geometry, const QString& outDir, const QString& baseName,
                      std::initializer_list<State> states, const PanelPainter& paint)
{
    for (State state : states) {
        const QString name = baseName + u'_' + stateWord(state) + QStringLiteral(".png");
        if (!writePicture(outDir, name, geometry.size.toSize(),
                          [&](QPainter& painter) { paint(painter, geometry, state); }))
            return false;
    }
    return true;
}

bool writePanelFamilies(const QString& geometryDir, const QString& outDir)
{
    for (const PanelFamily& family : panelFamilies()) {
        QString error;
        const auto geometry = loadPanelGeometry(QDir(geometryDir).filePath(QLatin1String(family.geometryFile)), &error);
        if (!geometry) {
            std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
            return false;
        }
        if (!family.write(*geometry, outDir))
            return false;
    }
    return true;
}

} // namespace MorvikArt
