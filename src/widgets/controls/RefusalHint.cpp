/*
 * Implements the refusal hint. refusalHintPlace puts it below or above the box. say fills, sizes,
 * places, raises and shows the tool-tip-styled label, then restarts a single-shot timer that hides
 * it again.
 */
#include "RefusalHint.h"

#include <QAccessible>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace fli {

QPoint refusalHintPlace(QRect box, QSize hint, QSize window) {
    constexpr int gap = 1;
    int y = box.bottom() + 1 + gap;
    // Example: a box with top 280 and bottom 300, a hint 20 high, a window 320 high: y = 302 would
    // end at 322, so y = 280 - 1 - 20 = 259.
    if (y + hint.height() > window.height()) y = box.top() - gap - hint.height();
    const int x = std::min(box.left(), window.width() - hint.width());
    // Clamped at zero, so a hint larger than the window starts at its top-left corner.
    return {std::max(x, 0), std::max(y, 0)};
}

RefusalHint::RefusalHint(QWidget* window) : QLabel(window) {
    // The look of a tool tip: the style's tip panel, the tip colours and font.
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    hide();
    timer_.setSingleShot(true);
    timer_.setInterval(kShownMs);
    QObject::connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void RefusalHint::say(const QString& text, const QWidget* box) {
    setText(text);
    adjustSize();
    const QRect at(box->mapTo(parentWidget(), QPoint(0, 0)), box->size());
    move(refusalHintPlace(at, size(), parentWidget()->size()));
    raise();
    show();
    timer_.start();
    // A screen reader says it too, as the desktop's own hints are said.
    QAccessibleEvent said(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&said);
}

void RefusalHint::paintEvent(QPaintEvent* event) {
    QStylePainter painter(this);
    QStyleOptionFrame panel;
    panel.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, panel);
    // The panel's painter is ended before QLabel opens its own to draw the text over it.
    painter.end();
    QLabel::paintEvent(event);
}

} // namespace fli
