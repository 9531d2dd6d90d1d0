/*
 * Docks a control against an edge of its parent widget. place fits the control's rectangle to the
 * parent's current size. keepDocked places it once, then sets a DockKeeper on the parent as event
 * filter, so each parent resize places it again.
 */
#include "Docking.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace fli {
namespace {

void place(QWidget* control, Dock dock) {
    const QWidget* host = control->parentWidget();
    // Without a parent there is nothing to fit to.
    if (!host) return;
    const int w = host->width();
    const int h = host->height();
    QRect r = control->geometry();
    switch (dock) {
    case Dock::None:
        return;
    case Dock::Left:
        r = QRect(0, 0, r.width(), h);
        break;
    case Dock::Top:
        r = QRect(0, 0, w, r.height());
        break;
    case Dock::Right:
        // Right: a parent 400 wide and a control 75 wide give x = 325, at the parent's full
        // height.
        r = QRect(w - r.width(), 0, r.width(), h);
        break;
    case Dock::Bottom:
        r = QRect(0, h - r.height(), w, r.height());
        break;
    case Dock::Client:
        r = QRect(0, 0, w, h);
        break;
    }
    control->setGeometry(r);
}

// Lives as a child of the docked control, so it goes away with it; watches the parent.
class DockKeeper : public QObject {
public:
    DockKeeper(QWidget* control, Dock dock) : QObject(control), control_(control), dock_(dock) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && control_ && watched == control_->parentWidget())
            place(control_, dock_);
        // Never consumes the event, so the parent still handles its own resize.
        return false;
    }

private:
    QPointer<QWidget> control_;
    Dock dock_;
};

} // namespace

void keepDocked(QWidget* control, Dock dock) {
    if (!control || dock == Dock::None) return;
    place(control, dock);
    if (QWidget* host = control->parentWidget())
        host->installEventFilter(new DockKeeper(control, dock));
}

} // namespace fli
