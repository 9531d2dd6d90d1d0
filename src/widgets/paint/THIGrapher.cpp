#include "THIGrapher.h"

#include "GrapherGeometry.h"
#include "Raster.h"
#include "formula/NumberText.h"
#include "runtime/AmountText.h"
#include "runtime/Convert.h"
#include "runtime/TextMask.h"
#include "widgets/core/ContextMenu.h"
#include "widgets/core/Export.h"
#include "widgets/core/QtText.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QPolygon>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace fli {

namespace {

// "MS Sans Serif" with a character cell 8 pixels high, drawn without smoothing.
const QFont& labelFont() {
    static const QFont font = [] {
        TFontRec rec;
        QFont f = toQFont(rec);
        f.setStyleStrategy(QFont::NoAntialias);
        for (int px = 8; px > 1; --px) {
            f.setPixelSize(px);
            if (QFontMetrics(f).height() <= 8) break;
        }
        return f;
    }();
    return font;
}

} // namespace

int grapherLabelWidth(const QFontMetricsF& metrics, const Cp1251Text& text) {
    const QString t = toQString(text);
    return int(std::ceil(std::max(metrics.horizontalAdvance(t), metrics.boundingRect(t).right())));
}

void THIGrapher::init(VisualElement* parent) {
    PictureWidget& w =
        createPicture(parent, {.resized = [this] { invalidate(); },
                               .tip = [this](QPoint at) { return toQString(tipAt(at)); }});
    w.setGeometry(left, top, std::max(width, 0), std::max(height, 0));
    w.setAccessibleName(toQString(accessibleName));
    if (alignClient) w.setFillParent(true);
    buildExportMenu();
    buildStepKeys();
    invalidate();
    refreshDescription(); // the picture is drawn when first asked for (painted, copied, saved)
}

void THIGrapher::onEvent(int input, TData& data) {
    if (EventInput(input) == EventInput::doAdd) {
        if (data.type == DataType::Stream)
            replaceBySamples(static_cast<const Samples*>(data.object));
        else
            addValue(toReal(data));
    } else if (EventInput(input) == EventInput::doClear) {
        clear();
    }
}

void THIGrapher::readData(int output, TData& out) {
    if (DataOutput(output) != DataOutput::shown) return Element::readData(output, out);
    out = objectData(shown_, snapshot());
}

THIGrapher::Snapshot THIGrapher::snapshot() const {
    return {{points_.begin(), points_.end()},
            fixedMin,
            fixedMax,
            frameColor,
            gridColor,
            lineColor,
            lineWidth,
            width,
            height};
}

void THIGrapher::addValue(double value) {
    append(value);
    pointsChanged();
}

void THIGrapher::clear() {
    points_.clear();
    pointsChanged();
}

// A pick names a point of the chart it was made on: new points start without one.
void THIGrapher::pointsChanged() {
    picked_.reset();
    invalidate();
}

void THIGrapher::replaceBySamples(const Samples* samples) {
    points_.clear();
    if (samples) {
        for (std::size_t i = 0; i + 1 < samples->size(); i += 2) {
            auto sample =
                std::int16_t(std::uint16_t((*samples)[i]) | std::uint16_t((*samples)[i + 1] << 8));
            append(sample);
        }
    }
    pointsChanged();
}

void THIGrapher::append(double value) {
    // A value beyond the double range has no place on the chart; it counts as 0, as any
    // other value that is not a number does.
    if (!std::isfinite(value)) value = 0;
    Point p{0, value};
    if (!points_.empty()) p.x = points_.back().x + xStep;
    if (maxPoints > 0 && points_.size() >= std::size_t(maxPoints)) {
        // Every point keeps its x: the chart scrolls, it does not restart at 0.
        while (points_.size() >= std::size_t(maxPoints))
            points_.pop_front();
    }
    points_.push_back(p);
}

// A whole calculation may append a hundred thousand points between two paints; each
// append only marks the picture out of date, and the paint (or a read) draws it once.
void THIGrapher::invalidate() {
    const bool wasClean = markOutOfDate();
    descriptionDirty_ = true;
    if (!picture()) return;
    if (wasClean) picture()->update(); // one repaint request per batch of changes
    if (!descriptionQueued_) {
        // The description follows as soon as the calculation gives the loop back.
        descriptionQueued_ = true;
        QMetaObject::invokeMethod(
            picture(),
            [this] {
                descriptionQueued_ = false;
                refreshDescription();
            },
            Qt::QueuedConnection);
    }
}

Cp1251Text THIGrapher::valueText(double value) const {
    const NumberStyle& style = runtime().numberStyle();
    // Whole values, as this program's amounts are, are written whole; others to hundredths.
    constexpr double kWhole = 9e15; // doubles stay exact integers below 2^53
    Cp1251Text text = value == std::floor(value) && std::fabs(value) < kWhole
                          ? groupedAmount(std::int64_t(value), style)
                          : groupedDecimal(value, 2, style);
    if (const Cp1251Text unit = localTextOf(dataUnit.read()); !unit.empty())
        text += Cp1251Text(" ") + unit;
    return text;
}

Cp1251Text THIGrapher::pointText(std::size_t index) const {
    return fillMask(readout.pointTip,
                    {Cp1251Text::number(std::int64_t(index) + 1), valueText(points_.at(index).y)});
}

std::size_t THIGrapher::nearestPoint(double x) const {
    std::size_t best = 0;
    double bestDistance = std::fabs(points_.front().x - x);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        if (grapherBeyondRange(plan_, points_[i].x)) break; // the line ends before it
        if (const double d = std::fabs(points_[i].x - x); d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

Cp1251Text THIGrapher::tipAt(QPoint at) {
    if (readout.pointTip.empty() || points_.empty()) return {};
    image(); // the arithmetic of the picture as it is shown
    if (!grapherInPlot(plan_, at.x(), at.y())) return {};
    return pointText(nearestPoint(grapherValueX(plan_, at.x())));
}

void THIGrapher::step(Step step) {
    if (readout.pointTip.empty() || points_.empty()) return;
    const std::size_t last = points_.size() - 1;
    std::size_t at = 0;
    switch (step) {
    case Step::First:
        at = 0;
        break;
    case Step::Previous:
        at = picked_ ? (*picked_ > 0 ? *picked_ - 1 : 0) : last;
        break;
    case Step::Next:
        at = picked_ ? std::min(*picked_ + 1, last) : 0;
        break;
    case Step::Last:
        at = last;
        break;
    }
    picked_ = at;
    descriptionDirty_ = true;
    refreshDescription();
    PictureWidget* w = picture();
    if (!w) return;
    // The tip stands at the point, as the pointer's would; the picture stays as it is.
    image();
    const Point& p = points_[at];
    const Pixel px = grapherPoint(plan_, frame_, p.x, p.y);
    const QPoint place(std::clamp(px.x, 0, std::max(w->width() - 1, 0)),
                       std::clamp(px.y, 0, std::max(w->height() - 1, 0)));
    QToolTip::showText(w->mapToGlobal(place), toQString(pointText(at)), w);
}

Cp1251Text THIGrapher::description() const {
    if (!readout.pointTip.empty()) {
        if (points_.empty()) return readout.none;
        if (picked_) return pointText(*picked_);
        if (readout.summary)
            return readout.summary(points_.size(), valueText(points_.front().y),
                                   valueText(points_.back().y));
    }
    const Cp1251Text count = Cp1251Text::number(std::int64_t(points_.size()));
    if (points_.empty()) return fillMask(runtime().localText("Chart", "Точек: %1"), {count});
    return fillMask(runtime().localText("Chart", "Точек: %1, последнее значение: %2"),
                    {count, Cp1251Text::fromBytes(realToText(points_.back().y))});
}

void THIGrapher::refreshDescription() {
    if (!descriptionDirty_ || !picture()) return;
    descriptionDirty_ = false;
    picture()->setAccessibleDescription(toQString(description()));
}

void THIGrapher::buildExportMenu() {
    PictureWidget* w = picture();
    menu_ = new QMenu(w);
    menu_->setAccessibleName(toQString(runtime().localText("Chart", "Меню графика")));
    // The chart takes no focus of its own: its keys work wherever the focus is in its window,
    // with every binding of the desktop (Ctrl+Insert copies too).
    addMenuItem(w, menu_, toQString(runtime().localText("Chart", "Копировать изображение")),
                QKeySequence::keyBindings(QKeySequence::Copy), Qt::WindowShortcut,
                [this] { copyPicture(); });
    addMenuItem(w, menu_, toQString(runtime().localText("Chart", "Сохранить изображение…")),
                QKeySequence::keyBindings(QKeySequence::Save), Qt::WindowShortcut,
                [this] { savePicture(); });
    if (helpItem) {
        menu_->addSeparator();
        addMenuItem(w, menu_, toQString(runtime().localText("Chart", "Справка")),
                    {QKeySequence(Qt::Key_F1)}, Qt::WindowShortcut,
                    [this] { onHelp.fire(TData{}); });
    }

    w->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(w, &QWidget::customContextMenuRequested, w,
                     [this](QPoint pos) { menu_->popup(picture()->mapToGlobal(pos)); });
    addMenuKeys(runtime(), w, Qt::WindowShortcut, [this] {
        menu_->popup(
            picture()->mapToGlobal(QPoint(picture()->width() / 2, picture()->height() / 2)));
    });
}

// The keys work wherever the focus is in the chart's window, as its menu's keys do; the
// chart takes the focus itself too, so that a screen reader says its description as the
// keys change it. Tab is left alone: it goes on round the window.
void THIGrapher::buildStepKeys() {
    if (readout.pointTip.empty()) return;
    PictureWidget* w = picture();
    w->setFocusPolicy(Qt::StrongFocus);
    const auto addKey = [this, w](const Cp1251Text& name, Qt::Key key, Step to) {
        auto* action = new QAction(toQString(name), w);
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::WindowShortcut);
        // Held down, a key steps on as the keyboard repeats it.
        action->setAutoRepeat(true);
        QObject::connect(action, &QAction::triggered, w, [this, to] { step(to); });
        w->addAction(action);
    };
    addKey(readout.firstKey, Qt::Key_Home, Step::First);
    addKey(readout.previousKey, Qt::Key_Left, Step::Previous);
    addKey(readout.nextKey, Qt::Key_Right, Step::Next);
    addKey(readout.lastKey, Qt::Key_End, Step::Last);
}

QMenu* THIGrapher::contextMenu() const {
    return menu_;
}

void THIGrapher::copyPicture() {
    fli::copyPicture(runtime(), image());
}

void THIGrapher::savePicture() {
    saveThroughDialog(runtime(), this,
                      {runtime().localText("Chart", "Сохранить изображение"), saveFileName,
                       runtime().localText("Chart", "PNG (*.png)")},
                      [this] { return pngBytes(image()); });
}

const QImage& THIGrapher::image() {
    const QImage& drawn = PaintedElement::image();
    refreshDescription();
    return drawn;
}

void THIGrapher::redraw() {
    QImage& image = canvas();
    const int wc = picture() ? picture()->width() : width;
    const int hc = picture() ? picture()->height() : height;
    GrapherFrame frame{wc, hc, marginLeft, marginRight, marginTop, marginBottom, gridDivisions};
    GrapherData data;
    data.count = points_.size();
    if (!points_.empty()) {
        data.firstX = points_.front().x;
        data.lastX = points_.back().x;
        if (fixedMax > 0) {
            data.minY = fixedMin;
            data.maxY = fixedMax;
        } else {
            auto [lo, hi] =
                std::minmax_element(points_.begin(), points_.end(),
                                    [](const Point& a, const Point& b) { return a.y < b.y; });
            data.minY = lo->y;
            data.maxY = hi->y;
        }
    }
    // Measured as drawn: at the picture's own resolution, ink and advance alike.
    const QFontMetricsF metrics(labelFont(), &image);
    plan_ = planGrapher(frame, data,
                        [&](const Cp1251Text& text) { return grapherLabelWidth(metrics, text); });
    frame_ = frame;
    const GrapherPlan& plan = plan_;

    image.fill(toQColor(background));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The frame: black inside, its outline in the frame colour, right and bottom edges
    // excluded.
    const QColor frameQ = toQColor(frameColor);
    const PixelRect& r = plan.frame;
    if (!r.empty()) {
        painter.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), Qt::black);
        drawStroke(painter, frameQ, {r.left, r.top, r.right, r.top});
        drawStroke(painter, frameQ, {r.left, r.bottom - 1, r.right, r.bottom - 1});
        drawStroke(painter, frameQ, {r.left, r.top, r.left, r.bottom});
        drawStroke(painter, frameQ, {r.right - 1, r.top, r.right - 1, r.bottom});
    }

    const QColor gridQ = toQColor(gridColor);
    for (int x : plan.verticalLines)
        drawStroke(painter, gridQ, {x, marginTop, x, hc - marginBottom});
    for (int y : plan.horizontalLines)
        drawStroke(painter, gridQ, {plan.marginLeft, y, wc - plan.marginRight, y});

    painter.setFont(labelFont());
    painter.setPen(toQColor(labelColor));
    const int ascent = QFontMetrics(labelFont()).ascent();
    for (const GrapherLabel& label : plan.labels)
        painter.drawText(QPoint(label.x, label.y + ascent), toQString(label.text));

    if (points_.size() >= 2) {
        // Consecutive points on one pixel add nothing to the line; leaving them out keeps
        // a long calculation's line as cheap as the picture's width.
        QPolygon line;
        for (const Point& p : points_) {
            if (&p != &points_.front() && grapherBeyondRange(plan, p.x)) break;
            const Pixel px = grapherPoint(plan, frame, p.x, p.y);
            if (line.isEmpty() || line.last() != QPoint(px.x, px.y)) line << QPoint(px.x, px.y);
        }
        if (line.size() >= 2) {
            painter.setPen(QPen(toQColor(lineColor), std::max(lineWidth, 1), Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(line);
        }
    }
}

} // namespace fli
