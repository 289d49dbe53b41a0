// The resource folder of the picture tests. A process reads its resource
// folder once, so the picture tests of one program share one folder of
// their own, named in MORVIK_RESOURCES before the first picture is read.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

inline const QString& pictureTestResources()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        ::setenv("MORVIK_RESOURCES", dir.path().toUtf8().constData(), 1);
        return dir.path();
    }();
    return path;
}
