// The resource folder of the picture tests. A process reads its resource
// folder once, so the picture tests of one program share one folder of
// their own, named in MORVIK_RESOURCES before the first picture is read.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

// The PNG file `path` made undecodable in its compressed data, its header
// (which names its size), its length and its modification time unchanged:
// only a copy kept from it can still give its pixels.
inline void spoilPicturePixels(const QString& path)
{
    const QDateTime when = QFileInfo(path).lastModified();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray bytes = f.readAll();
    const qint64 data = bytes.indexOf("IDAT") + 4;
    ASSERT_GT(data, 4);
    ASSERT_TRUE(f.seek(data));
    const qint64 length = bytes.size() - data - 12;  // up to the end chunk
    ASSERT_EQ(f.write(QByteArray(length, 'x')), length);
    ASSERT_TRUE(f.flush());
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}
