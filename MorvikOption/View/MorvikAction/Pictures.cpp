#include "MorvikAction/Pictures.h"

#include "MorvikAction/Resources.h"

#include <QFileInfo>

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

QImage loadPicture(const QString& fileName)
{
    if (fileName.isEmpty())
        return {};
    if (const PictureSource& source = currentSource())
        return source(fileName);
    const QString path = picturePath(fileName);
    // A missing picture is part of the design (states a panel does not use),
    // so it is not reported.
    if (!QFileInfo::exists(path))
        return {};
    QImage image(path);
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

PictureSource setPictureSource(PictureSource source)
{
    return std::exchange(currentSource(), std::move(source));
}

} // namespace MorvikAction
