// A control's context menu whose items are also the control's keyboard shortcuts, and the
// keyboard's two ways of asking for the menu.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace fli {

class Runtime;

// Adds the item `text` to `menu`, before the item `before` or, without one, last. Its
// `keys` work without the menu too, within `context` of `owner`, and the menu shows them
// beside the text; either way runs `triggered`.
QAction* addMenuItem(QWidget* owner, QMenu* menu, const QString& text,
                     const QList<QKeySequence>& keys, Qt::ShortcutContext context,
                     std::function<void()> triggered, QAction* before = nullptr);
// As addMenuItem, for an item whose `triggered` belongs to someone else: the item is the
// caller's, and leaves the menu and `owner`'s keys when the caller drops it. It outlives
// `owner` harmlessly.
std::unique_ptr<QAction> ownMenuItem(QWidget* owner, QMenu* menu, const QString& text,
                                     const QList<QKeySequence>& keys, Qt::ShortcutContext context,
                                     std::function<void()> triggered, QAction* before = nullptr);

// The Menu key and Shift+F10, within `context` of `owner`, run `popUp`. The action carries
// a text, so that lists of the program's keys can name it.
void addMenuKeys(const Runtime& runtime, QWidget* owner, Qt::ShortcutContext context,
                 std::function<void()> popUp);

} // namespace fli
