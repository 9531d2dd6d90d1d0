// The pictures are drawn at the screen's device pixel ratio: at 200 % every pixel of the
// picture is a 2 x 2 block of the screen's pixels, so nothing is cut or smeared, and
// texts are drawn at the screen's own resolution.
#include "PaintFixture.h"
#include "support/SaveDialog.h"
#include "support/ScaleTwo.h"
#include "widgets/paint/PictureWidget.h"
#include "widgets/paint/Raster.h"
#include "widgets/paint/THIGrapher.h"
#include "widgets/paint/THILedNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

namespace fli::test {
namespace {

// fitImage sizes the image to the control's size times the ratio and sets dirty when that changes;
// at 1.5, 15 * 1.5 = 22.5 rows become 23 and 140 * 1.5 = 210 columns stay exact, while logicalSize
// still gives back 140 x 15.
TEST(PictureImage, TakesTheSizeTimesTheRatioAndRedrawsOnlyOnAChange) {
    QImage image;
    bool dirty = false;
    fitImage(image, QSize(140, 15), 2.0, dirty);
    EXPECT_TRUE(dirty);
    EXPECT_EQ(image.size(), QSize(280, 30));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(logicalSize(image), QSize(140, 15));
    // Cleared first, so the repeat call with the same size and ratio shows that it sets nothing.
    dirty = false;
    fitImage(image, QSize(140, 15), 2.0, dirty);
    EXPECT_FALSE(dirty);
    fitImage(image, QSize(140, 15), 1.5, dirty);
    EXPECT_TRUE(dirty);
    EXPECT_EQ(image.size(), QSize(210, 23)) << "rounded up: the last pixels are covered";
    EXPECT_EQ(logicalSize(image), QSize(140, 15));
}

// The outline is given in the control's pixels, and the fill must find the same 16 inside pixels
// at every ratio, so drawing and filling both work in those pixels, not in the image's device
// pixels.
TEST(PictureImage, TheFloodFillWorksInTheControlsPixelsAtAnyRatio) {
    for (qreal ratio : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        QImage image;
        bool dirty = false;
        fitImage(image, QSize(20, 20), ratio, dirty);
        // A white ground, so the only black is the outline the fill stops at.
        image.fill(Qt::white);
        QPainter painter(&image);
        // A closed 6 x 6 outline from (2, 2): 4 x 4 pixels inside.
        for (const Stroke& s :
             {Stroke{2, 2, 8, 2}, Stroke{2, 7, 8, 7}, Stroke{2, 2, 2, 8}, Stroke{7, 2, 7, 8}})
            drawStroke(painter, Qt::black, s);
        // Painting ends before floodRegion reads the image.
        painter.end();
        const auto region = floodRegion(image, {4, 4}, Qt::black, {0, 0, 20, 20});
        EXPECT_EQ(region.size(), 16u);
    }
}

// Run in a child process at QT_SCALE_FACTOR=2 by the test below; skipped otherwise.
TEST(PixelRatioChild, TheReadOutIsTheScaleOnePictureWithEveryPixelDoubled) {
    // The parent test passes the path of its scale-one picture here; with none, the test was
    // started directly and skips.
    const QString reference = qEnvironmentVariable("FLI_SCALE_ONE_PICTURE");
    if (reference.isEmpty()) GTEST_SKIP() << "run by TheReadOutIsDrawnAtTheScreensRatio";
    Runtime runtime;
    HostWindow parent(runtime, 150, 30);
    THILedNumber led(runtime);
    led.init(&parent);
    runtime.setDispatchLive(true);
    // The same value the parent test drew, so the two pictures can be compared.
    TData value = TData::string("2.147.483.647");
    sendTo(led, THILedNumber::EventInput::doValue, value);
    const QImage& image = led.image();
    ASSERT_EQ(image.devicePixelRatio(), 2.0);
    const QImage one(reference);
    ASSERT_EQ(image.size(), one.size() * 2);
    int wrong = 0;
    // Each device pixel is checked against the scale-one pixel its 2 x 2 block stands for: integer
    // halving sends (5, 3) to (2, 1), as it does (4, 2), (5, 2) and (4, 3).
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != one.pixel(x / 2, y / 2)) ++wrong;
    EXPECT_EQ(wrong, 0);
}

TEST_F(PaintTest, TheReadOutIsDrawnAtTheScreensRatio) {
    HostWindow& parent = makeHost(150, 30);
    THILedNumber led(runtime);
    led.init(&parent);
    runtime.setDispatchLive(true);
    TData value = TData::string("2.147.483.647");
    sendTo(led, THILedNumber::EventInput::doValue, value);
    // Without a scale factor the picture is drawn at ratio 1, and it is saved as the reference the
    // child compares with.
    ASSERT_EQ(led.image().devicePixelRatio(), 1.0);
    // The directory, and the reference in it, lives until this test ends, after the child has run.
    QTemporaryDir dir;
    const QString reference = QDir(dir.path()).filePath("one.png");
    ASSERT_TRUE(led.image().save(reference));
    expectChildPassesAtScaleTwo("PixelRatioChild.TheReadOut*", "FLI_SCALE_ONE_PICTURE", reference);
}

// Run at QT_SCALE_FACTOR=2 by the test below; skipped otherwise.
TEST(PixelRatioChild, TheChartLeavesAsTheScreenShowsIt) {
    if (qEnvironmentVariable("FLI_SCALE_TWO_CHART").isEmpty())
        GTEST_SKIP() << "run by TheChartIsCopiedAndSavedAtTheScreensResolution";
    Runtime runtime;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("chart.png");
    std::string copied;
    // The clipboard hook keeps the PNG bytes that copyPicture hands over.
    runtime.setClipboard([&](const Runtime::ClipboardItem& item) { copied = item.png; });
    SaveDialog saveDialog(runtime);
    // The dialog's answer is preset to the temporary path, where savePicture writes the file read
    // back below.
    saveDialog.answer = path;
    HostWindow parent(runtime, 442, 258);
    THIGrapher chart(runtime);
    chart.init(&parent);
    runtime.setDispatchLive(true);
    for (int v : {1450, 2102, 3049, 4421, 6410, 9294, 13476, 19541, 28334, 41085, 59573, 86381}) {
        TData value = TData::integer(v);
        sendTo(chart, THIGrapher::EventInput::doAdd, value);
    }
    chart.copyPicture();
    chart.savePicture();

    const QImage& screen = chart.image();
    ASSERT_EQ(screen.devicePixelRatio(), 2.0);
    QImage fromClipboard;
    ASSERT_TRUE(fromClipboard.loadFromData(reinterpret_cast<const uchar*>(copied.data()),
                                           int(copied.size()), "PNG"));
    const QImage saved(path);
    for (const QImage* png : {static_cast<const QImage*>(&fromClipboard), &saved}) {
        // The screen's own pixels: twice the chart's size each way, nothing scaled down.
        ASSERT_EQ(png->size(), QSize(884, 516));
        int differ = 0;
        // Alpha is forced to opaque on both sides, so only the colour channels have to match.
        for (int y = 0; y < 516; ++y)
            for (int x = 0; x < 884; ++x)
                differ += (png->pixel(x, y) | 0xFF000000u) != (screen.pixel(x, y) | 0xFF000000u);
        EXPECT_EQ(differ, 0);
    }
}

TEST(PixelRatio, TheChartIsCopiedAndSavedAtTheScreensResolution) {
    // The value "1" only has to be non-empty: the child checks nothing else of it.
    expectChildPassesAtScaleTwo("PixelRatioChild.TheChart*", "FLI_SCALE_TWO_CHART", "1");
}

} // namespace
} // namespace fli::test
