#include "ContextMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace fli {

QAction* addMenuItem(QWidget* owner, QMenu* menu, const char* text, const QList<QKeySequence>& keys,
                     Qt::ShortcutContext context, std::function<void()> triggered,
                     QAction* before) {
    auto* action = new QAction(QString::fromUtf8(text), owner);
    action->setShortcuts(keys);
    action->setShortcutContext(context);
    action->setShortcutVisibleInContextMenu(true);
    QObject::connect(action, &QAction::triggered, owner, std::move(triggered));
    owner->addAction(action); // the shortcut works without the menu
    menu->insertAction(before, action);
    return action;
}

void addMenuKeys(QWidget* owner, Qt::ShortcutContext context, std::function<void()> popUp) {
    auto* keys = new QAction(QString::fromUtf8("Открыть меню"), owner);
    keys->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    keys->setShortcutContext(context);
    QObject::connect(keys, &QAction::triggered, owner, std::move(popUp));
    owner->addAction(keys);
}

} // namespace fli
