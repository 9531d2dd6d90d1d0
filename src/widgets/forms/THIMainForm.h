// A window element: the program's main window, or (built with a parent element) a child
// window owned by the window that holds that parent.
//
// Construct, set the settings, then init(). A window registers its start-up handler when it
// is constructed; the handler fires onCreate and shows the window if `visible` is on. The
// main window's run() makes the event dispatch live and runs the handlers.
#pragma once

#include "widgets/core/VisualElement.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <string>

class QEventLoop;
class QCloseEvent;
class QKeyEvent;

namespace fli {

class FormWindow;

// Where a window whose frame is `outer` goes, centred in the screen's available `area` (the
// screen without the desktop's panels): the frame's top-left corner. A window larger than
// the area, as at a large scale on a small screen, keeps that corner, with its title and
// close box, on the screen.
QPoint centredPlace(QSize outer, QRect area);

// Escape and Ctrl+W run `close` wherever the focus is in `window`: an action of the window's
// own, "Закрыть окно", which the help's table of keys lists with the window.
void addCloseKeys(const Runtime& runtime, QWidget* window, std::function<void()> close);

// The window that was active before a window showed, which gets the focus back when it hides.
class FocusReturn {
public:
    // `window` is being shown: the active window is remembered, unless it is `window` itself
    // or there is none (then an earlier one stays remembered).
    void remember(const QWidget* window);
    // `window` has hidden: the remembered window is activated again, and forgotten.
    void giveBack();

private:
    QPointer<QWidget> remembered_;
};

class THIMainForm : public VisualElement {
public:
    // The frame kinds of a window.
    enum class BorderStyle {
        None,       // no frame and no caption
        Fixed,      // caption with the close box only; not resizable
        Sizeable,   // caption, sizeable frame, minimise, maximise and close boxes
        ToolWindow, // small tool-window caption with the close box; not resizable
    };

    // Event inputs (child windows; the data that comes with them is not used unless named).
    enum class EventInput {
        doShowModal, // shows the window modally; returns when it is closed
        doVisible,   // Integer 0 hides, any other value (NULL too) shows and activates
        doClose,     // closes as the close box does, without asking closeQuery
    };

    // Read when the user closes the window by its close box: a non-zero answer keeps it open.
    DataInput closeQuery;
    // Fired by the start-up handler, before the window is shown.
    EventOutput onCreate;
    // Fired when the main window closes, just before the dispatch turns inert.
    EventOutput onClose;

    // Settings.
    Cp1251Text caption;
    // How a list of the program's windows names this one, as the help's table of keys does
    // ("главное окно"); the caption when empty.
    Cp1251Text placeName;
    int clientWidth = 320;
    int clientHeight = 240;
    BorderStyle borderStyle = BorderStyle::Fixed;
    bool visible = true;        // shown by the start-up handler
    std::string icon = "ICON0"; // a resource name; a missing icon falls back to the owner's
    Color color = clBtnFace;
    TFontRec font;
    // Escape and Ctrl+W close the window as its close box does, also when it is not
    // modal (a modal window closes with Escape anyway).
    bool closeKeys = false;

    explicit THIMainForm(Runtime& runtime);
    ~THIMainForm() override;

    // Builds the window from the settings, hidden, centred on the primary screen's available
    // area. With no
    // parent it is the main window; with a parent element (a window or a control in one) it
    // is a child window owned by the window that holds the parent.
    void init(Element* parent = nullptr);

    // Main window only: makes the event dispatch live and runs the start-up handlers.
    void run();

    // Keyboard tabulation, the window's finishing call: Tab and Shift+Tab always move the
    // focus round the window's controls; with tabulation on, Page Down and Page Up do the
    // same on a push button, which has no use for them. Everywhere else a page key the
    // control cannot use (at the end of a list, a table or a radio group, in an edit box)
    // changes nothing: a key held there stops.
    void enableTabulation() { tabulation_ = true; }
    // The control that has the focus when the window first shows (else Qt's first stop).
    void setStartFocus(const VisualElement& control);
    bool tabulation() const { return tabulation_; }
    // The same for the window that holds `control` (a panel's finishing call).
    static void enableTabulationFor(const VisualElement& control);

    void onEvent(int input, TData& data) override;

    // Shows the window modally: the owner and the other windows it holds take no pointer or
    // keyboard input until the modal result is set (closing sets -1); their controls keep
    // their look. Escape closes a modal window as its close box does, and Enter presses its
    // default button. Returns the modal result.
    int showModal();
    // The visibility input's work: shows and activates, or hides.
    void setShown(bool shown);
    // Closes the window as its close box would; `fromUser` asks closeQuery first. Returns
    // false when the close was refused.
    bool close(bool fromUser = false);

    bool isMainWindow() const { return !child_; }
    // The window that owns this child window (null for the main window).
    THIMainForm* owner() const;
    int modalResult() const { return modalResult_; }
    void setModalResult(int result);
    bool isModal() const { return modalLoop_ != nullptr; }
    // The main window has closed: the program is ending.
    bool closed() const { return closed_; }

    // The window element whose widget is `window` (a top-level widget), or null.
    static THIMainForm* fromWindow(const QWidget* window);

private:
    friend class FormWindow;
    void startup();
    void closeBox(QCloseEvent* event);
    // A key that the focused control left unused; true when the window used it.
    bool windowKey(QKeyEvent* event);
    // Centres the window by its outer size as far as the platform reports its frame.
    void centre();
    // Shown or moved: centres again once, when the frame turned out different.
    void frameReported();
    QMargins frameMargins() const;

    // Closes the window; `fromUser` when it comes from the close box.
    bool closeSequence(bool fromUser);

    QPointer<FormWindow> window_;
    QPointer<QWidget> ownerWindow_; // the top-level window that owns a child window
    bool child_ = false;
    bool programmaticClose_ = false;
    FocusReturn focusReturn_; // to the window active before the visibility input showed this one
    QEventLoop* modalLoop_ = nullptr;
    int modalResult_ = 0;
    bool closing_ = false;
    bool closed_ = false;
    bool tabulation_ = false;
    QPointer<QWidget> startFocus_;
    // The frame the last centring counted with; until a frame has been counted or the
    // window has been hidden again, a different frame centres it anew.
    QMargins centredFrame_;
    bool awaitingFrame_ = true;
    bool centring_ = false;
    // Lets a start-up handler outlive its window safely.
    std::shared_ptr<THIMainForm*> self_;
};

} // namespace fli
