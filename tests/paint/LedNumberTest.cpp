// The seven-segment read-out at the program's size (140 x 15): W = 9, T = 1, S = 0,
// P = 12, right-aligned, so the last cell starts at x = 128.
#include "PaintFixture.h"
#include "runtime/Cp1251.h"
#include "widgets/core/QtText.h"
#include "widgets/paint/LedGeometry.h"
#include "widgets/paint/THILedNumber.h"

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>

#include <string>
#include <vector>

namespace fli::test {
namespace {

const QColor kGrey(234, 234, 234);
const QColor kRed(255, 0, 0);
const QColor kDarkRed(70, 0, 0);

// One pixel that belongs to one segment only, for a cell at x and height 15, named in
// the usual a..g order: top, upper right, lower right, bottom, lower left, upper left,
// middle.
struct Probe {
    char name;
    int dx;
    int y;
};
constexpr Probe kProbes[] = {{'a', 4, 0},  {'b', 9, 3}, {'c', 9, 11}, {'d', 4, 14},
                             {'e', 0, 10}, {'f', 0, 3}, {'g', 4, 6}};

// The segments lit in the cell at x; every other segment must show the unlit colour.
std::string litAt(const QImage& img, int x, const QColor& lit = kBlack,
                  const QColor& unlit = kGrey) {
    std::string out;
    for (const Probe& p : kProbes) {
        const QColor c = img.pixelColor(x + p.dx, p.y);
        if (c == lit)
            out.push_back(p.name);
        else
            EXPECT_EQ(c, unlit) << "segment " << p.name << " of the cell at x = " << x;
    }
    return out;
}

class LedTest : public PaintTest {
protected:
    std::unique_ptr<THILedNumber> led;

    THILedNumber& make(int w = 140, int h = 15) {
        HostWindow& parent = makeHost(150, 60);
        led = std::make_unique<THILedNumber>(runtime);
        led->width = w;
        led->height = h;
        led->accessibleName = utf8ToCp1251("Итог");
        led->init(&parent);
        runtime.setDispatchLive(true);
        return *led;
    }
    void show(TData value) { sendTo(*led, THILedNumber::EventInput::doValue, value); }
    void show(const char* text) { show(TData::string(text)); }
    // A pointer message of the given kind over the display, as the platform sends it.
    void pointer(QEvent::Type type) {
        const QPointF pos(5, 5);
        switch (type) {
        case QEvent::Enter: {
            QEnterEvent e(pos, pos, pos);
            QApplication::sendEvent(led->widget(), &e);
            break;
        }
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress: {
            const Qt::MouseButton button =
                type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(type, pos, pos, button, button, Qt::NoModifier);
            QApplication::sendEvent(led->widget(), &e);
            break;
        }
        default: {
            QEvent e(type);
            QApplication::sendEvent(led->widget(), &e);
        }
        }
    }
};

TEST_F(LedTest, StartsWithARightAlignedBlackZeroOnWhite) {
    make();
    const QImage& img = led->image();
    ASSERT_EQ(img.size(), QSize(140, 15));
    // '#' lit, '+' unlit, '.' background: the cell at 128 and its 2-pixel gap. The
    // vertical segments are two strokes (T = 1), the middle bar two rows, all unlit.
    const char* expected[15] = {
        ".#######.#..", "#.......##..", "##......##..", "##......##..", "##......##..",
        "#.......##..", ".+++++++.#..", ".+++++++.#..", "#.......##..", "##......##..",
        "##......##..", "##......##..", "##......##..", "#.......##..", ".#######.#..",
    };
    for (int y = 0; y < 15; ++y) {
        std::string row;
        for (int x = 128; x < 140; ++x) {
            const QColor c = img.pixelColor(x, y);
            row.push_back(c == kBlack ? '#' : c == kGrey ? '+' : c == kWhite ? '.' : '?');
        }
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }
    EXPECT_EQ(countColor(img, kWhite, 0, 0, 128, 15), 128 * 15) << "left of the cell is blank";
    EXPECT_EQ(led->currentText(), "0");
    EXPECT_EQ(led->widget()->accessibleName(), QStringLiteral("Итог"));
    EXPECT_EQ(led->widget()->accessibleDescription(), QStringLiteral("0"));
}

TEST_F(LedTest, EveryCharacterLightsItsSegments) {
    make();
    struct Row {
        const char* name;
        char c;
        const char* lit;
    };
    const Row rows[] = {
        {"zero", '0', "abcdef"}, {"one", '1', "bc"},          {"two", '2', "abdeg"},
        {"three", '3', "abcdg"}, {"four", '4', "bcfg"},       {"five", '5', "acdfg"},
        {"six", '6', "acdefg"},  {"seven", '7', "abc"},       {"eight", '8', "abcdefg"},
        {"nine", '9', "abcdfg"}, {"minus", '-', "g"},         {"underscore", '_', "d"},
        {"blank", ' ', ""},      {"unknown letter", 'x', ""}, {"cyrillic", '\xC0', ""},
        {"point", '.', ""},      {"comma", ',', ""},
    };
    for (const Row& r : rows) {
        show(std::string(1, r.c).c_str());
        EXPECT_EQ(litAt(led->image(), 128), r.lit) << r.name;
    }
}

TEST_F(LedTest, ShownTextsTakeOneCellPerCharacterFromTheRight) {
    make();
    struct Cell {
        int x;
        const char* lit;
    };
    struct Row {
        const char* name;
        TData value;
        int firstCell; // everything left of it stays blank
        std::vector<Cell> cells;
    };
    const std::vector<Row> rows = {
        {"five digits start at 140 - 5 * 12",
         TData::string("12345"),
         80,
         {{80, "bc"}, {92, "abdeg"}, {104, "abcdg"}, {116, "bcfg"}, {128, "acdfg"}}},
        // At this height the point's rectangle is empty: only the unlit cell shows.
        {"a point is an unlit cell",
         TData::string("1.5"),
         104,
         {{104, "bc"}, {116, ""}, {128, "acdfg"}}},
        {"minus is the middle bar", TData::string("-7"), 116, {{116, "g"}, {128, "abc"}}},
        {"a blank is an all-grey cell",
         TData::string("12 345"),
         68,
         {{68, "bc"}, {80, "abdeg"}, {92, ""}, {104, "abcdg"}, {116, "bcfg"}, {128, "acdfg"}}},
        {"an Integer shows its digits", TData::integer(42), 116, {{116, "bcfg"}, {128, "abdeg"}}},
        {"a negative Real in real-to-text form",
         TData::real(-2.5),
         92,
         {{92, "g"}, {104, "abdeg"}, {116, ""}, {128, "acdfg"}}},
        {"the empty text is a blank display", TData::string(""), 140, {}},
        {"a value of another kind shows nothing", TData::null(), 140, {}},
    };
    for (const Row& r : rows) {
        show(r.value);
        const QImage& img = led->image();
        for (const Cell& c : r.cells)
            EXPECT_EQ(litAt(img, c.x), c.lit) << r.name << " at x = " << c.x;
        EXPECT_EQ(countColor(img, kWhite, 0, 0, r.firstCell, 15), r.firstCell * 15) << r.name;
    }
}

// The segments each character lights, in the probes' a..g names.
std::string segmentsOf(char c) {
    switch (c) {
    case '0':
        return "abcdef";
    case '1':
        return "bc";
    case '2':
        return "abdeg";
    case '3':
        return "abcdg";
    case '4':
        return "bcfg";
    case '5':
        return "acdfg";
    case '6':
        return "acdefg";
    case '7':
        return "abc";
    case '8':
        return "abcdefg";
    case '9':
        return "abcdfg";
    case '-':
        return "g";
    default:
        return "";
    }
}

// Texts longer than 11 cells: every amount up to 13 characters, and a 14-character
// one, stays whole and readable, each digit with at least one unlit column after it.
TEST_F(LedTest, LongAmountsAreSetTighterInsteadOfCut) {
    make();
    struct Row {
        const char* text;
        std::vector<int> cells; // where each character's cell starts
        bool narrowPoints;      // else a point is an unlit full cell
    };
    const Row rows[] = {
        // 11 cells still fit at the full pitch: the usual geometry.
        {"123.456.789", {8, 20, 32, 44, 56, 68, 80, 92, 104, 116, 128}, false},
        // 13: the points take 4 columns: 10 x 12 + 3 x 4 = 132.
        {"2.147.483.647", {8, 20, 24, 36, 48, 60, 64, 76, 88, 100, 104, 116, 128}, true},
        // 14: one unlit column after every cell as well: 11 x 11 + 3 x 3 = 130.
        {"-2.147.483.648", {10, 21, 32, 35, 46, 57, 68, 71, 82, 93, 104, 107, 118, 129}, true},
        // The English and Ukrainian group marks are set as the point is.
        {"2,147,483,647", {8, 20, 24, 36, 48, 60, 64, 76, 88, 100, 104, 116, 128}, true},
        {"2\xA0"
         "147\xA0"
         "483\xA0"
         "647",
         {8, 20, 24, 36, 48, 60, 64, 76, 88, 100, 104, 116, 128},
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        show(r.text);
        const QImage& img = led->image();
        const std::string text = r.text;
        ASSERT_EQ(text.size(), r.cells.size());
        EXPECT_EQ(countColor(img, kWhite, 0, 0, r.cells[0], 15), r.cells[0] * 15);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const int x = r.cells[i];
            if (ledIsGroupMark(text[i]) && r.narrowPoints) {
                // At this height the point lights nothing: a narrow blank gap.
                const int next = r.cells[i + 1];
                EXPECT_EQ(countColor(img, kWhite, x, 0, next, 15), (next - x) * 15) << x;
                continue;
            }
            EXPECT_EQ(litAt(img, x), segmentsOf(text[i])) << "the cell at x = " << x;
            EXPECT_EQ(countColor(img, kWhite, x + 10, 0, x + 11, 15), 15)
                << "the column after the cell at x = " << x;
        }
    }
}

TEST_F(LedTest, ATextTooLongEvenWhenTightIsCutAtTheLeftEdge) {
    make();
    show("1234567890123"); // 13 digits at the tight pitch 11: 143 > 140, the first at -3
    const QImage& img = led->image();
    // The last 12 are whole: "234567890123" from x = 8 to x = 129.
    const std::string whole = "234567890123";
    for (std::size_t i = 0; i < whole.size(); ++i)
        EXPECT_EQ(litAt(img, 8 + 11 * int(i)), segmentsOf(whole[i])) << "cell " << i;
    // Of the "1" at -3 only columns 0..6 show: both strokes of its upper right
    // segment and the right part of its unlit top (to column 4).
    EXPECT_EQ(at(img, 6, 3), kBlack);
    EXPECT_EQ(at(img, 5, 3), kBlack);
    EXPECT_EQ(at(img, 4, 3), kWhite);
    EXPECT_EQ(at(img, 0, 0), kGrey);
    EXPECT_EQ(at(img, 4, 0), kGrey);
    EXPECT_EQ(at(img, 5, 0), kWhite);
    EXPECT_EQ(at(img, 7, 3), kWhite);
}

TEST_F(LedTest, ThePointerSwitchesToTheHoverColoursAndBack) {
    make();
    show("8");
    struct Step {
        const char* name;
        QEvent::Type event;
        QColor back, lit;
    };
    const Step steps[] = {
        {"enter", QEvent::Enter, kBlack, kRed},
        {"leave", QEvent::Leave, kWhite, kBlack},
        {"a move over it", QEvent::MouseMove, kBlack, kRed},
        {"leave again", QEvent::Leave, kWhite, kBlack},
        {"a button press", QEvent::MouseButtonPress, kBlack, kRed},
    };
    for (const Step& s : steps) {
        pointer(s.event);
        const QImage& img = led->image();
        EXPECT_EQ(at(img, 0, 0), s.back) << s.name;
        EXPECT_EQ(at(img, 128 + 4, 0), s.lit) << s.name;
    }
    show("0"); // the middle bar is unlit in the hover set too
    EXPECT_EQ(at(led->image(), 128 + 4, 6), kDarkRed);
    EXPECT_TRUE(led->hovered());
}

TEST_F(LedTest, APaintCopiesThePictureToTheControl) {
    make();
    show("-7");
    const QImage shown = led->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, led->image());
}

TEST_F(LedTest, WithHoverColoursOffThePointerChangesNothing) {
    make();
    led->hoverColors = false;
    pointer(QEvent::Enter);
    pointer(QEvent::MouseMove);
    EXPECT_FALSE(led->hovered());
    EXPECT_EQ(at(led->image(), 0, 0), kWhite);
}

TEST_F(LedTest, TheDescriptionFollowsEveryValue) {
    make();
    show("86.381");
    EXPECT_EQ(led->widget()->accessibleDescription(), QStringLiteral("86.381"));
    show(TData::integer(-5));
    EXPECT_EQ(led->widget()->accessibleDescription(), QStringLiteral("-5"));
    show(TData::string(utf8ToCp1251("Итог 1")));
    EXPECT_EQ(led->widget()->accessibleDescription(), QStringLiteral("Итог 1"));
}

TEST_F(LedTest, TheOverflowSignLightsTheMiddleOfEveryWholeCell) {
    struct Row {
        const char* name;
        int w, h;
        LedAlignment alignment;
        int firstCell; // the leftmost of the sign's cells
        int cells;
    };
    const Row rows[] = {
        {"the program's read-out: 11 cells, 8 blank columns at the left", 140, 15,
         LedAlignment::Right, 8, 11},
        {"left-aligned", 140, 15, LedAlignment::Left, 0, 11},
        // Set one column tighter, as any text too long: the cell's left column is cut,
        // its middle bar (columns 1 to 7) is whole.
        {"narrower than one cell: one cell", 10, 15, LedAlignment::Right, -1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        make(r.w, r.h);
        led->alignment = r.alignment;
        show("1.995.895.860"); // the previous plan's amount must go
        TData stop = TData::string("> 2.147.483.647");
        sendTo(*led, THILedNumber::EventInput::doOverflow, stop);
        EXPECT_TRUE(led->showsOverflow());
        const QImage& img = led->image();
        EXPECT_EQ(ledOverflowSign(r.w, ledMetrics(r.h)), std::string(std::size_t(r.cells), '-'));
        for (int k = 0; k < r.cells; ++k) {
            const int x = r.firstCell + k * 12;
            if (x >= 0) {
                EXPECT_EQ(litAt(img, x), "g") << "cell " << k;
            }
        }
        EXPECT_EQ(countColor(img, kBlack, 0, 0, r.w, 15), r.cells * 2 * 7)
            << "nothing lit but the middle bars, 7 pixels by 2 rows each";
        // What the sign stands for reaches a screen reader in the table's words.
        EXPECT_EQ(led->currentText(), "> 2.147.483.647");
        EXPECT_EQ(led->widget()->accessibleDescription(), QStringLiteral("> 2.147.483.647"));
    }
    make();
    TData stop = TData::string("> 2.147.483.647");
    sendTo(*led, THILedNumber::EventInput::doOverflow, stop);
    show("7"); // the next plan's amount replaces the sign
    EXPECT_FALSE(led->showsOverflow());
    EXPECT_EQ(litAt(led->image(), 128), "abc");
    EXPECT_EQ(countColor(led->image(), kBlack, 0, 0, 116, 15), 0);
}

// At height 40 (P = 27) five full cells need 135 columns: in 120 the group mark takes a
// narrow cell. A point lights its rectangle there, 6 x 4; a no-break space lights nothing.
TEST_F(LedTest, ANarrowNoBreakSpaceLightsNothingWhereAPointLightsItsRectangle) {
    make(120, 40);
    show("1.000");
    const int withPoint = countColor(led->image(), kBlack, 0, 0, 120, 40);
    show("1\xA0"
         "000");
    EXPECT_EQ(countColor(led->image(), kBlack, 0, 0, 120, 40), withPoint - 24);
}

// At height 40: W = 24, T = 3, S = 2, P = 27, so the point and the colon have room.
TEST_F(LedTest, AtATallerSizeThePointAndTheColonAreFilled) {
    make(54, 40);
    show(":.");
    const QImage& img = led->image();
    // The point: the rectangle (27 + 24 - 6, 40 - 6) to (27 + 24, 40 - 2).
    const PixelRect point{45, 34, 51, 38};
    EXPECT_EQ(countColor(img, kBlack, 27, 0, 54, 40),
              (point.right - point.left) * (point.bottom - point.top));
    EXPECT_EQ(countColor(img, kBlack, point.left, point.top, point.right, point.bottom), 24);

    // The colon, M = 12: the upper triangle (9, 8), (9, 12), (15, 8) and the lower one
    // (15, 28), (15, 32), (9, 32), each outlined and filled, nothing lit outside them.
    EXPECT_EQ(at(img, 9, 8), kBlack);
    EXPECT_EQ(at(img, 15, 8), kBlack);
    EXPECT_EQ(at(img, 10, 9), kBlack) << "inside the upper triangle";
    EXPECT_EQ(at(img, 12, 9), kBlack) << "the upper fill's seed";
    EXPECT_EQ(at(img, 15, 31), kBlack);
    EXPECT_EQ(at(img, 13, 31), kBlack) << "the lower fill's seed";
    EXPECT_NE(at(img, 14, 11), kBlack) << "beyond the upper slanted edge";
    EXPECT_NE(at(img, 10, 29), kBlack) << "beyond the lower slanted edge";
    const int upper = countColor(img, kBlack, 9, 8, 16, 13);
    const int lower = countColor(img, kBlack, 9, 28, 16, 33);
    EXPECT_GT(upper, 15);
    EXPECT_GT(lower, 15);
    EXPECT_EQ(countColor(img, kBlack, 0, 0, 27, 40), upper + lower) << "the fill stays inside";
}

TEST_F(LedTest, TheDigitsFollowTheControlHeight) {
    make();
    show("7");
    led->widget()->resize(100, 40);
    const QImage& img = led->image();
    ASSERT_EQ(img.size(), QSize(100, 40));
    // Height 40: P = 27, the cell starts at 73; its top is three rows (S = 2).
    EXPECT_EQ(at(img, 73 + 12, 0), kBlack);
    EXPECT_EQ(at(img, 73 + 12, 2), kBlack);
    EXPECT_EQ(at(img, 73 + 12, 3), kWhite);
    EXPECT_EQ(at(img, 72, 0), kWhite);
}

TEST_F(LedTest, AHugeTextDrawsOnlyItsVisibleCells) {
    make();
    std::string huge(5'000'001, '8');
    huge.back() = '1';
    show(TData::string(std::move(huge)));
    const QImage& img = led->image();
    // Far too long for any spacing: the tightest, pitch 11, from the right.
    EXPECT_EQ(litAt(img, 129), "bc");
    EXPECT_EQ(litAt(img, 118), "abcdefg");
    EXPECT_EQ(litAt(img, 8), "abcdefg");
}

// A 100 000-month plan's values in a row: the read-out ends on the last one. What they
// cost is measured in bench/widgets.
TEST_F(LedTest, AHundredThousandValuesEndOnTheLast) {
    make();
    for (int i = 0; i < 100'000; ++i)
        show(TData::string(std::to_string(1000 + i)));
    const QImage& img = led->image();
    EXPECT_EQ(led->currentText(), "100999");
    EXPECT_EQ(litAt(img, 128), "abcdfg");
}

} // namespace
} // namespace fli::test
