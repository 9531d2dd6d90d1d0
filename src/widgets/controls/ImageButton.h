// The widget of the image button: draws one of three pictures, after the button's state,
// inside a thin sunken edge.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace fli {

class ImageButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class State { Normal, Hover, Pressed };

    explicit ImageButton(QWidget* parent = nullptr);

    // Normal is shown at rest and with the focus; a missing picture falls back to it.
    void setImages(QPixmap normal, QPixmap hover, QPixmap pressed);
    // The state the button shows now.
    State state() const;
    // The state of the latest picture drawn.
    State drawnState() const { return drawn_; }
    // The picture for a state.
    const QPixmap& image(State state) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap normal_, hover_, pressed_;
    bool hovered_ = false;
    State drawn_ = State::Normal;
};

} // namespace fli
