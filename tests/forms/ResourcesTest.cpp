// The program's own pictures, looked up by name.
#include "widgets/forms/Resources.h"

#include <gtest/gtest.h>

namespace fli::test {
namespace {

TEST(Resources, IconIsFoundByNameInAnyCaseAndOtherNamesAreMissing) {
    const QIcon icon = loadIcon("ICON0");
    ASSERT_FALSE(icon.isNull());
    // Drawn for the title bar and the task bar alike.
    EXPECT_EQ(icon.pixmap(16, 16).size(), QSize(16, 16));
    EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
    EXPECT_FALSE(loadIcon("icon0").isNull());
    EXPECT_TRUE(loadIcon("ASMA").isNull());
    EXPECT_TRUE(loadIcon("").isNull());
    EXPECT_TRUE(loadBitmap("ICON0").isNull()); // an icon is not a bitmap
}

TEST(Resources, LogoBitmapsAreThreeDistinctStatesOfTheSameSize) {
    const QImage normal = loadBitmap("BITMAP0").toImage();
    const QImage hover = loadBitmap("BITMAP1").toImage();
    const QImage pressed = loadBitmap("BITMAP2").toImage();
    for (const QImage* image : {&normal, &hover, &pressed}) {
        EXPECT_EQ(image->size(), QSize(140, 69));
    }
    EXPECT_NE(normal, hover);
    EXPECT_NE(normal, pressed);
    EXPECT_NE(hover, pressed);
    // The same picture every time it is asked for.
    EXPECT_EQ(loadBitmap("bitmap0").toImage(), normal);
    EXPECT_TRUE(loadBitmap("BITMAP3").isNull());
}

} // namespace
} // namespace fli::test
