// The gradient label as the About window sets it: "MS Sans Serif" 14 bold, green, on
// a button-face background that darkens by 100 per channel from top to bottom.
#include "PaintFixture.h"
#include "runtime/Cp1251.h"
#include "widgets/core/QtText.h"
#include "widgets/paint/LabelGeometry.h"
#include "widgets/paint/ThiGLabel.h"

#include <QFontMetrics>

namespace fli::test {
namespace {

// Expected colours: the top and bottom rows of the background, where 140 is 240 minus the gradient
// strength of 100, then the caption colour and the shadow colour.
const QColor kFace(240, 240, 240);
const QColor kFaceDark(140, 140, 140);
const QColor kGreen(0, 128, 0);
const QColor kShadow(105, 105, 105);

// Each row gives top colour, strength, row index and row count; the value falls linearly so the
// last row loses the full strength, and the result is clamped at 0.
TEST(LabelGeometry, GradientChannel) {
    struct Row {
        const char* name;
        int top, strength, row, rows;
        int expected;
    };
    const Row rows[] = {
        {"top row keeps the colour", 240, 100, 0, 30, 240},
        {"bottom row loses the strength", 240, 100, 29, 30, 140},
        {"half-way, rounded", 240, 100, 15, 30, 188}, // 100 * 15 / 29 = 51.7
        {"never below 0", 50, 100, 29, 30, 0},
        {"a one-row label is its colour", 240, 100, 0, 1, 240},
        {"two rows: top and bottom", 200, 100, 1, 2, 100},
    };
    for (const Row& r : rows)
        EXPECT_EQ(gradientChannel(r.top, r.strength, r.row, r.rows), r.expected) << r.name;
}

class GLabelTest : public PaintTest {
protected:
    std::unique_ptr<ThiGLabel> label;

    // Builds the label the way the About window places it inside a 325 x 233 host, with every
    // setting assigned before init attaches it to the parent; the caption is converted to CP1251
    // first.
    ThiGLabel& make(const char* captionUtf8, bool autoSize = true) {
        HostWindow& parent = makeHost(325, 233);
        label = std::make_unique<ThiGLabel>(runtime);
        label->left = 215;
        label->top = 0;
        label->width = 106;
        label->height = 28;
        label->caption = utf8ToCp1251(captionUtf8);
        label->font.size = 14;
        label->font.style = fsBold;
        label->font.color = rgb(0, 128, 0);
        label->autoSize = autoSize;
        label->init(&parent);
        return *label;
    }
};

// The expected size comes from the same font measured with antialiasing off, matching the
// unsmoothed drawing checked below.
TEST_F(GLabelTest, AutoSizeTakesTheCaptionsMeasuredSize) {
    make("ФЛИ-2011");
    QFont font = toQFont(label->font);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const QSize expected(metrics.horizontalAdvance(QStringLiteral("ФЛИ-2011")), metrics.height());
    EXPECT_EQ(label->widget()->size(), expected);
    EXPECT_EQ(label->widget()->pos(), QPoint(215, 0));
    EXPECT_EQ(label->image().size(), expected);
    EXPECT_EQ(label->widget()->accessibleName(), QStringLiteral("ФЛИ-2011"));
}

TEST_F(GLabelTest, BackgroundDarkensFromTopToBottom) {
    // Column 105 lies past the single letter, so only the gradient shows there.
    make("A", false); // a fixed 106 x 28 box: its right part is background only
    const QImage& img = label->image();
    ASSERT_EQ(img.size(), QSize(106, 28));
    EXPECT_EQ(at(img, 105, 0), kFace);
    EXPECT_EQ(at(img, 105, 27), kFaceDark);
    EXPECT_EQ(at(img, 105, 9), QColor(207, 207, 207)); // 240 - 100 * 9 / 27
    // Red strictly decreases on every row, so no two adjacent rows share a shade over 28 rows.
    for (int y = 1; y < 28; ++y)
        EXPECT_LT(at(img, 105, y).red(), at(img, 105, y - 1).red()) << "row " << y;
}

TEST_F(GLabelTest, CaptionIsDrawnUnsmoothedOverItsShadow) {
    make("ФЛИ-2011");
    const QImage& img = label->image();
    // Every pixel is either the background of its row or the caption colour: no blended
    // edges, and the shadow at offset 0 is covered completely.
    int green = 0;
    for (int y = 0; y < img.height(); ++y) {
        // The rightmost column is taken as that row's background reference colour.
        const QColor row = img.pixelColor(img.width() - 1, y);
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c == kGreen)
                ++green;
            else
                ASSERT_EQ(c, row) << "at " << x << ", " << y;
        }
    }
    // More than 50 green pixels shows the caption was actually drawn.
    EXPECT_GT(green, 50);

    // With the shadow shifted by 2, the widget grows by 2 each way so the offset shadow has room
    // to show.
    label->shadowOffset = 2;
    label->widget()->resize(label->widget()->size() + QSize(2, 2)); // redraws
    EXPECT_GT(countColor(label->image(), kShadow, 0, 0, img.width() + 2, img.height() + 2), 0)
        << "moved, the shadow shows";
}

} // namespace
} // namespace fli::test
