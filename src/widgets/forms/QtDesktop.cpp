/*
 * Gives Runtime its desktop services through Qt, and installQtDesktop registers them all on one
 * Runtime. Each dialog is parented to the window holding the calling element's widget, found by
 * ownerWindow, or has no parent. Runtime text arrives as Windows-1251 and passes through
 * toQString, while message-box strings and returned paths are UTF-8. Printing resolves one
 * exported function from a separately loaded library and hands it a painter callback; a failed
 * load ends in a message box instead.
 */
#include "QtDesktop.h"

#include "ProgramIdentity.h"
#include "runtime/Cp1251.h"
#include "widgets/core/PrintPreviewModule.h"
#include "widgets/core/PrintTarget.h"
#include "widgets/core/QtText.h"
#include "widgets/core/VisualElement.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLibrary>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QStandardPaths>
#include <QUrl>

namespace fli {

namespace {

// The window of `owner`'s control, or null.
QWidget* ownerWindow(Element* owner) {
    // Non-visual elements and visual ones whose control is not built yet both give null.
    if (auto* visual = dynamic_cast<VisualElement*>(owner); visual && visual->widget())
        return visual->widget()->window();
    return nullptr;
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void qtMessageBox(Element* owner, std::string_view caption, std::string_view text) {
    QWidget* parent = ownerWindow(owner);
    QMessageBox box(parent);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(fromUtf8(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(fromUtf8(text));
    box.setStandardButtons(QMessageBox::Ok);
    // With an owner only that window's chain is blocked; without one the whole application is.
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}

void qtShellOpen(const Cp1251Text& verb, const Cp1251Text& file, const Cp1251Text&, int) {
    // The verb is lowercased first, so "OPEN" passes too; parameters and the show mode are
    // ignored.
    if (asciiLower(verb.bytes()) != "open") return;
    // Only addresses that a browser or mail program opens: a file name could start a
    // program, and nothing in this program asks for that.
    const QUrl url = QUrl(toQString(file).trimmed(), QUrl::StrictMode);
    // Lowercased so that "HTTPS:" matches; the host check rejects a form such as "http:page" that
    // has none.
    const QString scheme = url.scheme().toLower();
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
                     !url.host().isEmpty();
    const bool mail = scheme == QLatin1String("mailto") && !url.path().isEmpty();
    // StrictMode makes a malformed address invalid instead of being repaired, so it is dropped
    // here.
    if (!url.isValid() || !(web || mail)) return;
    QDesktopServices::openUrl(url);
}

std::string qtSaveFileName(Element* owner, const Runtime::SaveQuestion& question) {
    const QString name = toQString(question.defaultName);
    // The folder asked for while it is there (it may have gone since it was saved to), else
    // the person's documents.
    QString folder = QString::fromStdString(question.folder);
    // If the saved folder was deleted the documents folder is used, and the home folder if that is
    // missing too.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    QFileDialog dialog(ownerWindow(owner), toQString(question.caption), folder,
                       toQString(question.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A default of "report.csv" gives "csv", so a typed "march" is saved as "march.csv"; a name
    // without a dot adds nothing.
    dialog.setDefaultSuffix(QFileInfo(name).suffix());
    dialog.selectFile(QDir(folder).filePath(name));
    // Cancelling and an empty selection both return an empty string; toStdString below gives
    // UTF-8.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

void qtCopyToClipboard(const Runtime::ClipboardItem& item) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (item.kind == Runtime::ClipboardItem::Kind::Text) {
        clipboard->setText(toQString(item.text));
        return;
    }
    QImage picture;
    // An item that does not decode as PNG leaves the clipboard unchanged.
    if (picture.loadFromData(reinterpret_cast<const uchar*>(item.png.data()), int(item.png.size()),
                             "PNG"))
        clipboard->setImage(picture);
}

QString printModulePath() {
    // A relative module name is taken against the executable's directory and cleanPath folds any
    // ".." in it; an absolute one passes through filePath unchanged.
    return QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(FLI_PRINT_MODULE)));
}

void printPreviewThrough(Runtime& runtime, const QString& module, Element* owner,
                         const Runtime::PrintJob& job) {
    QLibrary library(module);
    // The library stays loaded once resolved: a second print finds it in place.
    auto* preview = reinterpret_cast<PrintPreviewFunction*>(library.resolve(kPrintPreviewSymbol));
    // Null covers both a library that failed to load and one lacking the symbol; errorString names
    // which.
    if (!preview) {
        //: %1 is the system's reason, in English.
        const QString text =
            toQString(runtime.localText(
                          "PrintModule",
                          "Не удалось загрузить модуль печати:\n%1\n\nПереустановите программу."))
                .arg(library.errorString());
        // Goes through the runtime's installed message box, which takes UTF-8, hence the caption's
        // conversion.
        runtime.messageBoxUtf8(owner,
                               cp1251ToUtf8(runtime.localText("PrintModule", "Печать недоступна")),
                               text.toStdString());
        return;
    }
    // Each printer the module paints on is wrapped in a PrintTarget, so the job sees only a paged
    // paint device.
    preview(ownerWindow(owner), toQString(job.title), [&job](QPagedPaintDevice& printer) {
        PrintTarget target(printer);
        job.paint(target);
    });
}

void qtPrintPreview(Runtime& runtime, Element* owner, const Runtime::PrintJob& job) {
    printPreviewThrough(runtime, printModulePath(), owner, job);
}

void installQtDesktop(Runtime& runtime) {
    runtime.setMessageBox(qtMessageBox);
    runtime.setShellOpen(qtShellOpen);
    runtime.setSaveFileName(qtSaveFileName);
    runtime.setClipboard(qtCopyToClipboard);
    // The runtime is captured by reference, so it must outlive this handler; the other four
    // handlers are plain functions.
    runtime.setPrintPreview([&runtime](Element* owner, const Runtime::PrintJob& job) {
        qtPrintPreview(runtime, owner, job);
    });
}

} // namespace fli
