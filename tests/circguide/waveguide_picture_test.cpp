/*
 * Checks the drawing of the waveguide by properties of its pixels and not against a stored image,
 * so lines may shift a little without failing. The fixture makes the picture and offers two
 * searches: a count of one colour in a region and the outermost pixel of a colour. The tests go
 * from size and palette to minimum amounts of ink, a white border and the places of the circle and
 * the axis.
 */
#include "circguide/window/waveguide_picture.hpp"

#include <QColor>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// qRgb gives full opacity, as pixel() does for the two formats accepted below, so whole values can
// be compared.
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb grey = qRgb(192, 192, 192);

class WaveguidePicture : public ::testing::Test {
protected:
    QImage image = circguide::waveguidePicture();

    QRgb at(int x, int y) const { return image.pixel(x, y); }

    int count(QRgb colour, const QRect& region) const
    {
        int n = 0;
        // A QRect's right and bottom are its last column and row, so the loops include them:
        // QRect(0, 0, 47, 77) covers columns 0 to 46. The region must lie inside the image.
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                n += at(x, y) == colour;
        return n;
    }

    // Leftmost (or rightmost) pixel of a colour, scanning columns.
    std::optional<QPoint> extreme(QRgb colour, bool fromLeft) const
    {
        for (int i = 0; i < image.width(); ++i) {
            // From the right the columns are mirrored, i = 0 giving x = 140. Within a column the
            // topmost match wins from either side.
            const int x = fromLeft ? i : image.width() - 1 - i;
            for (int y = 0; y < image.height(); ++y)
                if (at(x, y) == colour) return QPoint(x, y);
        }
        return std::nullopt;
    }
};

TEST_F(WaveguidePicture, Is141By77InTwentyFourBitColour)
{
    EXPECT_EQ(image.size(), QSize(141, 77));
    EXPECT_TRUE(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_RGB888)
        << "format " << image.format();
}

TEST_F(WaveguidePicture, HoldsOnlyWhiteBlackAndGrey)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = at(x, y);
            // Smoothed edges would bring in other shades and fail here. The assertion stops at the
            // first wrong pixel, where an expectation could report up to 141 * 77 = 10857 of them.
            ASSERT_TRUE(c == white || c == black || c == grey)
                << "pixel (" << x << ", " << y << ") is #" << std::hex << c;
        }
}

// Minimum counts follow from the drawing's parts: a near circle of some
// 15 px radius has ~90 rim pixels, the two edges and the far arc add ~170, and
// the grey axis alone crosses most of the 141 px width.
TEST_F(WaveguidePicture, EachPartLeavesEnoughPixelsWhereItBelongs)
{
    struct Case {
        const char* part;
        QRect region;
        QRgb colour;
        int minimum;
    };
    const QRect whole(0, 0, 141, 77);
    // The thirds are 47 px wide, so the right one starts at 94.
    const std::vector<Case> cases = {
        {"white background", whole, white, 141 * 77 / 2},
        {"black outline", whole, black, 200},
        {"grey coordinate lines", whole, grey, 100},
        {"near circle in the left third", QRect(0, 0, 47, 77), black, 60},
        {"far end in the right third", QRect(94, 0, 47, 77), black, 30},
        {"axis in the right third", QRect(94, 0, 47, 77), grey, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_GE(count(c.colour, c.region), c.minimum);
    }
}

TEST_F(WaveguidePicture, StaysInsideAWhiteFrame)
{
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // The four corners belong to two sides each and are taken off once: 2 * (141 + 77) - 4 = 432.
    // The side strips below skip them too, covering rows 1 to 75, so 141 + 141 + 75 + 75 is also
    // 432.
    const int frame = 2 * (image.width() + image.height()) - 4;
    const int whiteOnFrame = count(white, QRect(0, 0, image.width(), 1))
                           + count(white, QRect(0, bottom, image.width(), 1))
                           + count(white, QRect(0, 1, 1, bottom - 1))
                           + count(white, QRect(right, 1, 1, bottom - 1));
    EXPECT_EQ(whiteOnFrame, frame);
}

// A tube end some 30 px across crosses a left-third column twice, far apart;
// the labels are too small to do so.
TEST_F(WaveguidePicture, NearCircleSpansTheLeftThird)
{
    int tallest = 0;
    for (int x = 0; x < image.width() / 3; ++x) {
        std::optional<int> top;
        for (int y = 0; y < image.height(); ++y)
            if (at(x, y) == black) {
                // The column's first black pixel sets the top; each later one measures its
                // distance from it, with gaps between them allowed.
                if (!top) top = y;
                tallest = std::max(tallest, y - *top);
            }
    }
    EXPECT_GE(tallest, 20);
}

TEST_F(WaveguidePicture, AxisLeavesTheFarEndAndTheZArrowPointsToTheLowerLeft)
{
    const auto rightmostGrey = extreme(grey, false);
    const auto rightmostBlack = extreme(black, false);
    const auto leftmostGrey = extreme(grey, true);
    // Each search is empty if its colour is missing, so all three are asserted before they are
    // read.
    ASSERT_TRUE(rightmostGrey && rightmostBlack && leftmostGrey);
    EXPECT_GT(rightmostGrey->x(), rightmostBlack->x());
    EXPECT_LT(leftmostGrey->x(), image.width() / 3);
    // Rows count downwards, so a y above 38 is the lower half.
    EXPECT_GT(leftmostGrey->y(), image.height() / 2);
}

}  // namespace
