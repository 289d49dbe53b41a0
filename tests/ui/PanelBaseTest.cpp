/*
 * Checks the panel base class and the picture loader against pictures held in memory. A panel that
 * logs its hooks shows the order of creation, reparenting and deletion, while the list of
 * requested names shows when a panel turns to the picture source. Each test sets up its
 * FakePictures before it makes a panel or loads a picture, so the names go to the fake source and
 * not to the resource folder. The cache test changes a bound that outlasts its own objects and
 * sets it again at its end.
 */
#include "FakePictures.h"
#include "LumoImageView.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A panel that writes its life into a shared log.
class LoggingPanel : public LumoImageView {
public:
    // The log is not owned and must outlive the panel, because the last entries are written while
    // the panel is being deleted.
    explicit LoggingPanel(QStringList* log) : m_log(log) {}

protected:
    void initData() override
    {
        *m_log << QStringLiteral("initData");
        setImageByName(QStringLiteral("Logging_Normal.png"));
    }
    void initControls() override { *m_log << QStringLiteral("initControls"); }
    void refreshData() override { *m_log << QStringLiteral("refreshData"); }
    void initNotify() override { *m_log << QStringLiteral("initNotify"); }
    void deallocNotify() override { *m_log << QStringLiteral("deallocNotify"); }
    // The text depends on whether the background picture is still there when the hook runs, so the
    // log also shows the order of release and hook.
    void deallocData() override
    {
        *m_log << (bgImage().isNull() ? QStringLiteral("deallocData after release")
                                      : QStringLiteral("deallocData with pictures"));
    }

private:
    QStringList* m_log;
};

TEST(LumoImageView, RunsItsLifeCycleInOrder)
{
    FakePictures pictures;
    pictures.add(QStringLiteral("Logging_Normal.png"), FakePictures::solid(Qt::red, {60, 40}));
    QStringList log;
    QWidget window;
    auto* panel = LumoImageView::create<LoggingPanel>(QRect(0, 0, 60, 40), &window, &log);
    EXPECT_EQ(log, (QStringList{"initData", "initControls", "refreshData", "initNotify"}));
    EXPECT_EQ(panel->frmHeight(), 40);
    EXPECT_EQ(panel->bgColor().alpha(), 0);

    log.clear();
    QWidget other;
    panel->setParent(&other);
    EXPECT_EQ(log, (QStringList{"deallocNotify", "initNotify"}));

    log.clear();
    panel->setParent(nullptr);
    EXPECT_EQ(log, (QStringList{"deallocNotify"}));
    // Placed again so that the deletion below starts from a notified panel; without a parent
    // deallocNotify would be missing, as the next test shows.
    panel->setParent(&window);

    log.clear();
    // Both hooks are overrides in LoggingPanel, so they have to run before destruction reaches the
    // base class, where a virtual call no longer gets to them.
    delete panel;
    EXPECT_EQ(log, (QStringList{"deallocNotify", "deallocData after release"}));
}

TEST(LumoImageView, PanelsWithoutParentAreNotNotifiedUntilPlaced)
{
    FakePictures pictures;
    QStringList log;
    std::unique_ptr<LoggingPanel> panel(LumoImageView::create<LoggingPanel>(QRect(0, 0, 10, 10), nullptr, &log));
    EXPECT_EQ(log, (QStringList{"initData", "initControls", "refreshData"}));
    log.clear();
    panel.reset();
    EXPECT_EQ(log, (QStringList{"deallocData after release"}));
}

class BarePanel : public LumoImageView {};

TEST(LumoImageView, StatePicturesFollowTheNameRule)
{
    // The part before the first underscore is kept and the state's name follows it:
    // Light_Option_Normal.png gives Light_Over.png. Without an underscore the whole stem is kept,
    // so Panel.png gives Panel_Over.png.
    const struct {
        const char* file;
        QStringList asked;
    } cases[] = {
        {"TKeyView_Normal.png",
         {"TKeyView_Normal.png", "TKeyView_Over.png", "TKeyView_Down.png", "TKeyView_Disable.png",
          "TKeyView_Active.png"}},
        {"Panel.png", {"Panel.png", "Panel_Over.png", "Panel_Down.png", "Panel_Disable.png", "Panel_Active.png"}},
        {"Light_Option_Normal.png",
         {"Light_Option_Normal.png", "Light_Over.png", "Light_Down.png", "Light_Disable.png", "Light_Active.png"}},
    };
    for (const auto& c : cases) {
        // A new source for each case starts with an empty request list. It holds no pictures, but
        // a name is recorded even when nothing is found.
        FakePictures pictures;
        std::unique_ptr<BarePanel> panel(LumoImageView::create<BarePanel>(QRect(0, 0, 10, 10), nullptr));
        panel->setImageByName(QString::fromLatin1(c.file));
        // Only the background is drawn at first: the states wait until asked.
        EXPECT_EQ(pictures.requested, c.asked.mid(0, 1)) << c.file;
        for (auto state : {&LumoImageView::overImage, &LumoImageView::downImage, &LumoImageView::disableImage,
                           &LumoImageView::activeImage})
            (panel.get()->*state)();
        EXPECT_EQ(pictures.requested, c.asked) << c.file;
    }
    EXPECT_EQ(LumoImageView::pictureNameForState(QStringLiteral("MainView_Normal.png"), QStringLiteral("Over")),
              QStringLiteral("MainView_Over.png"));
}

TEST(LumoImageView, MissingPicturesAndEmptyNames)
{
    FakePictures pictures;
    pictures.add(QStringLiteral("Panel_Normal.png"), FakePictures::solid(Qt::red, {10, 10}));
    pictures.add(QStringLiteral("Panel_Over.png"), FakePictures::solid(Qt::green, {10, 10}));
    std::unique_ptr<BarePanel> panel(LumoImageView::create<BarePanel>(QRect(0, 0, 10, 10), nullptr));
    panel->setImageByName(QStringLiteral("Panel_Normal.png"));
    EXPECT_FALSE(panel->bgImage().isNull());
    EXPECT_FALSE(panel->overImage().isNull());
    EXPECT_TRUE(panel->downImage().isNull()) << "a missing file leaves its state empty";
    EXPECT_TRUE(panel->activeImage().isNull());

    pictures.requested.clear();
    panel->setImageByName(QString());
    EXPECT_TRUE(pictures.requested.isEmpty());
    EXPECT_EQ(panel->bgImage().pixelColor(0, 0), QColor(Qt::red)) << "an empty name changes nothing";
}

TEST(LumoImageView, DrawsItsColourThenItsPictureFromTheLowerLeftCorner)
{
    FakePictures pictures;
    // A picture shorter than the panel sits on its bottom edge, half
    // transparent so the colour beneath shows through (source-over).
    pictures.add(QStringLiteral("Short_Normal.png"), FakePictures::solid(QColor(0, 0, 255, 128), {20, 10}));
    std::unique_ptr<BarePanel> panel(LumoImageView::create<BarePanel>(QRect(0, 0, 20, 30), nullptr));
    panel->setImageByName(QStringLiteral("Short_Normal.png"));
    panel->setBgColor(Qt::red);
    // The picture is 10 high in a panel of 30, so it covers rows 20 to 29: row 5 is bare red, row
    // 25 lies in the picture. Half blue over red gives about 127 red and 128 blue, and the limit
    // of 100 leaves room for rounding.
    const QImage drawn = panel->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(10, 5), QColor(Qt::red));
    const QColor blended = drawn.pixelColor(10, 25);
    EXPECT_GT(blended.red(), 100);
    EXPECT_GT(blended.blue(), 100);
}

TEST(Pictures, OneDecodingPerPictureWithinABoundedCache)
{
    FakePictures pictures;
    for (int i = 0; i < 8; ++i)
        pictures.add(QStringLiteral("Big%1.png").arg(i), FakePictures::solid(Qt::red, {512, 512}));  // 1 MiB each
    const QImage first = MorvikAction::loadPicture(QStringLiteral("Big0.png"));
    const QImage again = MorvikAction::loadPicture(QStringLiteral("Big0.png"));
    EXPECT_EQ(pictures.requested.count(QStringLiteral("Big0.png")), 1) << "the second ask is served from the cache";
    EXPECT_EQ(first, again);

    // 3 << 20 is 3 MiB, so at most three of the eight pictures fit and the loop has to push
    // earlier ones out.
    MorvikAction::setPictureCacheBound(3 << 20);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(MorvikAction::loadPicture(QStringLiteral("Big%1.png").arg(i)).isNull());
    EXPECT_LE(MorvikAction::pictureCacheBytes(), 3 << 20);
    EXPECT_EQ(first.pixelColor(0, 0), QColor(Qt::red)) << "a picture handed out outlives its cache entry";
    // The least recently used went first: Big7 is kept, Big0 is decoded again.
    pictures.requested.clear();
    MorvikAction::loadPicture(QStringLiteral("Big7.png"));
    MorvikAction::loadPicture(QStringLiteral("Big0.png"));
    EXPECT_EQ(pictures.requested, QStringList{QStringLiteral("Big0.png")});
    // The bound is not tied to an object of this test. The checks above do not leave the test on
    // failure, so this line is still reached.
    MorvikAction::setPictureCacheBound(48 << 20);
}

} // namespace
