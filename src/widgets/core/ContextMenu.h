// A control's context menu whose items are also the control's keyboard shortcuts, and the
// keyboard's two ways of asking for the menu.
#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace fli {

// Adds the item `text` (UTF-8) to `menu`. Its `keys` work without the menu too, within
// `context` of `owner`, and the menu shows them beside the text; either way runs `triggered`.
QAction* addMenuItem(QWidget* owner, QMenu* menu, const char* text, const QList<QKeySequence>& keys,
                     Qt::ShortcutContext context, std::function<void()> triggered);

// The Menu key and Shift+F10, within `context` of `owner`, run `popUp`.
void addMenuKeys(QWidget* owner, Qt::ShortcutContext context, std::function<void()> popUp);

} // namespace fli
