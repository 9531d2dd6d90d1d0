// The chart at the program's design size (442 x 258): PW = 375, PH = 239, eleven
// divisions, so GX ~ 34.09 and GY ~ 21.73.
#include "PaintFixture.h"
#include "runtime/Cp1251.h"
#include "widgets/core/QtText.h"
#include "widgets/paint/GrapherGeometry.h"
#include "widgets/paint/THIGrapher.h"

#include "support/Doubles.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <string>
#include <string_view>
#include <vector>

namespace fli::test {
namespace {

const QColor kFrame(192, 220, 192);
const QColor kGrid(192, 192, 192);
const QColor kLabel(240, 240, 240); // button face
const QColor kLine(0, 128, 0);

std::vector<std::string> texts(const GrapherPlan& plan, bool xLabels, int hc) {
    std::vector<std::string> out;
    for (const GrapherLabel& l : plan.labels)
        if ((l.y == hc - 14) == xLabels) out.push_back(l.text.bytes());
    return out;
}

GrapherData risingData(std::size_t n) {
    return {n, 0, double(n - 1), 1000, 1000 + 100 * double(n - 1)};
}

TEST(GrapherGeometry, GridAndLabelsOfAnEmptyChart) {
    const GrapherFrame f{442, 258};
    const GrapherPlan plan = planGrapher(f, {});
    EXPECT_EQ(plan.plotWidth, 375);
    EXPECT_EQ(plan.plotHeight, 239);
    EXPECT_EQ(plan.frame, (PixelRect{50, 4, 425, 243}));
    // The last vertical line falls just right of the frame's right line (x = 424),
    // the last horizontal one on its top line.
    EXPECT_EQ(plan.verticalLines,
              (std::vector<int>{84, 118, 152, 186, 220, 255, 289, 323, 357, 391, 425}));
    EXPECT_EQ(plan.horizontalLines,
              (std::vector<int>{221, 200, 178, 156, 134, 113, 91, 69, 47, 26, 4}));
    EXPECT_EQ(texts(plan, true, 258), std::vector<std::string>(12, "0"));
    EXPECT_EQ(texts(plan, false, 258), std::vector<std::string>(12, "0"));
    ASSERT_EQ(plan.labels.size(), 24u);
    EXPECT_EQ(plan.labels[0], (GrapherLabel{48, 244, {"0"}})) << "X origin";
    EXPECT_EQ(plan.labels[1], (GrapherLabel{82, 244, {"0"}})) << "under the first line";
    EXPECT_EQ(plan.labels[12], (GrapherLabel{2, 239, {"0"}})) << "the lowest value";
    EXPECT_EQ(plan.labels[13], (GrapherLabel{2, 217, {"0"}})) << "left of the first line";
}

TEST(GrapherGeometry, LabelTextsFollowTheRanges) {
    const GrapherFrame f{442, 258};
    // One point of 1000: no X range, the value range 1 in steps of 1/11.
    GrapherPlan one = planGrapher(f, {1, 0, 0, 1000, 1000});
    EXPECT_EQ(texts(one, true, 258), std::vector<std::string>(12, "0"));
    EXPECT_EQ(
        texts(one, false, 258),
        (std::vector<std::string>{"1000", "1000.09", "1000.18", "1000.27", "1000.36", "1000.45",
                                  "1000.55", "1000.64", "1000.73", "1000.82", "1000.91", "1001"}));
    // Twelve months: one X label per point.
    GrapherPlan twelve = planGrapher(f, risingData(12));
    EXPECT_EQ(texts(twelve, true, 258), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6",
                                                                  "7", "8", "9", "10", "11"}));
    // Twenty-four months: steps of 23/11, rounded to two decimals.
    GrapherPlan months24 = planGrapher(f, risingData(24));
    EXPECT_EQ(texts(months24, true, 258),
              (std::vector<std::string>{"0", "2.09", "4.18", "6.27", "8.36", "10.45", "12.55",
                                        "14.64", "16.73", "18.82", "20.91", "23"}));
    // The X origin is the first x rounded to two decimals.
    GrapherPlan shifted = planGrapher(f, {2, 1.234, 2.234, 0, 1});
    EXPECT_EQ(shifted.labels[0].text.bytes(), "1.23");
}

TEST(GrapherGeometry, PointMapping) {
    const GrapherFrame f{442, 258};
    struct Row {
        const char* name;
        GrapherData data;
        double x, y;
        Pixel expected;
    };
    const Row rows[] = {
        {"first of twelve at the bottom left", risingData(12), 0, 1000, {50, 243}},
        {"last of twelve at the top right", risingData(12), 11, 2100, {425, 4}},
        {"two equal values lie on the bottom", {2, 0, 1, 500, 500}, 1, 500, {425, 243}},
        {"a lone point at the left bottom", {1, 0, 0, 7, 7}, 0, 7, {50, 243}},
        // PH - 50 * 239 / 100 = 119.5, rounded half to even.
        {"half-way in a fixed range", {2, 0, 1, 0, 100}, 0, 50, {50, 124}},
        {"far outside stays a finite pixel", {2, 0, 1, 0, 1}, 0, 1e300, {50, -1'000'000 + 4}},
    };
    for (const Row& r : rows) {
        const GrapherPlan plan = planGrapher(f, r.data);
        EXPECT_EQ(grapherPoint(plan, f, r.x, r.y), r.expected) << r.name;
    }
}

TEST(GrapherGeometry, LabelsDisappearWhenTheGridIsTooDense) {
    struct Row {
        const char* name;
        int w, h;
        bool xLabels, yLabels;
    };
    const Row rows[] = {
        {"width 177 gives GX = 10", 177, 258, false, true},
        {"width 178 gives GX > 10", 178, 258, true, true},
        {"height 151 gives GY = 12", 442, 151, true, false},
        {"height 152 gives GY > 12", 442, 152, true, true},
        {"smaller than the margins", 30, 10, false, false},
    };
    for (const Row& r : rows) {
        const GrapherPlan plan = planGrapher({r.w, r.h}, risingData(3));
        EXPECT_EQ(!texts(plan, true, r.h).empty(), r.xLabels) << r.name;
        EXPECT_EQ(!texts(plan, false, r.h).empty(), r.yLabels) << r.name;
    }
    // Too small for its margins: spacings of 1 pixel, and the loops still end.
    const GrapherPlan tiny = planGrapher({30, 10}, risingData(3));
    EXPECT_EQ(tiny.gridX, 1.0);
    EXPECT_EQ(tiny.gridY, 1.0);
    EXPECT_TRUE(tiny.verticalLines.empty());
    // Fewer than one division counts as one.
    GrapherFrame one{442, 258};
    one.divisions = 0;
    EXPECT_EQ(planGrapher(one, {}).verticalLines, std::vector<int>{425});
}

TEST(GrapherGeometry, MarginsGrowToTheirLabelsAndOnlyThen) {
    // Every character 5 pixels wide, as the label font's digits are.
    const GrapherLabelWidth fiveEach = [](const Cp1251Text& t) { return 5 * int(t.size()); };
    const GrapherFrame f{442, 258};
    struct Row {
        const char* name;
        GrapherData data;
        int left, right; // the margins expected
    };
    const Row rows[] = {
        {"an empty chart", {}, 50, 17},
        {"the worked example: '78660.91' is 40 wide", {12, 0, 11, 1450, 86385}, 50, 17},
        // '110000000': 2 + 45 + a clear column + the X origin label's 2 pixels = 50.
        {"the widest label that fits", {2, 0, 1, 0, 110000000}, 50, 17},
        {"one digit more", {2, 0, 1, 0, 1100000000}, 55, 17},
        // 1 000 000 at 75 %, months 1 to 13: ten steps up is '1312667056.36'.
        {"thirteen characters", {13, 0, 12, 1750000, 1443758762}, 70, 17},
        // The last X label '99999' starts 2 left of the last line and would end 6 past
        // the picture.
        {"a hundred thousand months", {100000, 0, 99999, 0, 0}, 50, 23},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const GrapherPlan plan = planGrapher(f, r.data, fiveEach);
        EXPECT_EQ(plan.marginLeft, r.left);
        EXPECT_EQ(plan.marginRight, r.right);
        EXPECT_EQ(plan.frame, (PixelRect{r.left, 4, 442 - r.right, 243}));
        ASSERT_FALSE(plan.verticalLines.empty());
        EXPECT_EQ(plan.verticalLines.back(), 442 - r.right);
        EXPECT_EQ(grapherPoint(plan, f, r.data.firstX, r.data.minY), (Pixel{r.left, 243}));
        const std::vector<std::string> yTexts = texts(plan, false, 258);
        ASSERT_EQ(yTexts.size(), 12u);
        for (const GrapherLabel& l : plan.labels) {
            SCOPED_TRACE(l.text.bytes());
            EXPECT_GE(l.x, 0);
            EXPECT_LE(l.x + fiveEach(l.text), 442) << "whole";
            if (l.y != 244) { // a value label: clear of the X origin label and the plot
                EXPECT_LE(l.x + fiveEach(l.text) + kGrapherLabelGap, r.left - 2);
            }
        }
        if (r.left == 50 && r.right == 17) {
            // Labels that fit: the very plan of a chart that measures nothing.
            const GrapherPlan plain = planGrapher(f, r.data);
            EXPECT_EQ(plan.verticalLines, plain.verticalLines);
            EXPECT_EQ(plan.horizontalLines, plain.horizontalLines);
            EXPECT_EQ(plan.labels, plain.labels);
        }
    }
    EXPECT_EQ(texts(planGrapher(f, rows[4].data, fiveEach), false, 258)[10], "1312667056.36");
}

class GrapherTest : public PaintTest {
protected:
    std::unique_ptr<THIGrapher> chart;

    THIGrapher& make(int w = 442, int h = 258) {
        HostWindow& parent = makeHost(w, h);
        chart = std::make_unique<THIGrapher>(runtime);
        chart->accessibleName = utf8ToCp1251("График");
        chart->init(&parent);
        runtime.setDispatchLive(true);
        return *chart;
    }
    void add(TData v) { sendTo(*chart, THIGrapher::EventInput::doAdd, v); }
    void addAll(std::initializer_list<int> values) {
        for (int v : values)
            add(TData::integer(v));
    }
};

TEST_F(GrapherTest, AnEmptyChartShowsFrameGridAndZeroLabels) {
    make();
    const QImage& img = chart->image();
    ASSERT_EQ(img.size(), QSize(442, 258));
    struct Px {
        const char* name;
        int x, y;
        QColor color;
    };
    const Px pixels[] = {
        {"frame left", 50, 100, kFrame},
        {"frame right", 424, 100, kFrame},
        {"frame bottom", 200, 242, kFrame},
        {"inside the frame", 60, 100, kBlack},
        {"right of the frame's right edge", 425, 100, kGrid}, // the last vertical line
        {"below the frame", 200, 243, kBlack},
        {"the top grid line covers the frame's top", 60, 4, kGrid},
        {"vertical line", 84, 100, kGrid},
        {"vertical line ends on the bottom line", 84, 242, kGrid},
        {"one pixel short of its end", 84, 243, kBlack},
        {"above the plot", 84, 3, kBlack},
        {"horizontal line", 200, 221, kGrid},
        {"its last pixel", 424, 221, kGrid},
        {"one short of its end", 426, 221, kBlack},
        {"left of the plot", 49, 221, kBlack},
    };
    for (const Px& p : pixels)
        EXPECT_EQ(at(img, p.x, p.y), p.color) << p.name;
    // The "0" labels: under the lines and at the left of the horizontal ones.
    EXPECT_GT(countColor(img, kLabel, 48, 244, 56, 252), 0) << "X origin";
    EXPECT_GT(countColor(img, kLabel, 389, 244, 397, 252), 0) << "under x = 391";
    EXPECT_GT(countColor(img, kLabel, 2, 239, 10, 247), 0) << "lowest Y label";
    EXPECT_GT(countColor(img, kLabel, 2, 0, 10, 8), 0) << "at the top line";
    EXPECT_EQ(countColor(img, kLine, 0, 0, 442, 258), 0) << "no data, no line";
    EXPECT_EQ(chart->widget()->accessibleName(), QStringLiteral("График"));
}

TEST_F(GrapherTest, OnePointDrawsNoLine) {
    make();
    addAll({1000});
    const QImage& img = chart->image();
    EXPECT_EQ(countColor(img, kLine, 0, 0, 442, 258), 0);
    // "1000.09" reaches well past a "0" into the margin.
    EXPECT_GT(countColor(img, kLabel, 20, 213, 48, 221), 0);
}

TEST_F(GrapherTest, ALongValueLabelMovesThePlotInsteadOfRunningIntoIt) {
    make();
    // 1 000 000 at 75 %: month 1 and month 13. Ten steps up the scale reads
    // '1312667056.36', on the line at y = 26.
    addAll({1750000, 1443758762});
    const QImage& img = chart->image();
    int frameLeft = 0;
    while (frameLeft < 442 && at(img, frameLeft, 100) != kFrame)
        ++frameLeft;
    EXPECT_GT(frameLeft, 50) << "the margin grew";
    EXPECT_GT(countColor(img, kLabel, 47, 22, 50, 30), 0)
        << "the label reaches the X origin label's column (48) at the design's margin";
    EXPECT_EQ(countColor(img, kLabel, frameLeft - 2, 0, 442, 258 - 15), 0)
        << "no value label touches the frame or enters the plot";
    EXPECT_EQ(at(img, frameLeft, 243), kLine) << "the first month moved with the frame";
    EXPECT_EQ(at(img, 425, 4), kLine) << "the last month stays at the top right";
    EXPECT_EQ(at(img, frameLeft, 26), kGrid) << "the grid line starts at the frame";
    EXPECT_EQ(at(img, frameLeft - 1, 26), kBlack);
}

TEST_F(GrapherTest, TwelvePointsRunFromBottomLeftToTopRight) {
    make();
    addAll({1450, 2103, 3049, 4421, 6410, 9295, 13477, 19542, 28336, 41087, 59576, 86385});
    const QImage& img = chart->image();
    EXPECT_EQ(at(img, 50, 243), kLine) << "the first month at (50, Hc - 15)";
    EXPECT_EQ(at(img, 425, 4), kLine) << "the last month at (425, 4)";
    EXPECT_EQ(at(img, 200, 100), kBlack) << "far above a rising compound curve";
    EXPECT_EQ(countColor(img, kLine, 0, 0, 48, 258), 0) << "nothing left of the first point";
    ASSERT_EQ(chart->points().size(), 12u);
    EXPECT_EQ(chart->points().back().x, 11.0);
}

TEST_F(GrapherTest, TwoEqualValuesLieOnTheBottom) {
    make();
    addAll({500, 500});
    const QImage& img = chart->image();
    EXPECT_EQ(at(img, 50, 243), kLine);
    EXPECT_EQ(at(img, 240, 243), kLine);
    EXPECT_EQ(countColor(img, kLine, 0, 0, 442, 241), 0) << "the 3-pixel line is 242..244";
}

TEST_F(GrapherTest, ClearRemovesEveryPoint) {
    make();
    addAll({1, 2, 3});
    TData none;
    sendTo(*chart, THIGrapher::EventInput::doClear, none);
    EXPECT_TRUE(chart->points().empty());
    EXPECT_EQ(countColor(chart->image(), kLine, 0, 0, 442, 258), 0);
    addAll({9});
    ASSERT_EQ(chart->points().size(), 1u);
    EXPECT_EQ(chart->points().front().x, 0.0) << "counting starts again at 0";
}

TEST_F(GrapherTest, NoLabelIsDrawnWhenTheGridIsTooDense) {
    make(177, 151);
    addAll({3, 99, 12});
    EXPECT_EQ(countColor(chart->image(), kLabel, 0, 0, 177, 151), 0);
    make(178, 152);
    addAll({3, 99, 12});
    EXPECT_GT(countColor(chart->image(), kLabel, 0, 0, 178, 152), 0);
}

TEST_F(GrapherTest, TheChartFillsItsParentAndFollowsItsSize) {
    make();
    host->widget()->show();
    host->widget()->resize(300, 200);
    const QImage& img = chart->image();
    ASSERT_EQ(img.size(), QSize(300, 200));
    EXPECT_EQ(at(img, 300 - 18, 100), kFrame) << "the frame's right line moved";
    host->widget()->resize(0, 0);
    EXPECT_EQ(chart->image().size(), QSize(1, 1)) << "never an empty image";
}

TEST_F(GrapherTest, ValuesStreamsLimitsAndSteps) {
    make();
    auto ys = [&] {
        std::vector<double> out;
        for (const auto& p : chart->points())
            out.push_back(p.y);
        return out;
    };
    add(TData::string("1 000"));
    add(TData::real(2.5));
    add(TData::null());
    EXPECT_EQ(ys(), (std::vector<double>{1000, 2.5, 0})) << "read as numbers";

    // A stream replaces every point by its 16-bit signed samples; an odd byte is left.
    THIGrapher::Samples bytes{0xFB, 0xFF, 0x2C, 0x01, 0x07, 0x00, 0x42};
    TData stream;
    stream.type = DataType::Stream;
    stream.object = &bytes;
    add(stream);
    ASSERT_EQ(ys(), (std::vector<double>{-5, 300, 7}));
    EXPECT_EQ(chart->points().back().x, 2.0);
    TData empty;
    empty.type = DataType::Stream;
    add(empty);
    EXPECT_TRUE(chart->points().empty()) << "a stream without bytes leaves none";

    // With a limit the oldest point goes, and x keeps counting.
    chart->maxPoints = 3;
    addAll({1, 2, 3, 4, 5});
    ASSERT_EQ(ys(), (std::vector<double>{3, 4, 5}));
    EXPECT_EQ(chart->points().front().x, 2.0);

    // An X step of 0 puts both points on one x; the X range counts as 1.
    chart->maxPoints = 0;
    chart->xStep = 0;
    sendTo(*chart, THIGrapher::EventInput::doClear, empty);
    addAll({1, 2});
    EXPECT_EQ(at(chart->image(), 50, 100), kLine) << "a vertical line at the left";
}

TEST_F(GrapherTest, TheFrameIsBlackInsideWhateverTheBackground) {
    make();
    chart->background = rgb(0, 0, 255);
    TData none; // a setting change shows at the next redraw
    sendTo(*chart, THIGrapher::EventInput::doClear, none);
    const QImage& img = chart->image();
    EXPECT_EQ(at(img, 60, 100), kBlack);
    EXPECT_EQ(at(img, 20, 100), QColor(0, 0, 255));
}

TEST_F(GrapherTest, AFixedRangeHoldsTheScale) {
    make();
    chart->fixedMin = 0;
    chart->fixedMax = 100;
    addAll({50, 100});
    const QImage& img = chart->image();
    EXPECT_EQ(at(img, 50, 124), kLine) << "50 of 0..100 half-way up";
    EXPECT_EQ(at(img, 425, 4), kLine);
    EXPECT_EQ(countColor(img, kLine, 0, 245, 442, 258), 0);
}

TEST_F(GrapherTest, TheDescriptionTellsTheCountAndTheLastValue) {
    make();
    addAll({1450, 2103});
    QCoreApplication::processEvents(); // it follows once the calculation has ended
    EXPECT_EQ(chart->widget()->accessibleDescription(),
              QStringLiteral("Точек: 2, последнее значение: 2103"));
    TData none;
    sendTo(*chart, THIGrapher::EventInput::doClear, none);
    chart->image(); // a read brings it up to date at once
    EXPECT_EQ(chart->widget()->accessibleDescription(), QStringLiteral("Точек: 0"));
}

// A 100 000-month plan's points: every one is kept and the line reaches the top right.
// What they cost is measured in bench/widgets.
TEST_F(GrapherTest, AHundredThousandPointsAreAllKept) {
    make();
    double v = 1000;
    for (int i = 0; i < 100'000; ++i) {
        v *= 1.0001;
        add(TData::integer(int(v)));
    }
    const QImage& img = chart->image();
    EXPECT_EQ(chart->points().size(), 100'000u);
    EXPECT_EQ(at(img, 425, 4), kLine);
}

// Reading the values out: the worked example's twelve months, with a unit read through
// the chart's data input as the scheme links it.
class ReadoutTest : public GrapherTest {
protected:
    Source unit{runtime, TData::string(utf8ToCp1251("Руб."))};

    void makeReadout() {
        HostWindow& parent = makeHost(442, 258);
        chart = std::make_unique<THIGrapher>(runtime);
        chart->readout.pointTip = utf8ToCp1251("Мес. %1: %2");
        chart->readout.summary = [](std::size_t n, const Cp1251Text& first,
                                    const Cp1251Text& last) {
            return Cp1251Text::number(std::int64_t(n)) + ": " + first + " .. " + last;
        };
        chart->readout.none = "-";
        chart->dataUnit.connect(unit, 0);
        chart->init(&parent);
        runtime.setDispatchLive(true);
        addAll({1450, 2102, 3049, 4421, 6410, 9294, 13476, 19541, 28334, 41085, 59573, 86381});
    }
    std::string description() const {
        return chart->widget()->accessibleDescription().toStdString();
    }
    std::string tip(int x, int y) { return cp1251ToUtf8(chart->tipAt(QPoint(x, y))); }
};

TEST_F(ReadoutTest, ThePointerOverThePlotTipsTheNearestMonth) {
    makeReadout();
    struct Case {
        int x, y;
        const char* tip; // empty: the chart's own hint shows
    };
    const Case cases[] = {
        {50, 120, "Мес. 1: 1.450 Руб."},    // the frame's left line: month 1's column
        {67, 120, "Мес. 1: 1.450 Руб."},    // 0.499 of a month from it
        {68, 120, "Мес. 2: 2.102 Руб."},    // 0.528: nearer month 2 (x = 84)
        {255, 30, "Мес. 7: 13.476 Руб."},   // month 7's column, high above its point
        {425, 120, "Мес. 12: 86.381 Руб."}, // the column past the frame holds the last point
        {200, 243, "Мес. 5: 6.410 Руб."},   // the row past the frame holds the lowest points
        {49, 120, ""},                      // the value labels' margin
        {426, 120, ""},
        {200, 3, ""},
        {200, 244, ""}, // the month labels' row
    };
    for (const Case& c : cases)
        EXPECT_EQ(tip(c.x, c.y), c.tip) << c.x << ", " << c.y;

    // Through the control, as the desktop asks when the pointer rests.
    QHelpEvent ask(QEvent::ToolTip, QPoint(255, 30), chart->widget()->mapToGlobal(QPoint(255, 30)));
    QCoreApplication::sendEvent(chart->widget(), &ask);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Мес. 7: 13.476 Руб."));
    QToolTip::hideText();

    unit.value = TData::string(""); // no currency picked: the amount alone
    EXPECT_EQ(tip(255, 30), "Мес. 7: 13.476");
}

TEST_F(ReadoutTest, KeysStepThroughTheMonthsAndStopAtTheEnds) {
    makeReadout();
    host->showExposed();
    host->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host->widget()));
    QCoreApplication::processEvents();
    EXPECT_EQ(description(), "12: 1.450 Руб. .. 86.381 Руб.") << "no month picked";
    EXPECT_EQ(QApplication::focusWidget(), chart->widget()) << "a screen reader follows it";
    const QImage before = chart->image().copy();

    struct Step {
        Qt::Key key;
        int month; // as the table numbers it
        const char* said;
    };
    const Step steps[] = {
        {Qt::Key_Right, 1, "Мес. 1: 1.450 Руб."}, // from none, the first
        {Qt::Key_Right, 2, "Мес. 2: 2.102 Руб."},
        {Qt::Key_Left, 1, "Мес. 1: 1.450 Руб."},
        {Qt::Key_Left, 1, "Мес. 1: 1.450 Руб."}, // stays at the first
        {Qt::Key_End, 12, "Мес. 12: 86.381 Руб."},
        {Qt::Key_Right, 12, "Мес. 12: 86.381 Руб."}, // stays at the last
        {Qt::Key_Home, 1, "Мес. 1: 1.450 Руб."},
    };
    for (const Step& s : steps) {
        QTest::keyClick(host->widget()->windowHandle(), s.key);
        ASSERT_TRUE(chart->picked().has_value()) << QTest::toString(s.key);
        EXPECT_EQ(*chart->picked() + 1, std::size_t(s.month)) << QTest::toString(s.key);
        EXPECT_EQ(description(), s.said);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text().toStdString(), s.said);
    }
    // The tip stands at the point, as the pointer's would: month 1 lies at (50, 243).
    const QPoint point = chart->widget()->mapToGlobal(QPoint(50, 243));
    const QWidget* tipLabel = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tipLabel = w;
    ASSERT_NE(tipLabel, nullptr);
    EXPECT_LE((tipLabel->pos() - point).manhattanLength(), 40)
        << tipLabel->x() << ", " << tipLabel->y();
    EXPECT_EQ(chart->image(), before) << "nothing is drawn for the pick";
    QToolTip::hideText();

    // A new plan forgets the pick; from none, Left picks the last month.
    TData none;
    sendTo(*chart, THIGrapher::EventInput::doClear, none);
    addAll({1000, 2000});
    EXPECT_FALSE(chart->picked().has_value());
    chart->image();
    EXPECT_EQ(description(), "2: 1.000 Руб. .. 2.000 Руб.");
    QTest::keyClick(host->widget()->windowHandle(), Qt::Key_Left);
    EXPECT_EQ(description(), "Мес. 2: 2.000 Руб.");
    QToolTip::hideText();

    // Tab is not the chart's: it goes on round the window.
    QTest::keyClick(host->widget()->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(description(), "Мес. 2: 2.000 Руб.");
}

// A chart the scheme gives no words to keeps to its picture: no tip of its own, no keys.
TEST_F(GrapherTest, WithoutAReadoutTheChartHasNoPointTipsAndNoKeys) {
    make();
    addAll({1450, 2102});
    EXPECT_TRUE(chart->tipAt(QPoint(60, 100)).empty());
    EXPECT_TRUE(chart->widget()->actions().size() > 0); // its menu's
    for (const QAction* a : chart->widget()->actions())
        EXPECT_NE(a->shortcut(), QKeySequence(Qt::Key_Right)) << a->text().toStdString();
    EXPECT_EQ(chart->widget()->focusPolicy(), Qt::NoFocus);
}

} // namespace
} // namespace fli::test
