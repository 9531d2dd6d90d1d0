// The line chart: one point per value it is sent, joined by a thick line over a
// framed, labelled grid. The picture is brought up to date when it is next painted or
// read, so that a long calculation pays for one drawing, not one per value.
#pragma once

#include "ChartDesign.h"

#include "runtime/ObjectData.h"
#include "widgets/paint/PaintedElement.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class QMenu;

namespace fli {

// How many pixels a label's text covers to the right of where it is written, in `metrics`:
// its advance or its ink, whichever reaches further.
int grapherLabelWidth(const QFontMetricsF& metrics, std::string_view text);

class THIGrapher : public PaintedElement {
public:
    enum Input : int { doAdd, doClear };
    // shown: the chart's snapshot, as an Object value (objectIn<Snapshot>).
    enum Output : int { shown };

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
    double fixedMin = 0;        // the value range is fixed to [fixedMin, fixedMax]
    double fixedMax = 0;        // when fixedMax is above 0
    int maxPoints = 0;          // 0: no limit; else the oldest point goes when one more arrives
    std::string accessibleName; // Windows-1251
    std::string saveFileName = "chart.png"; // the save dialog's default name (Windows-1251)
    // The menu ends with "Справка", whose F1 works anywhere in the chart's window.
    bool helpItem = false;

    // Fired with an empty value by the help item and its F1.
    EventOutput onHelp;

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
    const QImage& image();
    // "<n> точек, последнее значение <v>" in Windows-1251; "нет точек" when empty.
    std::string description() const;

    // The picture leaves as it is held, at the control's current size: Ctrl+C and Ctrl+S
    // anywhere in the chart's window, or the context menu (a right click, the Menu key or
    // Shift+F10).
    void copyPicture();
    void savePicture();
    QMenu* contextMenu() const;

private:
    void buildExportMenu();

    void replaceBySamples(const Samples* samples);
    void append(double value);
    void invalidate();
    void refreshDescription();
    void redraw();

    ObjectOf<Snapshot> shown_; // the latest snapshot read through `shown`
    QPointer<QMenu> menu_; // owned by the control
    QImage image_;
    std::deque<Point> points_;
    bool dirty_ = true;
    bool descriptionDirty_ = true;
    bool descriptionQueued_ = false;
};

} // namespace fli
