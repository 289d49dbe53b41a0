// The application's icon (desktop menus, the window): the red chevrons of
// the logo on a dark rounded square.
#include "Art.h"
#include "MorvikPalette.h"
#include "ArtKit.h"
#include "PanelArt.h"

#include <QDir>
#include <QPainterPath>

#include <cstdio>

namespace MorvikArt {

namespace P = MorvikPalette;

void drawAppMark(QPainter& p, const QRectF& box)
{
    // Drawn on a 256-unit square and scaled into `box`.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    p.scale(box.width() / 256.0, box.height() / 256.0);
    p.setPen(QPen(P::borderStrong(), 4));
    p.setBrush(P::panelBg());
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    p.setPen(QPen(P::accentBright(), 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (qreal dx : {0.0, 62.0}) {
        QPainterPath v;
        v.moveTo(66 + dx, 66);
        v.lineTo(128 + dx, 128);
        v.lineTo(66 + dx, 190);
        p.drawPath(v);
    }
    p.restore();
}

namespace {

// The sides of the icon in the desktop's icon theme, written as the theme
// lays them out (icons/<side>x<side>/apps, installed below hicolor). Each
// is drawn at its own size, so the small ones stay sharp instead of being
// scaled down from the largest by the desktop.
constexpr int kThemeSides[] = {32, 48, 64, 128, 256};

bool writeThemeIcons(const QString& outDir)
{
    for (int side : kThemeSides) {
        const QString dir = QDir(outDir).filePath(QStringLiteral("icons/%1x%1/apps").arg(side));
        const QString file = QDir(dir).filePath(QStringLiteral("morvik-option.png"));
        QImage image = blankPicture(QSize(side, side));
        {
            QPainter p(&image);
            drawAppMark(p, QRectF(0, 0, side, side));
        }
        if (!QDir().mkpath(dir) || !savePng(image, file)) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    return true;
}

} // namespace

bool writeAppIcon(const QString& outDir)
{
    constexpr int side = 256;
    return writePicture(outDir, QStringLiteral("morvik-option.png"), QSize(side, side),
                        [](QPainter& p) { drawAppMark(p, QRectF(0, 0, side, side)); })
        && writeThemeIcons(outDir);
}

} // namespace MorvikArt
