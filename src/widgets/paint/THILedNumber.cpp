/*
 * Draws the seven-segment display into its canvas and keeps that canvas in step with the last
 * value sent and with the hover state. The display starts from the `text` setting. Each doValue or
 * doOverflow event goes through setText, and each pointer enter or leave goes through setHovered.
 * Both only mark the picture out of date through invalidate. redraw then paints it all at once:
 * the background, then each character cell from left to right, with unlit segments laid under the
 * lit ones.
 */
#include "THILedNumber.h"

#include "LedGeometry.h"
#include "Raster.h"
#include "runtime/Convert.h"
#include "widgets/core/QtText.h"

#include <QPainter>

#include <algorithm>

namespace fli {

void THILedNumber::init(VisualElement* parent) {
    // current_ starts as the `text` setting, so the picture and the accessible description show it
    // until the first value arrives.
    current_ = text;
    // Any pointer event other than Leave counts as hovering, and the tip reads dataHint afresh
    // each time it is asked for.
    PictureWidget& w = createPicture(
        parent, {.resized = [this] { invalidate(); },
                 .pointer = [this](QEvent::Type type) { setHovered(type != QEvent::Leave); },
                 .tip = [this](QPoint) { return toQString(localTextOf(dataHint.read())); }});
    // Negative size settings are clamped to 0 before they reach setGeometry.
    w.setGeometry(left, top, std::max(width, 0), std::max(height, 0));
    // Every pointer move over the display counts, pressed button or not.
    w.setMouseTracking(true);
    w.setAccessibleName(toQString(accessibleName));
    w.setAccessibleDescription(bytesToQString(current_));
    invalidate();
}

void THILedNumber::onEvent(int input, TData& data) {
    const EventInput in = EventInput(input);
    // Other inputs are ignored; overflow_ becomes true only on doOverflow, and any doValue clears
    // it.
    if (in == EventInput::doValue || in == EventInput::doOverflow)
        setText(toText(data), in == EventInput::doOverflow);
}

void THILedNumber::setText(std::string value, bool overflow) {
    current_ = std::move(value);
    overflow_ = overflow;
    // The description follows the value's text even in overflow, while the picture shows the
    // overflow sign; before init there is no picture, so only the state changes.
    if (PictureWidget* w = picture()) w->setAccessibleDescription(bytesToQString(current_));
    invalidate();
}

void THILedNumber::setHovered(bool on) {
    // With hoverColors off, hovered_ stays false and redraw keeps the normal colours; a repeated
    // enter or leave causes no repaint.
    if (!hoverColors || hovered_ == on) return;
    hovered_ = on;
    invalidate();
}

// A whole calculation may send thousands of values between two paints; only the last
// one needs drawing, so a change just marks the picture out of date.
void THILedNumber::invalidate() {
    if (markOutOfDate() && picture()) picture()->update(); // one repaint request per batch
}

void THILedNumber::redraw() {
    QImage& image = canvas();
    const QColor back = toQColor(hovered_ ? hoverBackground : background);
    const QColor lit = toQColor(hovered_ ? hoverLitColor : litColor);
    const QColor unlit = toQColor(hovered_ ? hoverUnlitColor : unlitColor);
    image.fill(back);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The layout works in logical pixels: the segment metrics come from the height, and the
    // placement from the width.
    const QSize size = logicalSize(image);
    const LedMetrics m = ledMetrics(size.height());
    // In overflow the sign replaces the text for drawing only; current_ still holds the value.
    const std::string shown = overflow_ ? ledOverflowSign(size.width(), m) : current_;
    const LedSpacing spacing = ledSpacing(shown, size.width(), m);
    // The first cell can lie left of 0 when the text is wider than the display; the loop below
    // skips such cells.
    std::int64_t cell = ledFirstCellX(size.width(), ledTextWidth(shown, spacing), alignment);
    std::vector<Stroke> strokes;
    for (const char c : shown) {
        // Once a cell starts at or beyond the right edge, no further character is drawn.
        if (cell >= size.width()) break;
        // With narrowPoints, group marks advance by the smaller pointPitch and are never drawn as
        // segments.
        const bool narrow = spacing.narrowPoints && ledIsGroupMark(c);
        const int pitch = narrow ? spacing.pointPitch : spacing.cellPitch;
        // Only the cells that reach into the image are drawn: a cell spans x .. x + W.
        if (cell + m.w < 0) {
            cell += pitch;
            continue;
        }
        const int x = int(cell);
        cell += pitch;
        if (narrow) {
            // A narrow group mark that is not a point takes up its space but draws nothing.
            if (!ledIsPoint(c)) continue;
            const PixelRect r = ledNarrowPointRect(x, m);
            if (!r.empty())
                painter.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), lit);
            continue;
        }
        strokes.clear();
        // The unlit pass strokes every segment first, so the lit strokes drawn after it cover
        // their own segments.
        if (drawUnlit) {
            for (LedSegment seg : kLedSegments)
                ledSegmentStrokes(seg, x, m, strokes);
            for (const Stroke& s : strokes)
                drawStroke(painter, unlit, s);
            // The list is emptied so the lit pass does not repaint unlit strokes in the lit
            // colour.
            strokes.clear();
        }
        switch (ledGlyph(c)) {
        case LedGlyph::Segments: {
            const std::uint8_t lights = ledLitSegments(c);
            for (LedSegment seg : kLedSegments)
                if (lights & seg) ledSegmentStrokes(seg, x, m, strokes);
            for (const Stroke& s : strokes)
                drawStroke(painter, lit, s);
            break;
        }
        case LedGlyph::Point: {
            const PixelRect r = ledPointRect(x, m);
            if (!r.empty())
                painter.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), lit);
            break;
        }
        case LedGlyph::Colon:
            for (const LedTriangle& tri : ledColonTriangles(x, m)) {
                // box starts as the 1×1 pixel at the first corner and grows to enclose all three
                // corners, with right and bottom exclusive.
                PixelRect box{tri.corners[0].x, tri.corners[0].y, tri.corners[0].x + 1,
                              tri.corners[0].y + 1};
                for (std::size_t k = 0; k < 3; ++k) {
                    const Pixel& a = tri.corners[k];
                    const Pixel& b = tri.corners[(k + 1) % 3];
                    drawStroke(painter, lit, {a.x, a.y, b.x, b.y});
                    box = {std::min(box.left, a.x), std::min(box.top, a.y),
                           std::max(box.right, a.x + 1), std::max(box.bottom, a.y + 1)};
                }
                // The fill stays inside the triangle's own box, so that an outline
                // that does not close at some size cannot flood the whole display.
                floodFillToBorder(painter, image, tri.seed, lit, lit, box);
            }
            break;
        }
    }
}

} // namespace fli
