// The program's manual in a window of its own: simple HTML in a text browser, with the
// table of the program's keyboard shortcuts read from the windows' own actions each time
// it is shown, so that the list can never disagree with the menus.
//
// Not modal. It is built on its first show, never at start-up: a person who never asks
// for help pays nothing for it. Escape and Ctrl+W close it, and the window that was
// active before gets the focus back.
#pragma once

#include "THIMainForm.h"
#include "widgets/core/VisualElement.h"

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QTextBrowser;

namespace fli {

// Where the help window goes, in the screen's logical pixels: the client area for the
// wished client size `client`, where `frame` is what the window manager adds around it,
// `owner` the calculator's frame and `area` the screen's available area. The frame goes
// beside the owner's frame on its right where the area has room for it, else on its left,
// else over the owner's middle; a frame larger than the area is made smaller, and the
// frame is wholly within the area in every case.
QRect helpWindowPlace(QRect owner, QSize client, QMargins frame, QRect area);

class THIHelpWindow : public VisualElement {
public:
    enum class EventInput {
        doShow,  // shows the window, or brings it to the front when it is shown
        doClose, // hides it
    };

    using VisualElement::VisualElement;
    ~THIHelpWindow() override;

    // Settings; texts are Windows-1251.
    Cp1251Text caption;
    // How the table of keys names this window ("справка"); the caption when empty.
    Cp1251Text placeName;
    // Makes the manual, simple HTML, whenever the window shows it (never at start-up). The
    // text "{shortcuts}" in it stands for the table of the keyboard shortcuts. A link to
    // "#name" goes to the anchor "name".
    std::function<Cp1251Text()> document;
    // The table's column headings: the keys, what they do, and where they work.
    Cp1251Text keysHeading, actionHeading, whereHeading;
    int clientWidth = 560;
    int clientHeight = 520;

    // `owner`: the main window. Nothing is built yet.
    void init(VisualElement* owner);

    void onEvent(int input, TData& data) override;
    void show();
    void close();

    // One line of the shortcut table: every key of one action (native text, ", "
    // between), the action's text, and the windows or controls where it works.
    struct Shortcut {
        QString keys;
        QString action;
        QString where;
        bool operator==(const Shortcut&) const = default;
    };
    // The shortcuts of the owner window and the windows it holds (this one included once
    // built), in the order of their windows and controls; an action on several windows
    // is one line.
    std::vector<Shortcut> shortcuts() const;

    // Null until the first show.
    QTextBrowser* browser() const;

private:
    void build();
    QString html() const;
    QString windowName(const QWidget* window) const;

    QPointer<QWidget> owner_;
    QPointer<QTextBrowser> browser_; // owned by the window
    FocusReturn focusReturn_;        // to the window active before it was shown
};

} // namespace fli
