#include "THIHelpWindow.h"

#include "THIMainForm.h"
#include "widgets/core/QtText.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace fli {
namespace {

// The help's top-level widget: its close box hides it through the element, which gives
// the focus back.
class HelpFrame : public QWidget {
public:
    HelpFrame(QWidget* owner, std::function<void()> closing)
        : QWidget(owner, Qt::Window), closing_(std::move(closing)) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        closing_();
    }

private:
    std::function<void()> closing_;
};

// The program's windows in a fixed order: the owner first, then the windows it holds in
// the order they were made.
std::vector<QWidget*> programWindows(QWidget* main) {
    std::vector<QWidget*> windows{main};
    for (QObject* child : main->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w->isWindow() && !qobject_cast<QMenu*>(w)) windows.push_back(w);
    }
    return windows;
}

QString actionText(const QAction* action) {
    QString text = action->text();
    text.remove(QChar(u'…'));
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// Whether a person can press `keys`. Beside Ctrl+C, Ctrl+V and Ctrl+X, Qt's X11 bindings
// give Copy, Paste and Cut the keys of old Sun keyboards, F16, F18 and F20; the keyboards
// people have end at F12.
bool onAKeyboard(const QKeySequence& keys) {
    for (int i = 0; i < keys.count(); ++i) {
        const Qt::Key key = keys[i].key();
        if (key >= Qt::Key_F13 && key <= Qt::Key_F35) return false;
    }
    return !keys.isEmpty();
}

// The keys a person can press, native text, ", " between; empty when there is none.
QString keysText(const QList<QKeySequence>& keys) {
    QStringList texts;
    for (const QKeySequence& k : keys)
        if (onAKeyboard(k)) texts << k.toString(QKeySequence::NativeText);
    return texts.join(QStringLiteral(", "));
}

} // namespace

QRect helpWindowPlace(QRect owner, QSize client, QMargins frame, QRect area) {
    const QSize room = area.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    QRect outer(QPoint(0, 0), client.boundedTo(room).grownBy(frame));
    outer.moveCenter(owner.center());
    if (owner.right() + outer.width() <= area.right())
        outer.moveLeft(owner.right() + 1);
    else if (owner.left() - outer.width() >= area.left())
        outer.moveRight(owner.left() - 1);
    outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())));
    outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height())));
    return outer.marginsRemoved(frame);
}

THIHelpWindow::~THIHelpWindow() = default;

QTextBrowser* THIHelpWindow::browser() const {
    return browser_;
}

void THIHelpWindow::init(VisualElement* owner) {
    owner_ = owner ? owner->widget() : nullptr;
}

void THIHelpWindow::onEvent(int input, TData&) {
    if (EventInput(input) == EventInput::doShow) show();
    if (EventInput(input) == EventInput::doClose) close();
}

void THIHelpWindow::build() {
    QWidget* ownerWindow = owner_ ? owner_->window() : nullptr;
    auto* frame = new HelpFrame(ownerWindow, [this] { close(); });
    setWidget(frame);
    const QString title = toQString(caption);
    frame->setWindowTitle(title);
    frame->setAccessibleName(title);
    if (ownerWindow) frame->setWindowIcon(ownerWindow->windowIcon());
    frame->resize(clientWidth, clientHeight);

    browser_ = new QTextBrowser(frame);
    browser_->setAccessibleName(title);
    // Links lead only within the manual: the browser never leaves it for a file or a site.
    browser_->setOpenLinks(false);
    QObject::connect(browser_, &QTextBrowser::anchorClicked, browser_, [this](const QUrl& url) {
        if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment())
            browser_->scrollToAnchor(url.fragment());
    });
    browser_->setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);

    addCloseKeys(runtime(), frame, [this] { close(); });
    // F1 in the help brings it to the front, as anywhere else.
    auto* help = new QAction(toQString(runtime().localText("Help", "Справка")), frame);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(help, &QAction::triggered, frame, [this] { show(); });
    frame->addAction(help);

    // Beside the owner where the screen has room, so that the manual and the calculator
    // can be read together; else over the owner's middle. Whole on the screen either way,
    // also where a large scale leaves a small screen. The help's own frame is not known
    // before the window manager has framed it; the owner's, a window of the same kind on
    // the same desktop, stands for it.
    if (const QScreen* screen = ownerWindow ? ownerWindow->screen() : nullptr) {
        const QRect owner = ownerWindow->frameGeometry();
        const QRect inner = ownerWindow->geometry();
        const QMargins margins(inner.left() - owner.left(), inner.top() - owner.top(),
                               owner.right() - inner.right(), owner.bottom() - inner.bottom());
        const QRect at =
            helpWindowPlace(owner, frame->size(), margins, screen->availableGeometry());
        frame->resize(at.size());
        // A window's position is its frame's.
        frame->move(at.topLeft() - QPoint(margins.left(), margins.top()));
    }
}

void THIHelpWindow::show() {
    if (!widget()) build();
    QWidget* frame = widget();
    if (!frame->isVisible()) {
        focusReturn_.remember(frame);
        browser_->setHtml(html());
    }
    frame->show();
    frame->raise();
    frame->activateWindow();
    browser_->setFocus(Qt::OtherFocusReason);
}

void THIHelpWindow::close() {
    QWidget* frame = widget();
    if (!frame || !frame->isVisible()) return;
    frame->hide();
    focusReturn_.giveBack();
}

// A window as the table names it: "главное окно", "окно графика", "справка".
QString THIHelpWindow::windowName(const QWidget* window) const {
    Cp1251Text name;
    if (window == widget()) {
        name = placeName;
    } else if (const THIMainForm* form = THIMainForm::fromWindow(window)) {
        name = form->placeName;
    }
    return name.empty() ? window->windowTitle() : toQString(name);
}

std::vector<THIHelpWindow::Shortcut> THIHelpWindow::shortcuts() const {
    std::vector<Shortcut> lines;
    QWidget* main = owner_ ? owner_->window() : nullptr;
    if (!main) return lines;
    QSet<const QAction*> seen;
    for (QWidget* window : programWindows(main)) {
        QList<QWidget*> widgets{window};
        widgets += window->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            if (w->window() != window || qobject_cast<QMenu*>(w)) continue;
            for (const QAction* action : w->actions()) {
                if (action->shortcuts().isEmpty() || seen.contains(action)) continue;
                seen.insert(action);
                const bool ownControl = action->shortcutContext() == Qt::WidgetShortcut ||
                                        action->shortcutContext() == Qt::WidgetWithChildrenShortcut;
                QString where = ownControl && !w->accessibleName().isEmpty() ? w->accessibleName()
                                                                             : windowName(window);
                Shortcut line{keysText(action->shortcuts()), actionText(action), where};
                if (line.keys.isEmpty()) continue;
                auto same = std::find_if(lines.begin(), lines.end(), [&](const Shortcut& s) {
                    return s.keys == line.keys && s.action == line.action;
                });
                if (same == lines.end()) {
                    lines.push_back(std::move(line));
                } else if (!same->where.split(QStringLiteral(", ")).contains(where)) {
                    same->where += QStringLiteral(", ") + where;
                }
            }
        }
    }
    return lines;
}

QString THIHelpWindow::html() const {
    QString table =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                       "<tr><th>%1</th><th>%2</th><th>%3</th></tr>")
            .arg(toQString(keysHeading).toHtmlEscaped(), toQString(actionHeading).toHtmlEscaped(),
                 toQString(whereHeading).toHtmlEscaped());
    for (const Shortcut& s : shortcuts())
        table +=
            QStringLiteral("<tr><td style=\"white-space: nowrap\">%1</td><td>%2</td>"
                           "<td>%3</td></tr>")
                .arg(s.keys.toHtmlEscaped(), s.action.toHtmlEscaped(), s.where.toHtmlEscaped());
    table += QStringLiteral("</table>");
    QString page = document ? toQString(document()) : QString();
    page.replace(QStringLiteral("{shortcuts}"), table);
    return page;
}

} // namespace fli
