// What the copy, save and print tests share: the context menu as a person opens and reads
// it, and files read and written whole.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fli::test {

// A right button press, then the context menu request the desktop sends with it.
inline void rightClick(QWidget* w, QPoint pos) {
    // Pressed and released, so that no button stays down for the tests that follow.
    QTest::mouseClick(w, Qt::RightButton, {}, pos);
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, w->mapToGlobal(pos));
    QApplication::sendEvent(w, &request);
}

// The open context menu, if any.
inline QMenu* openMenu() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) return menu;
    return nullptr;
}

// "text|shortcut|enabled" for every item of `menu`, as the accessibility tree gives it.
inline std::vector<std::string> menuItems(QMenu* menu) {
    std::vector<std::string> out;
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; acc && i < acc->childCount(); ++i) {
        QAccessibleInterface* item = acc->child(i);
        out.push_back((item->text(QAccessible::Name) + "|" +
                       item->text(QAccessible::Accelerator) + "|" +
                       (item->state().disabled ? "greyed" : "on"))
                          .toStdString());
    }
    return out;
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace fli::test
