// Backgrounds kept decoded in the user's cache folder (beside the cases of
// BackgroundsTest: the writing waits, a damaged header, a copy of another
// size), pictures read in the format their suffix names, and controls'
// normal looks that share their panel's background instead of copying it.
#include "PanelKit/ControlFactory.h"
#include "PanelKit/Backgrounds.h"
#include "PanelKit/PictureDiskCache.h"
#include "PanelKit/Pictures.h"
#include "PictureTestFolder.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

namespace {

// Large enough to be kept (256 x 256 x 4 bytes is the least).
constexpr int kSide = 300;

// A picture that is not a flat colour, so that a wrong row or column shows:
// each pixel's red and green are its column and row.
QImage gradient(int blue)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, blue));
    return image;
}

class DecodedPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_cache.isValid());
        ::setenv("XDG_CACHE_HOME", m_cache.path().toUtf8().constData(), 1);
        MorvikAction::clearPictureCache();
    }
    // Nothing of this test is written into the next one's folder.
    void TearDown() override
    {
        MorvikAction::PictureDiskCache::writePending();
        MorvikAction::clearPictureCache();
    }

    static QString file(const QString& name) { return QDir(pictureTestResources()).filePath(name); }
    static QStringList kept()
    {
        return QDir(MorvikAction::backgroundsFolder()).entryList(QDir::Files);
    }
    // What the next start finds: nothing in memory, the kept files written.
    static void nextStart()
    {
        MorvikAction::PictureDiskCache::writePending();
        MorvikAction::clearPictureCache();
    }
    static void spoil(const QString& name) { spoilPicturePixels(file(name)); }

    QTemporaryDir m_cache;
};

TEST_F(DecodedPictures, ABackgroundIsDecodedOnceAndReadBackAtTheNextStart)
{
    const QImage drawn = gradient(40);
    ASSERT_TRUE(drawn.save(file(QStringLiteral("Back_Normal.png")), "PNG"));
    EXPECT_EQ(MorvikAction::loadBackground(QStringLiteral("Back_Normal.png"), 1.0).convertToFormat(drawn.format()), drawn);
    // Not written while the frame that decoded it is being made.
    QCoreApplication::processEvents();
    EXPECT_TRUE(kept().isEmpty());
    nextStart();
    ASSERT_EQ(kept().size(), 1);

    spoil(QStringLiteral("Back_Normal.png"));
    ASSERT_TRUE(MorvikAction::loadPictureFile(QStringLiteral("Back_Normal.png"), 1.0).isNull());
    const QImage readBack = MorvikAction::loadBackground(QStringLiteral("Back_Normal.png"), 1.0);
    EXPECT_EQ(readBack.convertToFormat(drawn.format()), drawn);
}

TEST_F(DecodedPictures, AChangedPictureOrADamagedKeptFileIsDecodedAgain)
{
    ASSERT_TRUE(gradient(40).save(file(QStringLiteral("Back_Normal.png")), "PNG"));
    MorvikAction::loadBackground(QStringLiteral("Back_Normal.png"), 1.0);
    nextStart();
    ASSERT_EQ(kept().size(), 1);

    // A new drawing (another time): decoded, and the old decoding removed.
    const QImage redrawn = gradient(200);
    ASSERT_TRUE(redrawn.save(file(QStringLiteral("Back_Normal.png")), "PNG"));
    QFile f(file(QStringLiteral("Back_Normal.png")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(MorvikAction::loadBackground(QStringLiteral("Back_Normal.png"), 1.0).convertToFormat(redrawn.format()), redrawn);
    nextStart();
    ASSERT_EQ(kept().size(), 1);

    // Kept files cut short, grown, or with a header that is not ours are
    // not taken.
    const QString keptFile = MorvikAction::backgroundsFolder() + u'/' + kept().front();
    QFile original(keptFile);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray good = original.readAll();
    original.close();
    const QByteArray damaged[] = {good.left(good.size() - 1), good + "x", "NOTOURS!" + good.mid(8),
                                  good.left(24)};
    for (const QByteArray& bytes : damaged) {
        QFile out(keptFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        MorvikAction::clearPictureCache();
        EXPECT_EQ(MorvikAction::loadBackground(QStringLiteral("Back_Normal.png"), 1.0).convertToFormat(redrawn.format()),
                  redrawn)
            << "a kept file of " << bytes.size() << " bytes";
    }
}

TEST_F(DecodedPictures, AKeptCopyOfAnotherSizeIsNotTaken)
{
    // A copy whose header and length agree with each other, but not with the
    // picture (put there by hand, or left by another drawing of equal
    // length and time): decoded again.
    ASSERT_TRUE(gradient(40).save(file(QStringLiteral("Back_Normal.png")), "PNG"));
    MorvikAction::loadBackground(QStringLiteral("Back_Normal.png"), 1.0);
    nextStart();
    ASSERT_EQ(kept().size(), 1);
    const QString keptFile = MorvikAction::backgroundsFolder() + u'/' + kept().front();
    QFile in(keptFile);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    in.close();
    // 300 x 300 becomes 150 x 600: the same number of bytes.
    const quint32 width = 150, height = 600, bytesPerLine = 600;
    std::memcpy(bytes.data() + 8, &width, 4);
    std::memcpy(bytes.data() + 12, &height, 4);
    std::memcpy(bytes.data() + 16, &bytesPerLine, 4);
    QFile out(keptFile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    MorvikAction::clearPictureCache();
    EXPECT_EQ(MorvikAction::loadBackground(QStringLiteral("Back_Normal.png"), 1.0).size(), QSize(kSide, kSide));
}

// The step list's icons are JPEG files, the panels' pictures PNG: each is
// read as its suffix names it.
TEST_F(DecodedPictures, PicturesAreReadInTheFormatTheirSuffixNames)
{
    QImage flat(16, 16, QImage::Format_RGB32);
    flat.fill(QColor(200, 30, 30));
    ASSERT_TRUE(flat.save(file(QStringLiteral("Step.jpg")), "JPEG", 100));
    ASSERT_TRUE(flat.save(file(QStringLiteral("Step.png")), "PNG"));
    for (const QString& name : {QStringLiteral("Step.jpg"), QStringLiteral("Step.png")}) {
        const QImage read = MorvikAction::loadPicture(name, 1.0);
        ASSERT_FALSE(read.isNull()) << name.toStdString();
        const QColor centre = read.pixelColor(8, 8);
        EXPECT_NEAR(centre.red(), 200, 3) << name.toStdString();
        EXPECT_NEAR(centre.green(), 30, 3) << name.toStdString();
    }
    // The suffix decides, not a guess from the content (a guess would ask
    // every image plugin installed).
    ASSERT_TRUE(flat.save(file(QStringLiteral("Misnamed.jpg")), "PNG"));
    EXPECT_TRUE(MorvikAction::loadPicture(QStringLiteral("Misnamed.jpg"), 1.0).isNull());
}

// A control's normal look is the part of its panel's background under it:
// the same pixels as a copied cut-out, without a copy where the part lies
// on whole pixels.
TEST(BackgroundPart, SharesTheBackgroundAndDrawsAsTheCopiedCutOut)
{
    const QImage background = gradient(90);
    struct Case {
        QRectF frame;  // bottom-up, in the picture's units
        bool shared;
    };
    const Case cases[] = {
        {{10, 20, 30, 40}, true},
        {{0, 0, kSide, kSide}, true},
        {{10.5, 20, 30, 40}, false},            // off the pixel grid
        {{kSide - 10, 0, 30, 40}, false},       // past the right edge
    };
    for (const Case& c : cases) {
        const QImage part = MorvikAction::backgroundPart(background, c.frame);
        EXPECT_EQ(part.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  MorvikAction::GetImageFromRect(background, c.frame))
            << c.frame.x() << "," << c.frame.y();
        const uchar* begin = background.constBits();
        const bool inside = part.constBits() >= begin && part.constBits() < begin + background.sizeInBytes();
        EXPECT_EQ(inside, c.shared) << c.frame.x() << "," << c.frame.y();
    }
    // Drawing into a shared part leaves the background as it was.
    QImage part = MorvikAction::backgroundPart(background, QRectF(10, 20, 30, 40));
    part.fill(Qt::black);
    EXPECT_EQ(background, gradient(90));
    // A part outlives the panel's own copy of the background.
    QImage kept;
    {
        const QImage panels = gradient(90);
        kept = MorvikAction::backgroundPart(panels, QRectF(10, 20, 30, 40));
    }
    (void)gradient(10);  // the freed memory used again, were it freed
    EXPECT_EQ(kept.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              MorvikAction::GetImageFromRect(gradient(90), QRectF(10, 20, 30, 40)));
}

} // namespace
