// The real message box and shell open, driven offscreen.
#include "FormsFixture.h"

#include "runtime/Cp1251.h"
#include "widgets/forms/QtDesktop.h"

#include <QBuffer>

#include <QAbstractButton>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace fli::test {
namespace {

// Catches the addresses the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // The addresses received, in the order they came.
    std::vector<QUrl> opened;
    UrlCatcher() {
        // The handlers send these five schemes to the open slot instead of the desktop.
        // Registering file and ftp as well means a rejected row can only pass because nothing was
        // handed over, not because the system took the address.
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    // The handlers are removed so none is left pointing at a destroyed catcher.
    ~UrlCatcher() override {
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
public slots:
    // Its name must match the "open" string given to setUrlHandler.
    void open(const QUrl& url) { opened.push_back(url); }
};

// The visible message box, once it is up.
QMessageBox* waitForBox() {
    QMessageBox* found = nullptr;
    // Events are processed while polling, for up to 2000 ms; if several boxes are visible, the
    // last one found wins, and nullptr comes back on a timeout.
    const bool up = QTest::qWaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    found = box;
                }
            }
            return found != nullptr;
        },
        2000);
    return up ? found : nullptr;
}

// With an owner, the box is window modal and parented to the owner's window; without one, it has
// no parent and is application modal.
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
        // Queued before the blocking call, so it runs inside the box's own loop; clicking Ok ends
        // that loop and lets qtMessageBox return.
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
        qtMessageBox(row.owner, "Ошибка", "Деление <b>на</b> ноль");
        // seen shows that the queued check really ran before the box was closed.
        EXPECT_TRUE(seen) << row.name;
    }
}

// The box of a path: every letter as the file system spells it, "Ü" included.
TEST(Desktop, TheUtf8BoxShowsLettersTheProgramsCodePageHasNot) {
    Runtime runtime;
    // Installing puts the real Qt box into the runtime, so messageBoxUtf8 shows a real dialog
    // here.
    installQtDesktop(runtime);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = waitForBox();
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Файл не сохранён"));
        // The UTF-8 text reaches the box unchanged, "Ü" included.
        EXPECT_EQ(box->text(), QString::fromUtf8("/tmp/Übersicht/x.csv"));
        box->button(QMessageBox::Ok)->click();
    });
    runtime.messageBoxUtf8(nullptr, "Файл не сохранён", "/tmp/Übersicht/x.csv");
    EXPECT_TRUE(seen);
}

// Only the open verb, in any case, opens anything, and only http or https with a host, or mailto.
// Blanks around the address are dropped; local paths, file, ftp and empty addresses open nothing.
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
        // Verb and file go in as cp1251 bytes, as the runtime passes them; the params are empty
        // and the show mode is 1.
        qtShellOpen(utf8ToCp1251(row.verb), utf8ToCp1251(row.file), {""}, 1);
        if (row.opened) {
            ASSERT_EQ(catcher.opened.size(), 1u) << row.name;
            EXPECT_EQ(catcher.opened[0], QUrl(QString::fromLatin1(row.opened))) << row.name;
        } else {
            EXPECT_TRUE(catcher.opened.empty()) << row.name;
        }
    }
}

TEST(Desktop, InstallingPutsTheFunctionsIntoTheRuntime) {
    UrlCatcher catcher;
    Runtime runtime;
    installQtDesktop(runtime);
    // This reaches the catcher only if installing wired shellOpen to qtShellOpen.
    runtime.shellOpen({"open"}, {"http://fli-2011.example.org/"}, {""}, 1);
    EXPECT_EQ(catcher.opened.size(), 1u);
    // Cleared first, so an "x" on the clipboard can only come from the runtime's copy.
    QGuiApplication::clipboard()->clear();
    runtime.copyToClipboard({Runtime::ClipboardItem::Kind::Text, {"x"}});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "x");
}

TEST(Desktop, ClipboardTakesTextsInUnicodeAndPicturesPixelForPixel) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // cp1251 bytes become Unicode on the clipboard, with the Cyrillic, the euro sign, the tabs and
    // the newline kept.
    qtCopyToClipboard({Runtime::ClipboardItem::Kind::Text, utf8ToCp1251("1\t1450\tРуб.\n€")});
    EXPECT_EQ(clipboard->text(), QString::fromUtf8("1\t1450\tРуб.\n€"));

    // A 5 x 3 black picture with one green pixel, encoded as PNG bytes as the runtime hands them
    // over.
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixel(4, 2, qRgb(0, 128, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    qtCopyToClipboard({.kind = Runtime::ClipboardItem::Kind::Png, .png = png.toStdString()});
    // The clipboard's picture is converted to the same format before comparing, pixel for pixel.
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), picture);

    // Bytes that are no picture leave the clipboard alone.
    qtCopyToClipboard({.kind = Runtime::ClipboardItem::Kind::Png, .png = "not a png"});
    // Still the green-pixel picture from before.
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), picture);
}

// Runs `answer` on the save dialog once it is up, from inside its loop.
void answerSaveDialog(std::function<void(QFileDialog*)> answer) {
    // The answer is captured by value because the timer fires after this function has returned;
    // queued before the dialog opens, it runs inside the dialog's loop.
    QTimer::singleShot(0, [answer] {
        QFileDialog* found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) found = d;
                return found != nullptr;
            },
            5000);
        // A failure here ends only the lambda, and the dialog is left unanswered.
        ASSERT_NE(found, nullptr);
        answer(found);
    });
}

TEST_F(FormsTest, SaveDialogStartsInTheFolderAskedForOrTheDocumentsWithTheDefaultName) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Test mode points the documents location at a test folder instead of the user's own; it is
    // turned off at the end.
    QStandardPaths::setTestModeEnabled(true); // documents under a test folder of its own
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Created so the dialog has a folder to start in.
    QDir().mkpath(documents);
    auto main = makeMain();
    main->run();
    const Runtime::SaveQuestion question{
        utf8ToCp1251("Сохранить таблицу"), utf8ToCp1251("вклад.csv"), {"CSV (*.csv)"}};

    answerSaveDialog([&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Сохранить таблицу"));
        EXPECT_EQ(d->parentWidget(), main->widget());
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d->nameFilters(), QStringList{"CSV (*.csv)"});
        // Canonical paths are compared, so different spellings of the same folder still match.
        EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(documents).canonicalPath());
        EXPECT_EQ(d->selectedFiles().value(0),
                  QDir(documents).filePath(QString::fromUtf8("вклад.csv")));
        d->reject();
    });
    // Rejecting the dialog gives an empty name.
    EXPECT_EQ(qtSaveFileName(main.get(), question), ""); // cancelled

    // A name typed without its extension gets the default name's.
    answerSaveDialog([&](QFileDialog* d) {
        // "план" is typed without an extension; accept is invoked through the meta-object as a
        // slot.
        d->selectFile(home.filePath(QString::fromUtf8("план")));
        QMetaObject::invokeMethod(d, "accept");
    });
    EXPECT_EQ(QString::fromStdString(qtSaveFileName(main.get(), question)),
              home.filePath(QString::fromUtf8("план.csv")));

    // A folder asked for while it is there, else the documents again.
    for (const QString& folder : {home.path(), home.filePath(QStringLiteral("gone"))}) {
        // The existing temporary folder is used as asked; the "gone" folder does not exist, so the
        // dialog falls back to the documents.
        const QString expected = folder == home.path() ? folder : documents;
        Runtime::SaveQuestion asked = question;
        asked.folder = folder.toStdString();
        answerSaveDialog([&](QFileDialog* d) {
            EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(expected).canonicalPath());
            EXPECT_EQ(d->selectedFiles().value(0),
                      QDir(expected).filePath(QString::fromUtf8("вклад.csv")));
            d->reject();
        });
        EXPECT_EQ(qtSaveFileName(main.get(), asked), "");
    }
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
} // namespace fli::test

#include "DesktopTest.moc"
