// Panel backgrounds kept decoded in the user's cache folder: decoded once,
// read back on later opens (and starts) without decoding, decoded again when
// the picture changes or the kept copy is damaged, drawn as the picture is.
#include "LumoImageView.h"
#include "PanelKit/Backgrounds.h"
#include "PanelKit/PictureDiskCache.h"
#include "PanelKit/Pictures.h"
#include "PictureTestFolder.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The process reads its resource folder once: every test here shares one,
// with a cache folder of its own per test.
QTemporaryDir& resources()
{
    static QTemporaryDir dir;
    return dir;
}

// 60 x 40: `left` on the left half, `right` on the right half.
QImage halves(QColor left, QColor right)
{
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(right);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 30; ++x)
            image.setPixelColor(x, y, left);
    return image;
}

const QString kName = QStringLiteral("Skin_Normal.png");

class Backgrounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ::setenv("MORVIK_RESOURCES", resources().path().toUtf8().constData(), 1); }

    void SetUp() override
    {
        ::setenv("XDG_CACHE_HOME", m_cache.path().toUtf8().constData(), 1);
        MorvikAction::clearPictureCache();
        draw(halves(Qt::red, Qt::blue));
    }

    static QString picture() { return resources().filePath(kName); }
    // A new drawing of the picture, a minute later than the last one.
    static void draw(const QImage& image)
    {
        ASSERT_TRUE(image.save(picture(), "PNG"));
        static QDateTime when = QDateTime::currentDateTime();
        when = when.addSecs(60);
        setTime(when);
    }
    static void setTime(const QDateTime& when)
    {
        QFile f(picture());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    static QStringList keptCopies()
    {
        return QDir(MorvikAction::backgroundsFolder()).entryList(QDir::Files);
    }
    static QString keptPath() { return MorvikAction::backgroundsFolder() + u'/' + keptCopies().value(0); }
    // What the next open (or start) finds: nothing in memory, the copy written.
    static void nextOpen()
    {
        MorvikAction::PictureDiskCache::writePending();
        MorvikAction::clearPictureCache();
    }
    // Nothing of this test is written into the next one's folder.
    void TearDown() override { MorvikAction::PictureDiskCache::writePending(); }
    // Only a kept copy can still give the picture's pixels.
    static void spoilPicture()
    {
        spoilPicturePixels(picture());
        ASSERT_TRUE(MorvikAction::loadPictureFile(kName, 1.0).isNull());
    }
    static QImage asDecoded(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

    QTemporaryDir m_cache;
};

TEST_F(Backgrounds, AKeptBackgroundIsReadBackWithoutDecodingAndHasThePicturesPixels)
{
    struct Case {
        const char* what;
        QImage drawing;
        QImage::Format kept;
    };
    const Case cases[] = {
        {"opaque", halves(Qt::red, Qt::blue), QImage::Format_RGB32},
        {"with transparent pixels", halves(Qt::red, QColor(0, 0, 255, 0)), QImage::Format_ARGB32_Premultiplied},
        {"half transparent", halves(QColor(255, 0, 0, 128), Qt::green), QImage::Format_ARGB32_Premultiplied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw(c.drawing);
        nextOpen();
        const QImage decoded = MorvikAction::loadPictureFile(kName, 1.0);
        ASSERT_FALSE(decoded.isNull());

        const QImage first = MorvikAction::loadBackground(kName, 1.0);
        EXPECT_EQ(first.format(), c.kept);
        EXPECT_EQ(asDecoded(first), decoded);
        nextOpen();
        ASSERT_EQ(keptCopies().size(), 1) << "one copy per picture, the earlier drawing's removed";

        spoilPicture();
        const QImage again = MorvikAction::loadBackground(kName, 1.0);
        EXPECT_EQ(again.format(), c.kept);
        EXPECT_EQ(asDecoded(again), decoded) << "read back from the cache folder";
    }
}

TEST_F(Backgrounds, AChangedPictureOrADamagedCopyIsDecodedAgain)
{
    MorvikAction::loadBackground(kName, 1.0);
    nextOpen();
    ASSERT_EQ(keptCopies().size(), 1);

    // A new drawing: decoded from it, the old copy removed.
    draw(halves(Qt::green, Qt::blue));
    EXPECT_EQ(MorvikAction::loadBackground(kName, 1.0).pixelColor(5, 5), QColor(Qt::green));
    nextOpen();
    ASSERT_EQ(keptCopies().size(), 1);
    QByteArray good;
    {
        QFile kept(keptPath());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        good = kept.readAll();
    }

    // Each damage of the kept copy: it is not taken, the picture is decoded
    // again and the copy written afresh.
    const std::pair<const char*, std::function<void(QFile&)>> damages[] = {
        {"cut short", [](QFile& f) { f.resize(f.size() / 2); }},
        {"one byte too many", [](QFile& f) { f.seek(f.size()); f.write("x", 1); }},
        {"not a kept copy", [](QFile& f) { f.seek(0); f.write("PNGPNGPN", 8); }},
        {"a size larger than any window", [](QFile& f) {
             f.seek(8);
             const qint32 huge = 1 << 20;
             f.write(reinterpret_cast<const char*>(&huge), sizeof huge);
         }},
        {"empty", [](QFile& f) { f.resize(0); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        {
            QFile kept(keptPath());
            ASSERT_TRUE(kept.open(QIODevice::ReadWrite));
            damage(kept);
        }
        EXPECT_EQ(MorvikAction::loadBackground(kName, 1.0).pixelColor(5, 5), QColor(Qt::green));
        nextOpen();
        QFile kept(keptPath());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), good) << "the copy was written afresh";
    }
}

TEST_F(Backgrounds, AMissingPictureHasNoBackgroundAndNothingIsKept)
{
    EXPECT_TRUE(MorvikAction::loadBackground(QStringLiteral("Skin_Nothing.png"), 1.0).isNull());
    nextOpen();
    EXPECT_TRUE(keptCopies().isEmpty());
}

TEST_F(Backgrounds, APanelDrawsAKeptBackgroundAsItsPicture)
{
    class Panel : public LumoImageView {};
    // Opaque on the left, half transparent on the right: the panel's colour
    // shows through there.
    draw(halves(Qt::red, QColor(0, 0, 255, 128)));
    const auto grabbed = [](const std::function<void(Panel*)>& setUp) {
        std::unique_ptr<Panel> panel(LumoImageView::create<Panel>(QRect(0, 0, 60, 40), nullptr));
        panel->setBgColor(Qt::white);
        setUp(panel.get());
        return panel->grab().toImage();
    };
    const QImage asDecoded = grabbed([](Panel* p) { p->setImageByName(kName, MorvikAction::loadPicture(kName)); });
    const QImage firstOpen = grabbed([](Panel* p) { p->setImageByName(kName, MorvikAction::loadBackground(kName)); });
    nextOpen();
    const QImage laterOpen = grabbed([](Panel* p) { p->setImageByName(kName, MorvikAction::loadBackground(kName)); });
    EXPECT_EQ(firstOpen, asDecoded);
    EXPECT_EQ(laterOpen, asDecoded);

    // And fully opaque (kept without its alpha channel).
    draw(halves(Qt::red, Qt::blue));
    nextOpen();
    const QImage opaque = grabbed([](Panel* p) { p->setImageByName(kName, MorvikAction::loadPicture(kName)); });
    EXPECT_EQ(grabbed([](Panel* p) { p->setImageByName(kName, MorvikAction::loadBackground(kName)); }), opaque);
    nextOpen();
    EXPECT_EQ(grabbed([](Panel* p) { p->setImageByName(kName, MorvikAction::loadBackground(kName)); }), opaque);
}

// The mapping of this process holding `address`: the file it maps (empty
// when it is in none, the heap say) and how much of it is resident.
struct Mapping {
    QString file;
    qint64 residentKB = -1;
};
Mapping mappingHolding(const void* address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    const auto at = reinterpret_cast<quintptr>(address);
    Mapping found;
    bool inside = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QList<QByteArray> range = fields.value(0).split('-');
        if (range.size() == 2 && fields.size() >= 5) {
            if (inside)
                break;
            inside = at >= range[0].toULongLong(nullptr, 16) && at < range[1].toULongLong(nullptr, 16);
            if (inside)
                found.file = QString::fromUtf8(fields.mid(5).join(' '));
        } else if (inside && fields.value(0) == "Rss:") {
            found.residentKB = fields.value(1).toLongLong();
        }
    }
    return found;
}
QString mappedFileHolding(const void* address)
{
    return mappingHolding(address).file;
}

TEST_F(Backgrounds, AKeptBackgroundIsDrawnFromItsFileWithoutACopyWhileItIsInUse)
{
    // At both scales: the high-density drawing is kept as well.
    const QString doubled = resources().filePath(QStringLiteral("Skin_Normal@2x.png"));
    QImage big = halves(Qt::red, Qt::blue).scaled(120, 80);
    ASSERT_TRUE(big.save(doubled, "PNG"));
    for (const qreal scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const QImage decoded = MorvikAction::loadBackground(kName, scale);
        nextOpen();
        QString keptFile;
        {
            const QImage kept = MorvikAction::loadBackground(kName, scale);
            ASSERT_FALSE(kept.isNull());
            EXPECT_EQ(kept.devicePixelRatio(), scale);
            EXPECT_EQ(kept, decoded);
            keptFile = mappedFileHolding(kept.constBits());
            EXPECT_TRUE(keptFile.startsWith(MorvikAction::backgroundsFolder())) << "pixels at " << keptFile.toStdString();
            MorvikAction::clearPictureCache();
            EXPECT_EQ(mappedFileHolding(kept.constBits()), keptFile) << "mapped while in use";
        }
        // Once nobody holds it, the file is no longer mapped.
        QFile maps(QStringLiteral("/proc/self/maps"));
        ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
        EXPECT_FALSE(keptFile.isEmpty() || maps.readAll().contains(keptFile.toUtf8()));
    }
    ASSERT_TRUE(QFile::remove(doubled));
}

TEST_F(Backgrounds, AKeptFileCutShortInPlaceWhileDrawnFromReadsAsZerosAndIsDecodedAgain)
{
    const QImage decoded = MorvikAction::loadBackground(kName, 1.0);
    nextOpen();
    const QImage kept = MorvikAction::loadBackground(kName, 1.0);
    ASSERT_TRUE(mappedFileHolding(kept.constBits()).startsWith(MorvikAction::backgroundsFolder()));
    // Another program writes over the file in place (`cp` truncates what it
    // overwrites): its header stays, its pixels go.
    ASSERT_TRUE(QFile::resize(keptPath(), 24));

    QImage zeros(kept.size(), kept.format());
    zeros.fill(0);
    EXPECT_EQ(kept.copy(), zeros) << "every pixel read, none there";
    nextOpen();
    EXPECT_EQ(MorvikAction::loadBackground(kName, 1.0), decoded);
}

TEST_F(Backgrounds, APanelLetsGoOfItsKeptBackgroundsPagesOnceItsFrameIsDrawn)
{
    class Panel : public LumoImageView {};
    const QImage decoded = MorvikAction::loadBackground(kName, 1.0);
    nextOpen();
    std::unique_ptr<Panel> panel(LumoImageView::create<Panel>(QRect(0, 0, 60, 40), nullptr));
    panel->setImageByName(kName, MorvikAction::loadBackground(kName, 1.0));
    MorvikAction::clearPictureCache();
    const uchar* pixels = panel->bgImage().constBits();
    ASSERT_TRUE(mappedFileHolding(pixels).startsWith(MorvikAction::backgroundsFolder()));

    // Drawn: the pages are read in for the frame, kept while frames follow
    // each other, and let go once the panel stands still (the window's
    // backing store holds what was drawn).
    const QImage first = panel->grab().toImage();
    EXPECT_GT(mappingHolding(pixels).residentKB, 0) << "read while drawn";
    QCoreApplication::processEvents();
    EXPECT_GT(mappingHolding(pixels).residentKB, 0) << "kept for the next frame of an animation";
    static_cast<void>(QTest::qWaitFor([&] { return mappingHolding(pixels).residentKB == 0; }, 3000));
    EXPECT_EQ(mappingHolding(pixels).residentKB, 0) << "let go after the frame";
    // Still mapped, and the next frame draws the same picture.
    EXPECT_EQ(panel->bgImage().constBits(), pixels);
    EXPECT_EQ(panel->grab().toImage(), first);
    EXPECT_EQ(first.copy(0, 0, 60, 40), decoded.convertToFormat(first.format()));
}

TEST(OpaquePanels, APanelIsOpaqueOnlyWhereItsBackgroundIsOpaqueAndCoversIt)
{
    const auto picture = [](QSize size, QImage::Format format) {
        QImage image(size, format);
        image.fill(Qt::red);
        return image;
    };
    struct Case {
        const char* what;
        QImage background;
        bool opaque;
    };
    const Case cases[] = {
        {"opaque, the panel's size", picture({60, 40}, QImage::Format_RGB32), true},
        {"opaque, larger than the panel", picture({80, 50}, QImage::Format_RGB32), true},
        {"opaque, narrower than the panel", picture({59, 40}, QImage::Format_RGB32), false},
        {"opaque, lower than the panel", picture({60, 39}, QImage::Format_RGB32), false},
        {"with an alpha channel", picture({60, 40}, QImage::Format_ARGB32_Premultiplied), false},
        {"none", QImage(), false},
    };
    QWidget panel;
    panel.resize(60, 40);
    for (const Case& c : cases) {
        // From the opposite mark: the call sets it either way.
        panel.setAttribute(Qt::WA_OpaquePaintEvent, !c.opaque);
        MorvikAction::setOpaqueWhenCovered(&panel, c.background);
        EXPECT_EQ(panel.testAttribute(Qt::WA_OpaquePaintEvent), c.opaque) << c.what;
    }
}

} // namespace
