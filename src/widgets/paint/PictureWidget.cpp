/*
 * Shows an element's off-screen picture. fitImage sizes the QImage in device pixels, paintEvent
 * copies the damaged part of it, and resize, pointer and tool-tip events reach the element through
 * Hooks. setFillParent keeps the control its parent's size through an event filter on that parent.
 */
#include "PictureWidget.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QtMath>

namespace fli {

void fitImage(QImage& image, QSize size, qreal ratio, bool& dirty) {
    size = size.expandedTo(QSize(1, 1));
    // Written as a negation so that a NaN ratio counts as 1 too.
    if (!(ratio > 0)) ratio = 1;
    // Rounded up so the image covers the whole control: 100 x 50 at ratio 1.25 gives 125 x 63
    // device pixels.
    const QSize device(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    if (image.size() == device && image.devicePixelRatio() == ratio) return;
    image = QImage(device, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    dirty = true;
}

QSize logicalSize(const QImage& image) {
    return image.deviceIndependentSize().toSize();
}

qreal pictureRatio(const QWidget* widget) {
    return widget ? widget->devicePixelRatioF() : 1.0;
}

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {
    // The picture covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::setFillParent(bool on) {
    QWidget* host = parentWidget();
    // Without this early return, repeating a call would install the filter twice.
    if (fillParent_ == on || !host) return;
    fillParent_ = on;
    if (on) {
        host->installEventFilter(this);
        setGeometry(host->rect());
    } else {
        host->removeEventFilter(this);
    }
}

void PictureWidget::paintEvent(QPaintEvent* event) {
    if (!hooks_.picture) return;
    QPainter painter(this);
    const QImage& image = hooks_.picture();
    const QRect r = event->rect();
    const qreal ratio = image.devicePixelRatio();
    // The event's rect is in control pixels, and scaling the source by the image's ratio takes the
    // matching device pixels.
    painter.drawImage(QRectF(r), image,
                      QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (hooks_.resized) hooks_.resized();
}

bool PictureWidget::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (hooks_.pointer) hooks_.pointer(event->type());
        break;
    case QEvent::ToolTip:
        if (hooks_.tip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            // An empty answer falls through to QWidget::event, which shows the control's own tool
            // tip.
            if (const QString tip = hooks_.tip(help->pos()); !tip.isEmpty()) {
                QToolTip::showText(help->globalPos(), tip, this);
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool PictureWidget::eventFilter(QObject* watched, QEvent* event) {
    if (fillParent_ && watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The parent's resize still goes on; the filter only follows it.
    return QWidget::eventFilter(watched, event);
}

} // namespace fli
