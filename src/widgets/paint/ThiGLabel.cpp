/*
 * Paints the label as a vertical gradient, filled one row at a time, with the caption drawn twice,
 * shadow first. When autoSize is set, the size is the caption as measured in the non-antialiased
 * font; otherwise it comes from width and height. Any resize marks the canvas out of date and asks
 * for a repaint.
 */
#include "ThiGLabel.h"

#include "LabelGeometry.h"
#include "widgets/core/QtText.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace fli {

QFont ThiGLabel::captionFont() const {
    QFont f = toQFont(font);
    // Measuring and drawing both use this font, so captionSize matches the drawn text.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QSize ThiGLabel::captionSize() const {
    const QFontMetrics metrics(captionFont());
    // The width is the caption's advance, not its ink, and the height is the font's full line
    // height.
    return {metrics.horizontalAdvance(toQString(caption)), metrics.height()};
}

void ThiGLabel::init(VisualElement* parent) {
    PictureWidget& w = createPicture(parent, {.resized = [this] { invalidate(); }});
    // This is the same size rule as unplacedSize, applied here to the placed widget.
    const QSize size = autoSize ? captionSize() : QSize(width, height);
    w.setGeometry(left, top, std::max(size.width(), 0), std::max(size.height(), 0));
    w.setAccessibleName(toQString(caption));
    invalidate();
}

void ThiGLabel::invalidate() {
    markOutOfDate();
    if (PictureWidget* w = picture()) w->update();
}

QSize ThiGLabel::unplacedSize() const {
    return autoSize ? captionSize() : QSize(width, height);
}

void ThiGLabel::redraw() {
    QImage& image = canvas();
    const QColor topColor = toQColor(color);
    const QSize size = logicalSize(image);
    const int rows = size.height();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < rows; ++y) {
        // Each one-pixel row gets its own colour, computed per channel from the top colour, the
        // strength and the row's index among all rows.
        const QColor row(gradientChannel(topColor.red(), gradientStrength, y, rows),
                         gradientChannel(topColor.green(), gradientStrength, y, rows),
                         gradientChannel(topColor.blue(), gradientStrength, y, rows));
        painter.fillRect(QRect(0, y, size.width(), 1), row);
    }

    const QString text = toQString(caption);
    // TextDontClip keeps the caption from being cut at the area's edge; with shadowOffset 0 the
    // shadow lies exactly under the caption and is hidden.
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    painter.setFont(captionFont());
    const QRect area(QPoint(0, 0), size);
    // The shadow is drawn first so the caption is painted over it.
    painter.setPen(toQColor(shadowColor));
    painter.drawText(area.translated(shadowOffset, shadowOffset), flags, text);
    painter.setPen(toQColor(font.color));
    painter.drawText(area, flags, text);
}

} // namespace fli
