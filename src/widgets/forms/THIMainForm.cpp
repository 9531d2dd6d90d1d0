#include "THIMainForm.h"

#include "Resources.h"
#include "runtime/Convert.h"
#include "widgets/core/QtText.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace fli {

// The top-level widget of a window element. It knows its element so that the close box,
// the owner lookup and child windows can find it; the element clears the link before it goes.
class FormWindow : public QWidget {
public:
    FormWindow(THIMainForm* form, QWidget* owner, Qt::WindowFlags flags)
        : QWidget(owner, flags), form_(form) {}
    THIMainForm* form() const { return form_; }
    void detach() { form_ = nullptr; }
    bool moveFocus(bool next) { return focusNextPrevChild(next); }

    // Controls built when first needed are built before the window first shows, however
    // it is shown.
    void setVisible(bool visible) override {
        if (visible && form_) form_->buildPendingControls();
        QWidget::setVisible(visible);
    }

protected:
    bool event(QEvent* event) override {
        const bool handled = QWidget::event(event);
        if (!form_) return handled;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
            form_->frameReported();
            break;
        case QEvent::Hide:
            // Shown once and hidden: later shows keep wherever the user left the window.
            form_->awaitingFrame_ = false;
            break;
        default:
            break;
        }
        return handled;
    }

    // Keys reach the window when the focused control (or the panel it sits in) leaves
    // them unused.
    void keyPressEvent(QKeyEvent* event) override {
        if (form_ && form_->windowKey(event)) {
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override {
        if (form_) {
            form_->closeBox(event);
        } else {
            event->accept();
        }
    }

private:
    THIMainForm* form_;
};

namespace {

Qt::WindowFlags windowFlags(THIMainForm::BorderStyle borderStyle) {
    switch (borderStyle) {
    case THIMainForm::BorderStyle::None:
        return Qt::Window | Qt::FramelessWindowHint;
    case THIMainForm::BorderStyle::Sizeable:
        return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    case THIMainForm::BorderStyle::ToolWindow:
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case THIMainForm::BorderStyle::Fixed:
        break;
    }
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

bool resizable(THIMainForm::BorderStyle borderStyle) {
    return borderStyle == THIMainForm::BorderStyle::Sizeable;
}

} // namespace

THIMainForm::THIMainForm(Runtime& runtime)
    : VisualElement(runtime), self_(std::make_shared<THIMainForm*>(this)) {
    std::weak_ptr<THIMainForm*> weak = self_;
    runtime.addStartupHandler([weak] {
        if (auto self = weak.lock()) (*self)->startup();
    });
}

THIMainForm::~THIMainForm() {
    // A modal loop still running on the stack can no longer reach this window.
    if (modalLoop_) modalLoop_->exit();
    if (window_) window_->detach();
}

THIMainForm* THIMainForm::fromWindow(const QWidget* window) {
    auto* form = dynamic_cast<const FormWindow*>(window);
    return form ? form->form() : nullptr;
}

void THIMainForm::enableTabulationFor(const VisualElement& control) {
    if (!control.widget()) return;
    if (THIMainForm* form = fromWindow(control.widget()->window())) form->enableTabulation();
}

void THIMainForm::init(Element* parent) {
    if (window_) return;
    QWidget* ownerWindow = nullptr;
    if (auto* visual = dynamic_cast<VisualElement*>(parent); visual && visual->widget()) {
        ownerWindow = visual->widget()->window();
    }
    child_ = ownerWindow != nullptr;
    ownerWindow_ = ownerWindow;

    window_ = new FormWindow(this, ownerWindow, windowFlags(borderStyle));
    setWidget(window_);
    const QString title = toQString(caption);
    window_->setWindowTitle(title);
    window_->setAccessibleName(title);
    if (resizable(borderStyle)) {
        window_->resize(clientWidth, clientHeight);
    } else {
        window_->setFixedSize(clientWidth, clientHeight);
    }
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    window_->setPalette(palette);
    window_->setAutoFillBackground(true);
    window_->setFont(toQFont(font));

    QIcon windowIcon = loadIcon(icon);
    if (windowIcon.isNull() && ownerWindow) windowIcon = ownerWindow->windowIcon();
    if (!windowIcon.isNull()) window_->setWindowIcon(windowIcon);

    if (closeKeys) addCloseKeys(runtime(), window_, [this] { close(true); });

    centre();
}

void addCloseKeys(const Runtime& runtime, QWidget* window, std::function<void()> close) {
    auto* closing = new QAction(toQString(runtime.localText("Window", "Закрыть окно")), window);
    closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    closing->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(closing, &QAction::triggered, window, std::move(close));
    window->addAction(closing);
}

void FocusReturn::remember(const QWidget* window) {
    QWidget* active = QApplication::activeWindow();
    if (active && active != window) remembered_ = active;
}

void FocusReturn::giveBack() {
    if (remembered_) remembered_->activateWindow();
    remembered_ = nullptr;
}

QMargins THIMainForm::frameMargins() const {
    if (!window_) return {};
    const QRect outer = window_->frameGeometry();
    const QRect inner = window_->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QPoint centredPlace(QSize outer, QRect area) {
    return {area.x() + std::max(0, (area.width() - outer.width()) / 2),
            area.y() + std::max(0, (area.height() - outer.height()) / 2)};
}

void THIMainForm::centre() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !window_) return;
    const QRect area = screen->availableGeometry();
    // The outer size: the client size with the frame the platform reports. A window
    // manager gives the frame only once the window is on the screen; until then it counts
    // as none, and frameReported() centres again when it arrives. move() places the
    // frame's top-left corner.
    centredFrame_ = frameMargins();
    centring_ = true;
    window_->move(centredPlace(window_->frameGeometry().size(), area));
    centring_ = false;
}

void THIMainForm::frameReported() {
    if (!awaitingFrame_ || centring_ || !window_) return;
    // Show comes before the first paint; a window manager's frame comes with a move.
    if (frameMargins() != centredFrame_) centre();
    if (!centredFrame_.isNull()) awaitingFrame_ = false;
}

void THIMainForm::run() {
    if (child_ || closed_) return;
    runtime().setMainWindow(this);
    runtime().setDispatchLive(true);
    runtime().runStartupHandlers();
}

void THIMainForm::setStartFocus(const VisualElement& control) {
    startFocus_ = control.widget();
}

void THIMainForm::startup() {
    onCreate.fire(TData{});
    // Set while hidden, the focus goes there as the window is first activated.
    if (startFocus_) startFocus_->setFocus(Qt::OtherFocusReason);
    if (visible && window_) window_->show();
}

THIMainForm* THIMainForm::owner() const {
    return fromWindow(ownerWindow_.data());
}

void THIMainForm::onEvent(int input, TData& data) {
    switch (static_cast<EventInput>(input)) {
    case EventInput::doShowModal:
        showModal();
        break;
    case EventInput::doVisible:
        setShown(!(data.type == DataType::Integer && data.idata == 0));
        break;
    case EventInput::doClose:
        close();
        break;
    default:
        break;
    }
}

int THIMainForm::showModal() {
    if (!child_ || !window_ || modalLoop_) return 0;
    QPointer<QWidget> ownerWindow = ownerWindow_;

    // Window-modal: the owner and every window it holds get no pointer or keyboard input
    // while this one is shown. Unlike disabling them, this leaves their controls looking
    // as they did, as an owner window on the classic desktop does.
    window_->setWindowModality(Qt::WindowModal);
    modalResult_ = 0;
    window_->show();
    window_->raise();
    window_->activateWindow();

    QEventLoop loop;
    modalLoop_ = &loop;
    std::weak_ptr<THIMainForm*> alive = self_;
    // Ends when the modal result is set, or when the application quits.
    if (modalResult_ == 0) loop.exec(QEventLoop::DialogExec);
    // Something inside the loop may have freed this element; then only the owner is left.
    const bool gone = alive.expired();
    if (!gone) modalLoop_ = nullptr;

    // Hidden first: the owner takes the activation only once nothing blocks it.
    if (!gone && window_) {
        window_->hide();
        window_->setWindowModality(Qt::NonModal);
    }
    if (ownerWindow) ownerWindow->activateWindow();
    if (gone) return -1;
    return modalResult_;
}

void THIMainForm::setModalResult(int result) {
    modalResult_ = result;
    if (result != 0 && modalLoop_) modalLoop_->exit(result);
}

void THIMainForm::setShown(bool shown) {
    if (!window_) return;
    if (shown) {
        focusReturn_.remember(window_);
        window_->show();
        window_->raise();
        window_->activateWindow();
    } else {
        window_->hide();
        focusReturn_.giveBack();
    }
}

bool THIMainForm::close(bool fromUser) {
    if (!window_) return false;
    if (!closeSequence(fromUser)) return false;
    if (!child_ && window_->isVisible()) {
        // The widget itself closes now; its close event must not run the sequence again.
        programmaticClose_ = true;
        window_->close();
        programmaticClose_ = false;
    }
    return true;
}

void THIMainForm::closeBox(QCloseEvent* event) {
    if (programmaticClose_ || closed_) {
        event->accept();
        return;
    }
    // A window that a modal one blocks cannot be closed from its frame.
    QWidget* modal = QApplication::activeModalWidget();
    if (event->spontaneous() && modal && modal != window_) {
        event->ignore();
        return;
    }
    const bool accepted = closeSequence(true);
    // A child window is only hidden by the sequence; its widget never closes for good.
    if (accepted && !child_) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool THIMainForm::windowKey(QKeyEvent* event) {
    if (!window_) return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) return false;
    switch (event->key()) {
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        // Only a push button passes these keys on for a reason of its own. The table and
        // the list pass a page key at their end, an edit box and a radio button every
        // one: taken as Tab there, a held key would run on through the window, picking
        // a percentage on its way.
        const auto* button = qobject_cast<const QAbstractButton*>(QApplication::focusWidget());
        if (!tabulation_ || !button || button->isCheckable()) return false;
        window_->moveFocus(event->key() == Qt::Key_PageDown);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        for (QPushButton* b : window_->findChildren<QPushButton*>()) {
            if (b->isDefault() && b->window() == window_ && b->isVisible() && b->isEnabled()) {
                b->click();
                return true;
            }
        }
        return false;
    case Qt::Key_Escape:
        if (!isModal()) return false;
        window_->close(); // as the close box
        return true;
    default:
        return false;
    }
}

bool THIMainForm::closeSequence(bool fromUser) {
    if (closing_ || closed_) return true;
    if (fromUser) {
        TData none;
        if (toInteger(closeQuery.read(none)) != 0) return false;
    }
    closing_ = true;

    // Every window this one holds closes first (programmatically, without their query).
    if (window_) {
        std::vector<QPointer<FormWindow>> children;
        for (QObject* object : window_->children()) {
            if (auto* w = dynamic_cast<FormWindow*>(object); w && w->isWindow()) {
                children.emplace_back(w);
            }
        }
        for (auto& w : children) {
            if (w && w->form()) w->form()->close();
        }
    }

    focusReturn_.giveBack();

    if (!child_) {
        onClose.fire(TData{});
        // From here on nothing fires: the program is ending.
        runtime().setDispatchLive(false);
        closed_ = true;
    } else if (modalLoop_) {
        setModalResult(-1); // the modal show hides the window when its loop ends
    } else if (window_) {
        window_->hide();
    }
    closing_ = false;
    return true;
}

} // namespace fli
