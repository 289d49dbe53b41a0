// The confirmation dialogs: one full-size picture per state (Normal, Over,
// Down) with title, message and buttons drawn where the dialog places its
// buttons.
#include "Art.h"
#include "ArtKit.h"
#include "KRCoords.h"
#include "PopDialogGeometry.h"

#include <QDir>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace MorvikArt {

namespace {
// The message ends above the buttons, and above the application's own
// text when the dialog has some.
qreal messageBottom(const PopDialogGeometry& d, const QRectF& okQt)
{
    const qreal bottom = okQt.top() - 8;
    if (d.detailsRect.isEmpty())
        return bottom;
    return std::min(bottom, KRCoords::toQt(d.detailsRect, d.size.height()).top() - 4);
}
} // namespace

bool writeDialogPictures(const QString& geometryDir, const QString& outDir)
{
    QString error;
    const auto dialogs = loadPopDialogs(QDir(geometryDir).filePath(QStringLiteral("PopDialogs.json")), &error);
    if (!dialogs) {
        std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
        return false;
    }
    for (const PopDialogGeometry& d : *dialogs) {
        const QSize size = d.size.toSize();
        const QRectF ok = KRCoords::toQt(popButtonFrame(d.size.height(), d.okOrigin), d.size.height());
        const bool twoButtons = hasCancel(d.cancelOrigin);
        const QRectF cancel = KRCoords::toQt(popButtonFrame(d.size.height(), d.cancelOrigin), d.size.height());
        for (State state : {State::Normal, State::Over, State::Down})
        for (int scale : kScales) {
            QImage image = blankPicture(size, scale);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing);
            drawDialogBody(painter, d.size, d.title, d.message, messageBottom(d, ok), d.appMark);
            drawPushButton(painter, ok, QStringLiteral("OK"), state, true);
            if (twoButtons)
                drawPushButton(painter, cancel, QStringLiteral("Cancel"), state, false);
            painter.end();
            const QString file = QDir(outDir).filePath(
                scaledName(d.name + u'_' + stateWord(state) + QStringLiteral(".png"), scale));
            if (!savePng(image, file)) {
                std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
                return false;
            }
        }
    }
    return true;
}

} // namespace MorvikArt
