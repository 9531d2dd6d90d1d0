// The program's own pictures, looked up by name.
#include "widgets/forms/Resources.h"

#include "runtime/Runtime.h"
#include "support/ScaleTwo.h"
#include "widgets/pictures/ProgramPictures.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace fli::test {
namespace {

TEST(Resources, IconIsFoundByNameInAnyCaseAndOtherNamesAreMissing) {
    const Runtime runtime; // the program's own words: the Russian logo
    const QIcon icon = loadIcon("ICON0");
    ASSERT_FALSE(icon.isNull());
    // Drawn for the title bar and the task bar alike.
    EXPECT_EQ(icon.pixmap(16, 16).size(), QSize(16, 16));
    EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
    EXPECT_FALSE(loadIcon("icon0").isNull());
    EXPECT_TRUE(loadIcon("ASMA").isNull());
    EXPECT_TRUE(loadIcon("").isNull());
    EXPECT_TRUE(loadBitmap(runtime, "ICON0").isNull()); // an icon is not a bitmap
}

TEST(Resources, LogoBitmapsAreThreeDistinctStatesOfTheSameSize) {
    const Runtime runtime;
    const QImage normal = loadBitmap(runtime, "BITMAP0").toImage();
    const QImage hover = loadBitmap(runtime, "BITMAP1").toImage();
    const QImage pressed = loadBitmap(runtime, "BITMAP2").toImage();
    for (const QImage* image : {&normal, &hover, &pressed}) {
        EXPECT_EQ(image->size(), QSize(140, 69));
    }
    EXPECT_NE(normal, hover);
    EXPECT_NE(normal, pressed);
    EXPECT_NE(hover, pressed);
    // The same picture every time it is asked for.
    EXPECT_EQ(loadBitmap(runtime, "bitmap0").toImage(), normal);
    EXPECT_TRUE(loadBitmap(runtime, "BITMAP3").isNull());
}

// The pictures are painted at build time and read at start: what the program shows must
// be, pixel for pixel, what the painters draw (here, with the same fonts).
TEST(Resources, CarriedPicturesAreExactlyWhatThePaintersDraw) {
    const QIcon icon = loadIcon("ICON0");
    for (int size : kWindowIconSizes) {
        SCOPED_TRACE(size);
        const QImage shown =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, paintProgramIcon(size));
    }
    const std::pair<const char*, LogoState> logos[] = {{"BITMAP0", LogoState::Normal},
                                                       {"BITMAP1", LogoState::Hover},
                                                       {"BITMAP2", LogoState::Pressed}};
    for (const auto& [name, state] : logos) {
        SCOPED_TRACE(name);
        const QImage shown = loadBitmap(Runtime(), name)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, paintLogo(state, sourceLogoWords()));
    }
}

// Run at QT_SCALE_FACTOR=2 by the test below; skipped otherwise.
TEST(ResourcesAtScaleTwo, ThePicturesAreThoseOfTheScaleWithTwiceThePixels) {
    if (qEnvironmentVariable("FLI_SCALE_TWO_PICTURES").isEmpty())
        GTEST_SKIP() << "run by PicturesAreReadAtTheScreensScale";
    ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0);
    const std::pair<const char*, LogoState> logos[] = {{"BITMAP0", LogoState::Normal},
                                                       {"BITMAP1", LogoState::Hover},
                                                       {"BITMAP2", LogoState::Pressed}};
    for (const auto& [name, state] : logos) {
        SCOPED_TRACE(name);
        const QPixmap logo = loadBitmap(Runtime(), name);
        EXPECT_EQ(logo.devicePixelRatio(), 2.0);
        EXPECT_EQ(logo.deviceIndependentSize(), QSizeF(140, 69)) << "the same place on screen";
        const QImage shown = logo.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, paintLogo(state, sourceLogoWords(), 2));
        // Painted with twice the detail, not the scale-1 picture enlarged.
        EXPECT_NE(shown, paintLogo(state, sourceLogoWords()).scaled(280, 138));
    }
    const QIcon icon = loadIcon("ICON0");
    for (int size : kWindowIconSizes) {
        SCOPED_TRACE(size);
        const QImage shown = icon.pixmap(QSize(size, size), 2.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, paintProgramIcon(2 * size));
    }
}

TEST(Resources, PicturesAreReadAtTheScreensScale) {
    EXPECT_EQ(pictureScale(1.0), 1);
    EXPECT_EQ(pictureScale(1.25), 2) << "made smaller rather than larger";
    EXPECT_EQ(pictureScale(2.0), 2);
    expectChildPassesAtScaleTwo("ResourcesAtScaleTwo.*", "FLI_SCALE_TWO_PICTURES", "1");
}

} // namespace
} // namespace fli::test
