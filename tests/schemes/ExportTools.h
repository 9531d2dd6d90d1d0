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

#include <sys/resource.h>

#include <csignal>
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

// For its lifetime the system refuses files longer than `bytes`, as on a full disk (root
// ignores permissions, not this limit); a write past it fails instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit small = before_;
        small.rlim_cur = bytes;
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        active_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return active_; }

private:
    rlimit before_{};
    void (*oldHandler_)(int) = nullptr;
    bool active_ = false;
};

} // namespace fli::test
