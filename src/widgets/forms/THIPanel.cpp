#include "THIPanel.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace fli {

namespace {

// The classic 3D shades around a button-face surface.
const QColor k3DHighlight(255, 255, 255);
const QColor k3DLight(227, 227, 227);
const QColor k3DShadow(160, 160, 160);
const QColor k3DDkShadow(105, 105, 105);

// One ring of a frame, 1 pixel wide, `inset` pixels in from the widget's edge.
void drawRing(QPainter& p, const QRect& outer, int inset, const QColor& topLeft,
              const QColor& bottomRight) {
    const QRect r = outer.adjusted(inset, inset, -inset, -inset);
    if (r.width() <= 0 || r.height() <= 0) return;
    // Lines one pixel wide, filled as rectangles: the pen's stroking machinery would cost
    // the window's first paint more than the rest of the frame.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
}

QColor halfway(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// A bevel `width` pixels wide, `inset` pixels in.
void drawBevel(QPainter& p, const QRect& area, int inset, int width, int bevel,
               const QColor& face) {
    if (bevel == THIPanel::bvNone) return;
    const QColor light = halfway(face, Qt::white);
    const QColor dark = halfway(face, Qt::black);
    const bool raised = bevel == THIPanel::bvRaised;
    for (int i = 0; i < width; ++i) {
        drawRing(p, area, inset + i, raised ? light : dark, raised ? dark : light);
    }
}

// The panel control: paints its window frame; the client area is a child widget.
class PanelFrame : public QWidget {
public:
    PanelFrame(QWidget* parent, int frame) : QWidget(parent), frame_(frame) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        switch (frame_) {
        case THIPanel::frStaticEdge:
            drawRing(p, r, 0, k3DShadow, k3DHighlight);
            break;
        case THIPanel::frDialogClientEdge:
            // Raised dialog frame: two shaded rings and one of the face colour.
            drawRing(p, r, 0, k3DLight, k3DDkShadow);
            drawRing(p, r, 1, k3DHighlight, k3DShadow);
            drawRing(p, r, 2, palette().color(QPalette::Window), palette().color(QPalette::Window));
            // Sunken client edge inside it.
            drawRing(p, r, 3, k3DShadow, k3DHighlight);
            drawRing(p, r, 4, k3DDkShadow, k3DLight);
            break;
        default:
            break;
        }
    }

private:
    int frame_;
};

// The client area: the panel colour with the painted bevels.
class PanelClient : public QWidget {
public:
    PanelClient(QWidget* parent, const THIPanel& panel)
        : QWidget(parent), outer_(panel.bevelOuter), inner_(panel.bevelInner),
          width_(std::max(panel.bevelWidth, 0)), border_(std::max(panel.borderWidth, 0)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor face = palette().color(QPalette::Window);
        p.fillRect(rect(), face);
        int inset = 0;
        drawBevel(p, rect(), inset, width_, outer_, face);
        if (outer_ != THIPanel::bvNone) inset += width_;
        inset += border_;
        drawBevel(p, rect(), inset, width_, inner_, face);
    }

private:
    int outer_;
    int inner_;
    int width_;
    int border_;
};

} // namespace

int THIPanel::frameWidth(int frame) {
    switch (frame) {
    case frStaticEdge:
        return 1;
    case frDialogClientEdge:
        return 5;
    default:
        return 0;
    }
}

void THIPanel::init(Element* parent) {
    if (widget()) return;
    QWidget* parentWidget = nullptr;
    if (auto* visual = dynamic_cast<VisualElement*>(parent)) parentWidget = visual->clientWidget();

    auto* outer = new PanelFrame(parentWidget, frame);
    setWidget(outer);
    outer->setGeometry(left, top, width, height);
    QPalette palette = outer->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    outer->setPalette(palette);
    outer->setFont(toQFont(font));

    const int f = frameWidth(frame);
    client_ = new PanelClient(outer, *this);
    client_->setGeometry(f, f, std::max(width - 2 * f, 0), std::max(height - 2 * f, 0));
    client_->show();
    // Without a parent the control would become a window of its own: it stays hidden.
    if (parentWidget) outer->setVisible(visible);
}

} // namespace fli
