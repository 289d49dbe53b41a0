/*
 * Finds the panels' pictures by name and reads them. A load asks the replaceable source first and,
 * when none is set, picks the plain or doubled file for the screen scale and decodes it. The
 * source is one static object shared by all loads, so a replacement takes effect from the next
 * load on.
 */
#include "MorvikAction/Pictures.h"

#include "MorvikAction/Resources.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace MorvikAction {

namespace {
PictureSource& currentSource()
{
    static PictureSource source;
    return source;
}
} // namespace

QString picturePath(const QString& fileName)
{
    return QString::fromStdString(resourcePath(fileName.toStdString()).string());
}

qreal screenScale()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app ? app->devicePixelRatio() : 1.0;
}

std::pair<QString, qreal> picturePathForScale(const QString& fileName, qreal scale)
{
    if (scale > 1.0) {
        const qsizetype dot = fileName.lastIndexOf(u'.');
        const QString doubled = dot < 0 ? fileName + QStringLiteral("@2x")
                                        : fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
        const QString path = picturePath(doubled);
        if (QFileInfo::exists(path))
            return {path, 2.0};
    }
    return {picturePath(fileName), 1.0};
}

QImage loadPicture(const QString& fileName) { return loadPicture(fileName, screenScale()); }

QImage loadPicture(const QString& fileName, qreal scale)
{
    if (fileName.isEmpty())
        return {};
    // A set source's answer is final, even a null image, and the scale is not passed to it.
    if (const PictureSource& source = currentSource())
        return source(fileName);
    const auto [path, drawnAt] = picturePathForScale(fileName, scale);
    // A missing picture is part of the design (states a panel does not use),
    // so it is not reported.
    if (!QFileInfo::exists(path))
        return {};
    QImage image(path);
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(drawnAt);
    return image;
}

PictureSource setPictureSource(PictureSource source)
{
    return std::exchange(currentSource(), std::move(source));
}

} // namespace MorvikAction
