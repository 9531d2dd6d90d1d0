// Where a refusal hint stands: its rule at the exact pixel where it changes.
#include "widgets/controls/RefusalHint.h"

#include <gtest/gtest.h>

namespace fli::test {
namespace {

TEST(RefusalHintPlace, UnderTheBoxWhileItFitsElseOverItAndAlwaysWholeInTheWindow) {
    // The main window's client area; boxes one pixel apart from their hint.
    const QSize window(347, 370);
    struct Case {
        const char* name;
        QRect box;
        QSize hint;
        QPoint at;
    } const cases[] = {
        {"room below", {10, 100, 80, 21}, {100, 20}, {10, 122}},
        // The hint's last row is the window's last row (369): it still fits below.
        {"exactly fitting below", {10, 328, 80, 21}, {100, 20}, {10, 350}},
        {"one pixel taller goes over the box", {10, 328, 80, 21}, {100, 21}, {10, 306}},
        {"at the window's foot", {10, 349, 80, 21}, {100, 20}, {10, 328}},
        {"box at the top of the window", {10, 0, 80, 21}, {100, 20}, {10, 22}},
        // No room below nor above a box at the top: from the window's top, never above it.
        {"box at the top, too tall for either side", {10, 0, 80, 21}, {100, 360}, {10, 0}},
        // Moved left just as far as it must to stay whole; wider than the window, at 0.
        {"exactly fitting at the right", {247, 100, 80, 21}, {100, 20}, {247, 122}},
        {"one pixel past the right", {248, 100, 80, 21}, {100, 20}, {247, 122}},
        {"wider than the window", {10, 100, 80, 21}, {400, 20}, {0, 122}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusalHintPlace(c.box, c.hint, window), c.at) << c.name;
}

} // namespace
} // namespace fli::test
