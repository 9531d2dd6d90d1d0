/*
 * Implements the image button. The down state and the hover flag kept by enterEvent and leaveEvent
 * decide what state() reports. paintEvent records that state as drawn_, fills the background,
 * draws the matching picture clipped one pixel inside the edge, then draws the edge.
 */
#include "ImageButton.h"

#include <QPainter>

namespace fli {

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent) {
    // StrongFocus: reached both by Tab and by a click.
    setFocusPolicy(Qt::StrongFocus);
}

void ImageButton::setImages(QPixmap normal, QPixmap hover, QPixmap pressed) {
    normal_ = std::move(normal);
    hover_ = std::move(hover);
    pressed_ = std::move(pressed);
    update();
}

ImageButton::State ImageButton::state() const {
    // Pressed wins over hover: a held button under the pointer shows the pressed picture.
    if (isDown()) return State::Pressed;
    if (hovered_) return State::Hover;
    return State::Normal;
}

const QPixmap& ImageButton::image(State state) const {
    const QPixmap* p = &normal_;
    if (state == State::Hover) p = &hover_;
    if (state == State::Pressed) p = &pressed_;
    return p->isNull() ? normal_ : *p;
}

QSize ImageButton::sizeHint() const {
    // Without a normal picture the hint is a 2x2 square, just the edge. deviceIndependentSize
    // keeps a high-DPI picture at its logical size.
    return normal_.isNull() ? QSize(2, 2) : normal_.deviceIndependentSize().toSize();
}

void ImageButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ImageButton::paintEvent(QPaintEvent*) {
    drawn_ = state();
    QPainter p(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.save();
    p.setClipRect(inner);
    p.drawPixmap(inner.topLeft(), image(drawn_));
    p.restore();
    // A thin static edge: darker along the top and left, light along the bottom and right.
    const QRect r = rect();
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace fli
