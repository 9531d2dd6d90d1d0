/*
 * Builds context-menu items that double as keyboard shortcuts of their owner widget. ownMenuItem
 * makes a parentless action, registers it on the owner so its keys work without the menu, and
 * inserts it into the menu; addMenuItem then hands that action to the owner. addMenuKeys adds a
 * separate action whose keys only pop the menu up.
 */
#include "ContextMenu.h"

#include "QtText.h"
#include "runtime/Runtime.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace fli {

std::unique_ptr<QAction> ownMenuItem(QWidget* owner, QMenu* menu, const QString& text,
                                     const QList<QKeySequence>& keys, Qt::ShortcutContext context,
                                     std::function<void()> triggered, QAction* before) {
    // No parent: neither the owner nor the menu deletes it; deleting it takes it out of both.
    auto action = std::make_unique<QAction>(text);
    action->setShortcuts(keys);
    action->setShortcutContext(context);
    action->setShortcutVisibleInContextMenu(true);
    // The owner is the connection's context, so `triggered` stops running once the owner is
    // destroyed, even while the caller still holds the item.
    QObject::connect(action.get(), &QAction::triggered, owner, std::move(triggered));
    owner->addAction(action.get()); // the shortcut works without the menu
    // A null `before` puts the item last.
    menu->insertAction(before, action.get());
    return action;
}

QAction* addMenuItem(QWidget* owner, QMenu* menu, const QString& text,
                     const QList<QKeySequence>& keys, Qt::ShortcutContext context,
                     std::function<void()> triggered, QAction* before) {
    QAction* action =
        ownMenuItem(owner, menu, text, keys, context, std::move(triggered), before).release();
    // From here Qt deletes the item along with the owner.
    action->setParent(owner); // the owner's from here
    return action;
}

void addMenuKeys(const Runtime& runtime, QWidget* owner, Qt::ShortcutContext context,
                 std::function<void()> popUp) {
    auto* keys = new QAction(toQString(runtime.localText("ContextMenu", "Открыть меню")), owner);
    keys->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    keys->setShortcutContext(context);
    QObject::connect(keys, &QAction::triggered, owner, std::move(popUp));
    owner->addAction(keys);
}

} // namespace fli
