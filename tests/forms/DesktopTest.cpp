// The real message box and shell open, driven offscreen.
#include "FormsFixture.h"

#include "widgets/forms/QtDesktop.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace fli::test {
namespace {

// Catches the addresses the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
    UrlCatcher() {
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    ~UrlCatcher() override {
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

// The visible message box, once it is up.
QMessageBox* waitForBox() {
    QMessageBox* found = nullptr;
    QTest::qWaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    found = box;
                }
            }
            return found != nullptr;
        },
        2000);
    return found;
}

TEST_F(FormsTest, MessageBoxIsModalWithOkOnlyAndTheTextsConverted) {
    auto main = makeMain();
    main->run();
    struct Row {
        const char* name;
        Element* owner;
        QWidget* parent;
        Qt::WindowModality modality;
    };
    const Row rows[] = {
        {"owned by the window of its element", main.get(), main->widget(), Qt::WindowModal},
        {"without an owner", nullptr, nullptr, Qt::ApplicationModal},
    };
    for (const Row& row : rows) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QMessageBox* box = waitForBox();
            ASSERT_NE(box, nullptr) << row.name;
            seen = true;
            EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Ошибка")) << row.name;
            // Plain text: markup-like characters are shown as they are.
            EXPECT_EQ(box->text(), QString::fromUtf8("Деление <b>на</b> ноль")) << row.name;
            EXPECT_EQ(box->textFormat(), Qt::PlainText) << row.name;
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon) << row.name;
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok) << row.name;
            EXPECT_EQ(box->parentWidget(), row.parent) << row.name;
            EXPECT_EQ(box->windowModality(), row.modality) << row.name;
            box->button(QMessageBox::Ok)->click();
        });
        qtMessageBox(row.owner, utf8ToCp1251("Ошибка"), utf8ToCp1251("Деление <b>на</b> ноль"));
        EXPECT_TRUE(seen) << row.name;
    }
}

TEST(Desktop, ShellOpensOnlyWebAndMailAddressesWithTheOpenVerb) {
    UrlCatcher catcher;
    struct Row {
        const char* name;
        const char* verb;
        const char* file;
        const char* opened; // null: nothing is opened
    };
    const Row rows[] = {
        {"web site", "open", "http://fli-2011.example.org/", "http://fli-2011.example.org/"},
        {"secure web site", "open", "https://example.org/a?b=1", "https://example.org/a?b=1"},
        {"verb in capitals", "OPEN", "http://example.org/", "http://example.org/"},
        {"blanks around the address", "open", "  http://example.org/ ", "http://example.org/"},
        {"mail address", "open", "mailto:fli@example.org", "mailto:fli@example.org"},
        {"another verb", "print", "http://example.org/", nullptr},
        {"empty verb", "", "http://example.org/", nullptr},
        {"local program by path", "open", "/bin/sh", nullptr},
        {"local file address", "open", "file:///bin/sh", nullptr},
        {"other scheme", "open", "ftp://example.org/", nullptr},
        {"web scheme without a host", "open", "http:///etc/passwd", nullptr},
        {"empty address", "open", "", nullptr},
    };
    for (const Row& row : rows) {
        catcher.opened.clear();
        qtShellOpen(row.verb, row.file, "", 1);
        if (row.opened) {
            ASSERT_EQ(catcher.opened.size(), 1u) << row.name;
            EXPECT_EQ(catcher.opened[0], QUrl(QString::fromLatin1(row.opened))) << row.name;
        } else {
            EXPECT_TRUE(catcher.opened.empty()) << row.name;
        }
    }
}

TEST(Desktop, InstallingPutsBothFunctionsIntoTheRuntime) {
    UrlCatcher catcher;
    Runtime runtime;
    installQtDesktop(runtime);
    runtime.shellOpen("open", "http://fli-2011.example.org/", "", 1);
    EXPECT_EQ(catcher.opened.size(), 1u);
}

} // namespace
} // namespace fli::test

#include "DesktopTest.moc"
