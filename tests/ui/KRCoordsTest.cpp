#include "KRCoords.h"

#include <gtest/gtest.h>

namespace {

struct CoordCase {
    QRectF bottomUp;
    qreal height;
    QRectF topDown;
};

TEST(KRCoords, BottomUpRectanglesLandWhereQtDrawsThem)
{
    const CoordCase cases[] = {
        {{0, 0, 10, 10}, 100, {0, 90, 10, 10}},             // lower-left corner
        {{0, 90, 10, 10}, 100, {0, 0, 10, 10}},             // upper-left corner
        {{448, 21, 92, 26}, 164, {448, 117, 92, 26}},       // a dialog's OK button
        {{633.5, 163.5, 173, 173}, 900, {633.5, 563.5, 173, 173}},
        {{5, 0, 20, 164}, 164, {5, 0, 20, 164}},            // full height
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KRCoords::toQt(c.bottomUp, c.height), c.topDown) << c.bottomUp.x() << "," << c.bottomUp.y();
        EXPECT_EQ(KRCoords::fromQt(c.topDown, c.height), c.bottomUp);
    }
}

TEST(KRCoords, PointsFlipAroundTheContainerHeight)
{
    EXPECT_EQ(KRCoords::pointToQt({10, 0}, 900), QPointF(10, 900));
    EXPECT_EQ(KRCoords::pointToQt({10, 900}, 900), QPointF(10, 0));
    EXPECT_EQ(KRCoords::pointFromQt(KRCoords::pointToQt({3, 4}, 50), 50), QPointF(3, 4));
}

TEST(KRCoords, PixelRectanglesKeepTouchingEdges)
{
    // Two controls stacked without a gap stay without a gap (and without an
    // overlap) after rounding to pixels.
    const QRect lower = KRCoords::toQtPixels({10, 10.5, 40, 20}, 100);
    const QRect upper = KRCoords::toQtPixels({10, 30.5, 40, 20}, 100);
    EXPECT_EQ(upper.bottom() + 1, lower.top());
    EXPECT_EQ(KRCoords::toQtPixels({448, 21, 92, 26}, 164), QRect(448, 117, 92, 26));
}

} // namespace
