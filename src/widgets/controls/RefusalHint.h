// A word at a box that refused what the user typed, pasted or dropped ("Только цифры"):
// a small label in the look of a tool tip, just under the box inside the box's window,
// for about two seconds. It takes neither the focus nor the pointer, opens no window and
// makes no sound, so the keys that follow go on to the box as ever.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

namespace fli {

// Where a hint of `hint` size goes for a box at `box`, both in the coordinates of a window
// whose client area is `window`: under the box, or over it when there is no room below;
// moved left as far as it needs to stay whole in the window.
QPoint refusalHintPlace(QRect box, QSize hint, QSize window);

class RefusalHint : public QLabel {
public:
    // How long the hint stays after the last refusal.
    static constexpr int kShownMs = 2000;

    // A hidden hint over the client area of `window`.
    explicit RefusalHint(QWidget* window);

    // Says `text` at `box` (a control of the hint's window) and starts the time again.
    void say(const QString& text, const QWidget* box);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
};

} // namespace fli
