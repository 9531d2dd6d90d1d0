// The control of an element that draws its own picture: it copies the element's
// off-screen image to the screen on every paint, and tells the element about size
// changes and pointer messages.
#pragma once

#include <QEvent>
#include <QImage>
#include <QWidget>

#include <functional>

namespace fli {

// Gives `image` the size `size` (at least 1 x 1) in the control's pixels at the screen's
// device pixel ratio `ratio`, so that the picture is drawn at the screen's own resolution
// (whole and sharp at any scale factor) while the element draws in the control's pixels.
// Marks the picture out of date when the size or the ratio changed: an element redraws
// only when it must.
void fitImage(QImage& image, QSize size, qreal ratio, bool& dirty);
// The size of `image` in the control's pixels.
QSize logicalSize(const QImage& image);
// The device pixel ratio the picture of `widget` is drawn at (1 without a widget).
qreal pictureRatio(const QWidget* widget);

class PictureWidget : public QWidget {
public:
    // Each is optional: name those you need ({.resized = ...}).
    struct Hooks {
        // The picture, brought up to date; copied to (0, 0) on paint.
        std::function<const QImage&()> picture = {};
        // The control's size changed.
        std::function<void()> resized = {};
        // A pointer message: Enter, Leave, a mouse button, a move or the wheel.
        std::function<void(QEvent::Type)> pointer = {};
        // The tool tip, asked for when the pointer rests on the control at `at` (in the
        // control's pixels); when it answers the empty text, the control's own tool tip
        // shows.
        std::function<QString(QPoint at)> tip = {};
    };

    explicit PictureWidget(QWidget* parent);

    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    // With `on`, the control fills its parent widget and follows its resizes.
    void setFillParent(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Hooks hooks_;
    bool fillParent_ = false;
};

} // namespace fli
