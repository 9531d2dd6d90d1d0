// The line chart: one point per value it is sent, joined by a thick line over a
// framed, labelled grid. The picture is brought up to date when it is next painted or
// read, so that a long calculation pays for one drawing, not one per value.
#pragma once

#include "ChartDesign.h"
#include "GrapherGeometry.h"

#include "runtime/ObjectData.h"
#include "widgets/paint/PaintedElement.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QMenu;

namespace fli {

// How many pixels a label's text covers to the right of where it is written, in `metrics`:
// its advance or its ink, whichever reaches further.
int grapherLabelWidth(const QFontMetricsF& metrics, const Cp1251Text& text);

class THIGrapher : public PaintedElement {
public:
    enum class EventInput { doAdd, doClear };
    // shown: a snapshot of the chart as it stands, as an Object value (objectIn<Snapshot>).
    enum class DataOutput { shown };

    struct Point {
        double x = 0;
        double y = 0;
    };
    // What a Stream value sent to doAdd points at: 16-bit signed samples, little-endian
    // byte pairs (an odd last byte is ignored).
    using Samples = std::vector<std::uint8_t>;

    // The chart as it stands, for drawing it elsewhere (the printed plan): its points, its
    // value range, its frame, grid and line, and its design size.
    struct Snapshot {
        std::vector<Point> points;
        double fixedMin = 0;
        double fixedMax = 0; // the value range is fixed when above 0
        Color frameColor = chartDesign::kFrame;
        Color gridColor = chartDesign::kGrid;
        Color lineColor = chartDesign::kLine;
        int lineWidth = chartDesign::kLineWidth;
        int designWidth = chartDesign::kWidth;
        int designHeight = chartDesign::kHeight;
    };

    using PaintedElement::PaintedElement;

    // Settings.
    int left = 0;
    int top = 0;
    int width = chartDesign::kWidth; // its design size: what it is laid out for
    int height = chartDesign::kHeight;
    bool alignClient = true; // fill the parent's client area and follow its size
    Color background = chartDesign::kBackground;
    Color frameColor = chartDesign::kFrame;
    Color gridColor = chartDesign::kGrid;
    Color labelColor = chartDesign::kLabel;
    Color lineColor = chartDesign::kLine;
    int lineWidth = chartDesign::kLineWidth;
    int marginLeft = 50;
    int marginRight = 17;
    int marginTop = 4;
    int marginBottom = 15;
    int gridDivisions = 11; // below 1 counts as 1
    double xStep = 1.0;
    double fixedMin = 0; // the value range is fixed to [fixedMin, fixedMax]
    double fixedMax = 0; // when fixedMax is above 0
    int maxPoints = 0;   // 0: no limit; else the oldest point goes when one more arrives
    Cp1251Text accessibleName;
    Cp1251Text saveFileName{"chart.png"}; // the save dialog's default name
    // The menu ends with "Справка", whose F1 works anywhere in the chart's window.
    bool helpItem = false;

    // Reading the values out, for a person who cannot read them off the picture: the
    // scheme's words, in the person's language (Windows-1251). With a `pointTip`, resting
    // the pointer over the plot tips the point nearest it by X, and Home, Left, Right and
    // End step through the points, each tipped at its place and said by the accessible
    // description, which with no point picked gives the whole chart in one sentence.
    // Nothing of it is drawn: the picture stays as it is.
    struct Readout {
        // One point: "%1" its number counted from 1, "%2" its value (with the unit).
        Cp1251Text pointTip;
        // The whole chart, made when it is said (the count picks the words' forms): from
        // the number of points (1 or more), the first and the last value (with the unit).
        std::function<Cp1251Text(std::size_t count, const Cp1251Text& first,
                                 const Cp1251Text& last)>
            summary;
        // The description of a chart without points.
        Cp1251Text none;
        // The keys' actions, as the program's key table names them.
        Cp1251Text firstKey, previousKey, nextKey, lastKey;
    };
    Readout readout;

    // Fired with an empty value by the help item and its F1.
    EventOutput onHelp;
    // The unit every value read out is followed by ("Руб."); none while it answers empty.
    DataInput dataUnit;

    // Builds the control in the parent's client area (or top-level without a parent).
    void init(VisualElement* parent);

    // doAdd: a Stream value replaces all points by its samples; any other value is
    // read as a number and appended. doClear: removes every point.
    void onEvent(int input, TData& data) override;
    void readData(int output, TData& out) override;

    void addValue(double value);
    void clear();

    const std::deque<Point>& points() const { return points_; }
    Snapshot snapshot() const;
    // The picture, brought up to date first (and the accessible description with it).
    const QImage& image() override;
    // The accessible description, Windows-1251: with a readout, the point picked by the
    // keys or else the whole chart; without one, "Точек: <n>, последнее значение: <v>".
    Cp1251Text description() const;

    // The keys' steps through the points. From no point picked, Right and Home pick the
    // first, Left and End the last; at either end a step stays there.
    enum class Step { First, Previous, Next, Last };
    void step(Step step);
    // The point the keys picked, counted from 0; none until a key picks one, and again
    // once the points change.
    std::optional<std::size_t> picked() const { return picked_; }
    // The tip for the pointer at `at` in the control: the point nearest it by X while it
    // rests over the plot, else the empty text.
    Cp1251Text tipAt(QPoint at);

    // The picture leaves as it is held, at the control's current size: Ctrl+C and Ctrl+S
    // anywhere in the chart's window, or the context menu (a right click, the Menu key or
    // Shift+F10).
    void copyPicture();
    void savePicture();
    QMenu* contextMenu() const;

private:
    void buildExportMenu();
    void buildStepKeys();
    // A value as the readout says it: grouped in the person's style, with the unit.
    Cp1251Text valueText(double value) const;
    Cp1251Text pointText(std::size_t index) const;
    // The point nearest `x` by X among those the line reaches.
    std::size_t nearestPoint(double x) const;
    void pointsChanged();

    void replaceBySamples(const Samples* samples);
    void append(double value);
    void invalidate();
    void refreshDescription();
    QSize unplacedSize() const override { return {width, height}; }
    void redraw() override;

    ObjectOf<Snapshot> shown_; // shares the latest snapshot read through `shown`
    QPointer<QMenu> menu_;     // owned by the control
    GrapherPlan plan_;         // the picture's arithmetic as last drawn, for finding its points
    GrapherFrame frame_;
    std::deque<Point> points_;
    std::optional<std::size_t> picked_;
    bool descriptionDirty_ = true;
    bool descriptionQueued_ = false;
};

} // namespace fli
