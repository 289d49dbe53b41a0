// Parts of panel pictures kept in the user's cache folder: cut once, read
// back on later starts without decoding the whole picture, cut again when
// the picture changes or the kept part is damaged.
#include "LumoImageView.h"
#include "PanelKit/ControlFactory.h"
#include "PanelKit/PictureDiskCache.h"
#include "PanelKit/PictureParts.h"
#include "PanelKit/Pictures.h"
#include "PictureTestFolder.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// One resource folder for the program, a cache folder of its own per test.
QDir resources()
{
    return QDir(pictureTestResources());
}

// 100 x 100, red in the lower half (bottom-up y 0..49), blue above.
QImage halves(QColor lower = Qt::red, QColor upper = Qt::blue)
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(upper);
    for (int y = 50; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            image.setPixelColor(x, y, lower);
    return image;
}

class PictureParts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CACHE_HOME", m_cache.path().toUtf8().constData(), 1);
        MorvikAction::clearPictureCache();
        ASSERT_TRUE(halves().save(picture(), "PNG"));
    }

    static QString picture() { return resources().filePath(QStringLiteral("Skin_Active.png")); }
    static QStringList keptParts()
    {
        return QDir(MorvikAction::picturePartsFolder()).entryList({QStringLiteral("*.png")}, QDir::Files);
    }
    // What the next start finds: nothing in memory, the parts written.
    static void nextStart()
    {
        MorvikAction::PictureDiskCache::writePending();
        MorvikAction::clearPictureCache();
    }
    // Nothing of this test is written into the next one's folder.
    void TearDown() override { MorvikAction::PictureDiskCache::writePending(); }
    static void setTime(const QString& path, const QDateTime& when)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    static QColor colourOf(const QImage& part) { return part.isNull() ? QColor() : part.pixelColor(2, 2); }

    // The lower left 10 x 10 (red) of the picture.
    const QRectF m_lowerLeft{0, 0, 10, 10};
    QTemporaryDir m_cache;
};

TEST_F(PictureParts, APartIsCutOnceAndReadBackWithoutTheWholePicture)
{
    const QImage first = MorvikAction::loadPicturePart(QStringLiteral("Skin_Active.png"), m_lowerLeft, 1.0);
    EXPECT_EQ(colourOf(first), QColor(Qt::red));
    EXPECT_EQ(first.size(), QSize(10, 10));
    nextStart();
    ASSERT_EQ(keptParts().size(), 1);

    // The picture becomes undecodable, with its size and time unchanged: only
    // the kept part can still give the red.
    const QDateTime when = QFileInfo(picture()).lastModified();
    const qint64 size = QFileInfo(picture()).size();
    {
        QFile f(picture());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(QByteArray(size, 'x')), size);
    }
    setTime(picture(), when);
    ASSERT_TRUE(MorvikAction::loadPictureFile(QStringLiteral("Skin_Active.png"), 1.0).isNull());

    EXPECT_EQ(colourOf(MorvikAction::loadPicturePart(QStringLiteral("Skin_Active.png"), m_lowerLeft, 1.0)),
              QColor(Qt::red));
}

TEST_F(PictureParts, AChangedPictureOrADamagedPartIsCutAgain)
{
    MorvikAction::loadPicturePart(QStringLiteral("Skin_Active.png"), m_lowerLeft, 1.0);
    nextStart();
    ASSERT_EQ(keptParts().size(), 1);

    // A new drawing of the picture (another time): cut from it, the old part
    // removed.
    ASSERT_TRUE(halves(Qt::green, Qt::blue).save(picture(), "PNG"));
    setTime(picture(), QDateTime::currentDateTime().addSecs(60));
    EXPECT_EQ(colourOf(MorvikAction::loadPicturePart(QStringLiteral("Skin_Active.png"), m_lowerLeft, 1.0)),
              QColor(Qt::green));
    nextStart();
    ASSERT_EQ(keptParts().size(), 1);

    // A kept part cut short is not taken.
    const QString kept = MorvikAction::picturePartsFolder() + u'/' + keptParts().front();
    QFile(kept).resize(20);
    EXPECT_EQ(colourOf(MorvikAction::loadPicturePart(QStringLiteral("Skin_Active.png"), m_lowerLeft, 1.0)),
              QColor(Qt::green));
}

TEST_F(PictureParts, AMissingPictureHasNoPartAndNothingIsKept)
{
    EXPECT_TRUE(MorvikAction::loadPicturePart(QStringLiteral("Skin_Nothing.png"), m_lowerLeft, 1.0).isNull());
    nextStart();
    EXPECT_TRUE(keptParts().isEmpty());
}

TEST_F(PictureParts, APanelsStatePartIsTheCutOfItsWholePicture)
{
    class Panel : public LumoImageView {};
    ASSERT_TRUE(halves(Qt::darkRed, Qt::darkBlue).save(resources().filePath(QStringLiteral("Skin_Normal.png")), "PNG"));
    std::unique_ptr<Panel> panel(LumoImageView::create<Panel>(QRect(0, 0, 100, 100), nullptr));
    panel->setImageByName(QStringLiteral("Skin_Normal.png"));
    for (const QRectF frame : {QRectF(0, 0, 10, 10), QRectF(40, 60, 20, 30)}) {
        const QImage cut = MorvikAction::GetImageFromRect(MorvikAction::loadPicture(QStringLiteral("Skin_Active.png")), frame);
        EXPECT_EQ(panel->statePart(LumoImageView::State::Active, frame), cut);
        nextStart();
        EXPECT_EQ(panel->statePart(LumoImageView::State::Active, frame), cut) << "read back from the cache folder";
    }
    EXPECT_TRUE(panel->statePart(LumoImageView::State::Over, QRectF(0, 0, 10, 10)).isNull());
}

} // namespace
