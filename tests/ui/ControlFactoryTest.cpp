/*
 * Checks how the control factory places buttons, boxes, fields and sliders on a panel and gives
 * them their pictures. The fixture's load() registers two-tone state pictures and builds a 100 x
 * 100 panel on the Normal one; the tests add controls to it and tell from single pixels which
 * picture, and which half of it, a look came from. Frames count y from the bottom while QImage
 * rows and widget geometry count from the top, so a frame at y of height h begins at row 100 - y -
 * h. Tests without the fixture cover the cutting itself and pictures of double pixel density.
 */
#include "FakePictures.h"
#include "KRNumberTextField.h"
#include "KRTextField.h"
#include "LumoImageView.h"
#include "PanelKit/ControlFactory.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

// State pictures of 100 x 100 whose lower half (bottom-up y 0..49) and upper
// half differ, so a cut-out shows where it was taken from.
QImage halves(QColor lower, QColor upper)
{
    // The whole picture takes the upper colour first; rows 50 to 99, which are bottom-up y 0 to
    // 49, are then painted over.
    QImage image = FakePictures::solid(upper, {100, 100});
    for (int y = 50; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            image.setPixelColor(x, y, lower);
    return image;
}

class NumPanel : public LumoImageView {
public:
    // Keeps the values in the order reported, so a test sees both how often the field reported and
    // what it held each time.
    void onNumTextChange(KRNumberTextField* field) override { changes.push_back(field->intValue()); }
    std::vector<int32_t> changes;
};

class ControlFactoryTest : public ::testing::Test {
protected:
    // The panel is null until this has run, so a test calls it before adding controls, unless it
    // makes its own panel.
    void load(bool withActive)
    {
        // Every state has its own pair of colours, so one pixel names both the state and the half.
        pictures.add(QStringLiteral("Skin_Normal.png"), halves(Qt::red, Qt::darkRed));
        pictures.add(QStringLiteral("Skin_Over.png"), halves(Qt::green, Qt::darkGreen));
        pictures.add(QStringLiteral("Skin_Down.png"), halves(Qt::blue, Qt::darkBlue));
        pictures.add(QStringLiteral("Skin_Disable.png"), halves(Qt::gray, Qt::darkGray));
        // Optional because the highlighted look depends on it: Active where there is one,
        // otherwise Down.
        if (withActive)
            pictures.add(QStringLiteral("Skin_Active.png"), halves(Qt::yellow, Qt::darkYellow));
        panel.reset(LumoImageView::create<NumPanel>(QRect(0, 0, 100, 100), nullptr));
        panel->setImageByName(QStringLiteral("Skin_Normal.png"));
        panel->show();
    }
    FakePictures pictures;
    // Declared after the pictures and so destroyed before them, together with the controls that
    // are its children.
    std::unique_ptr<NumPanel> panel;
};

TEST_F(ControlFactoryTest, ButtonsAreCutFromTheStatePicturesAtTheirBottomUpFrame)
{
    load(false);
    int clicked = 0;
    KRButton* button = MorvikAction::AddButton(QRectF(10, 5, 20, 20), [&](KRButton*) { ++clicked; }, {}, panel.get());
    EXPECT_EQ(button->parentWidget(), panel.get());
    EXPECT_EQ(button->geometry(), QRect(10, 75, 20, 20)) << "5 up from the bottom of a 100-high panel";
    EXPECT_EQ(button->normalImage().size(), QSize(20, 20));
    // The frame covers rows 75 to 94 of the Normal picture, all in the lower half, hence red and
    // not dark red.
    EXPECT_EQ(button->normalImage().pixelColor(0, 0), QColor(Qt::red));
    // A state the button has not shown yet is not cut (nor decoded) yet.
    for (int state : {KRButton::kHover, KRButton::kHight, KRButton::kDisable})
        EXPECT_FALSE(button->isStatePictureMade(state)) << state;
    // Has to be checked before hoverImage() is called, because that call is what makes the cut and
    // asks for the picture.
    EXPECT_FALSE(pictures.requested.contains(QStringLiteral("Skin_Over.png")));
    EXPECT_EQ(button->hoverImage().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_TRUE(pictures.requested.contains(QStringLiteral("Skin_Over.png")));
    EXPECT_EQ(button->hightImage().pixelColor(0, 0), QColor(Qt::blue)) << "no Active picture: Down";
    EXPECT_EQ(button->disableImage().pixelColor(0, 0), QColor(Qt::gray));

    KRButton* upper = MorvikAction::AddButton(QRectF(10, 60, 20, 20), {}, {}, panel.get());
    // Bottom-up 60 with height 20 begins at row 20, so rows 20 to 39 are cut, in the upper half.
    EXPECT_EQ(upper->normalImage().pixelColor(0, 0), QColor(Qt::darkRed));

    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked, 1);
}

TEST_F(ControlFactoryTest, PanelsWithAnActivePictureHighlightWithIt)
{
    load(true);
    KRButton* button = MorvikAction::AddButton(QRectF(10, 5, 20, 20), {}, {}, panel.get());
    EXPECT_EQ(button->hightImage().pixelColor(0, 0), QColor(Qt::yellow));
    KRButton* box = MorvikAction::AddCheckBox(QRectF(40, 5, 20, 20), {}, {}, panel.get());
    // The click checks the box, and a checked box shows its highlighted look, here taken from the
    // Active picture.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(box->currentImage().pixelColor(0, 0), QColor(Qt::yellow));
}

TEST_F(ControlFactoryTest, WithoutPicturesControlsGetBlankPicturesOfTheirSize)
{
    // load() is not called, so no state picture is registered and the panel's background name
    // leads to nothing.
    panel.reset(LumoImageView::create<NumPanel>(QRect(0, 0, 100, 100), nullptr));
    panel->setImageByName(QStringLiteral("Nothing_Normal.png"));
    KRButton* button = MorvikAction::AddButton(QRectF(0, 0, 30, 12), {}, {}, panel.get());
    for (const QImage* image : {&button->normalImage(), &button->hoverImage(), &button->hightImage(),
                                &button->disableImage()}) {
        ASSERT_EQ(image->size(), QSize(30, 12));
        EXPECT_EQ(image->pixelColor(15, 6).alpha(), 0);
    }
}

TEST(GetImageFromRect, CopiesTheInsidePartUnblended)
{
    QImage source(40, 40, QImage::Format_ARGB32_Premultiplied);
    source.fill(QColor(0, 0, 255, 100));  // half transparent: must stay so
    // The frame reaches 10 past the top and 10 past the right edge. Source columns 30 to 39 and
    // rows 0 to 9 land in the cut's columns 0 to 9 and rows 10 to 19.
    const QImage cut = MorvikAction::GetImageFromRect(source, QRectF(30, 30, 20, 20));
    ASSERT_EQ(cut.size(), QSize(20, 20));
    // Bottom-up (30, 30) of a 40-high picture is its top-right corner: the
    // cut's lower-left 10 x 10 holds the source, the rest lies outside it.
    EXPECT_EQ(cut.pixelColor(5, 15), QColor(0, 0, 255, 100));
    // This pixel lies above the source and the next one to the right of it; both must stay
    // transparent.
    EXPECT_EQ(cut.pixelColor(5, 5).alpha(), 0);
    EXPECT_EQ(cut.pixelColor(15, 15).alpha(), 0);

    // A null source still gives a transparent picture of the asked size, so callers can rely on
    // the size.
    const QImage blank = MorvikAction::GetImageFromRect(QImage(), QRectF(0, 0, 7, 3));
    EXPECT_EQ(blank.size(), QSize(7, 3));
    EXPECT_EQ(blank.pixelColor(1, 1).alpha(), 0);
}

TEST_F(ControlFactoryTest, NoanomalyButtonsLoadTheirOwnPictures)
{
    load(false);
    pictures.add(QStringLiteral("LeftButton_Normal.png"), FakePictures::solid(Qt::cyan, {20, 20}));
    pictures.add(QStringLiteral("LeftButton_Down.png"), FakePictures::solid(Qt::magenta, {20, 20}));
    KRButton* button = MorvikAction::AddButton(QRectF(10, 5, 20, 20), {}, {}, panel.get());
    // Forgets what making the panel and button asked for, so that the lists below hold only what
    // setBtnNoanomaly causes.
    pictures.requested.clear();
    MorvikAction::setBtnNoanomaly(button, QString(), panel.get());
    EXPECT_TRUE(pictures.requested.isEmpty());
    EXPECT_FALSE(button->isNoanomaly()) << "an empty name changes nothing";
    EXPECT_EQ(button->normalImage().pixelColor(0, 0), QColor(Qt::red));

    MorvikAction::setBtnNoanomaly(button, QStringLiteral("LeftButton"), panel.get());
    EXPECT_EQ(pictures.requested, QStringList{"LeftButton_Normal.png"}) << "the other states wait until shown";
    // The calls stand in the order of the expected list, since each state's picture is requested
    // when its look is first read.
    button->hoverImage();
    button->hightImage();
    button->disableImage();
    EXPECT_EQ(pictures.requested, (QStringList{"LeftButton_Normal.png", "LeftButton_Over.png", "LeftButton_Down.png",
                                               "LeftButton_Disable.png"}));
    EXPECT_TRUE(button->isNoanomaly());
    EXPECT_EQ(button->normalImage().pixelColor(0, 0), QColor(Qt::cyan));
    EXPECT_EQ(button->hightImage().pixelColor(0, 0), QColor(Qt::magenta));
    // No LeftButton_Over.png was added: the look is null and does not fall back to the panel's
    // green cut-out.
    EXPECT_TRUE(button->hoverImage().isNull());
}

TEST_F(ControlFactoryTest, FieldsAndLabels)
{
    load(false);
    KRTextField* field = MorvikAction::AddTextField(QRectF(10, 10, 80, 20), panel.get());
    EXPECT_TRUE(field->isEditable());
    EXPECT_TRUE(field->isBordered());
    EXPECT_EQ(field->textColor(), QColor(Qt::white));
    EXPECT_EQ(field->bgColor().alpha(), 0);
    EXPECT_EQ(field->font().pixelSize(), 12);
    // Compares the families the system resolves to, so the check also holds where Arial is not
    // installed and another font stands in.
    EXPECT_EQ(QFontInfo(field->font()).family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    EXPECT_TRUE(field->alignment() & Qt::AlignLeft);

    KRTextField* label = MorvikAction::AddLabTextField(QRectF(10, 40, 80, 20), panel.get());
    EXPECT_FALSE(label->isEditable());
    EXPECT_FALSE(label->isBordered());
    EXPECT_EQ(label->textColor(), QColor(Qt::white));
}

TEST_F(ControlFactoryTest, WhatTextWaitsForRunsOnceBeforeTheFirstFieldOfAnyKind)
{
    using Make = std::function<QWidget*(NumPanel*)>;
    const std::pair<const char*, Make> makers[] = {
        {"field", [](NumPanel* p) { return MorvikAction::AddTextField(QRectF(10, 10, 80, 20), p); }},
        {"label", [](NumPanel* p) { return MorvikAction::AddLabTextField(QRectF(10, 40, 80, 20), p); }},
        {"number field", [](NumPanel* p) { return MorvikAction::AddNumTextField(QRectF(10, 70, 60, 20), p, 99, 0, 2, false); }},
    };
    load(false);
    for (const auto& [what, make] : makers) {
        SCOPED_TRACE(what);
        int runs = 0;
        // No count can be -1, so the comparison below also fails if the callback never ran.
        qsizetype fieldsThen = -1;
        MorvikAction::setBeforeFirstTextField([&] {
            ++runs;
            fieldsThen = panel->findChildren<QLineEdit*>().size();
        });
        // Counted afresh for each case, because the three cases share one panel and fields made
        // earlier stay on it.
        const qsizetype before = panel->findChildren<QLineEdit*>().size();
        make(panel.get());
        // The second field shows that the callback is used up by the first: runs must still be 1.
        make(panel.get());
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(fieldsThen, before) << "ran before the field was made";
        MorvikAction::setBeforeFirstTextField({});  // it holds this case's locals
    }
}

TEST_F(ControlFactoryTest, NumberFieldsReportToTheirPanel)
{
    load(false);
    KRNumberTextField* field = MorvikAction::AddNumTextField(QRectF(10, 10, 60, 20), panel.get(), 5000, 0, 4, false);
    EXPECT_EQ(field->maxNum(), 5000);
    EXPECT_EQ(field->maxLength(), 4);
    field->show();
    QTest::keyClicks(field, QStringLiteral("7x9"));
    // The x is refused without a report, so three keys give two changes: 7, then 79.
    EXPECT_EQ(panel->changes, (std::vector<int32_t>{7, 79}));
}

TEST_F(ControlFactoryTest, SlidersTakeTheirTrackFromTheBackground)
{
    load(false);
    QImage thumb = FakePictures::solid(Qt::white, {8, 8});
    double moved = -1;
    KRProgressBar* bar = MorvikAction::AddProBar(QRectF(0, 0, 100, 20), [&](KRProgressBar* b) { moved = b->currentPos(); },
                                                 panel.get(), thumb, 10, 1);
    EXPECT_EQ(bar->barStyle(), 1);
    // The bar covers the bottom 20 rows of the Normal picture, so its track is red in both
    // pictures, the plain and the over one.
    EXPECT_EQ(bar->bgImage().pixelColor(50, 10), QColor(Qt::red));
    EXPECT_EQ(bar->overImage().pixelColor(50, 10), QColor(Qt::red));
    EXPECT_EQ(bar->indicateImage().size(), QSize(8, 8));
    EXPECT_DOUBLE_EQ(bar->maxValue(), 10);
    EXPECT_DOUBLE_EQ(bar->minValue(), 1);
    bar->show();
    // With a thumb 8 wide on a bar of 100, x = 96 is the thumb's centre when it touches the right
    // end, which must give the maximum.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(96, 10));
    EXPECT_DOUBLE_EQ(moved, 10);
}

} // namespace

namespace {

// Pictures drawn for high-density screens: twice the pixels for the same
// layout units. Cut-outs keep that density and land on the same rectangle.
TEST(HighDensityPictures, CutOutsKeepThePixelRatio)
{
    // 200 x 200 pixels at ratio 2 still measure 100 x 100 layout units, so frames are written as
    // for the ordinary picture.
    QImage source = halves(Qt::red, Qt::darkRed).scaled(200, 200);
    source.setDevicePixelRatio(2);
    const QImage cut = MorvikAction::GetImageFromRect(source, QRectF(10, 5, 20, 20));
    EXPECT_EQ(cut.devicePixelRatio(), 2);
    EXPECT_EQ(cut.size(), QSize(40, 40));
    EXPECT_EQ(cut.deviceIndependentSize(), QSizeF(20, 20));
    // The frame begins at layout row 75, which is pixel row 150, below the change of colour at row
    // 100.
    EXPECT_EQ(cut.pixelColor(0, 0), QColor(Qt::red));
    // Layout rows 20 to 39 are pixel rows 40 to 79; the cut's last pixel comes from row 79, still
    // in the upper half.
    EXPECT_EQ(MorvikAction::GetImageFromRect(source, QRectF(10, 60, 20, 20)).pixelColor(39, 39), QColor(Qt::darkRed));
}

TEST(HighDensityPictures, TheGeneratedDoubleDrawingIsTakenOnDenseScreens)
{
    const QImage normal = MorvikAction::loadPicture(QStringLiteral("WarningReset_Normal.png"), 1.0);
    const QImage dense = MorvikAction::loadPicture(QStringLiteral("WarningReset_Normal.png"), 2.0);
    ASSERT_FALSE(normal.isNull());
    ASSERT_FALSE(dense.isNull());
    EXPECT_EQ(normal.devicePixelRatio(), 1);
    EXPECT_EQ(dense.devicePixelRatio(), 2);
    // Twice the pixels at twice the ratio: both drawings take the same room in the layout.
    EXPECT_EQ(dense.size(), normal.size() * 2);
    EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(normal.size()));
    // A picture without a double drawing falls back to the ordinary one.
    EXPECT_EQ(MorvikAction::picturePathForScale(QStringLiteral("NoSuchPicture.png"), 2.0).second, 1.0);
}

} // namespace
