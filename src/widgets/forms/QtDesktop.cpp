#include "QtDesktop.h"

#include "runtime/Cp1251.h"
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
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QUrl>

namespace fli {

namespace {

// The window of `owner`'s control, or null.
QWidget* ownerWindow(Element* owner) {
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
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}

void qtShellOpen(std::string_view verb, std::string_view file, std::string_view, int) {
    if (asciiLower(verb) != "open") return;
    // Only addresses that a browser or mail program opens: a file name could start a
    // program, and nothing in this program asks for that.
    const QUrl url = QUrl(toQString(file).trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
                     !url.host().isEmpty();
    const bool mail = scheme == QLatin1String("mailto") && !url.path().isEmpty();
    if (!url.isValid() || !(web || mail)) return;
    QDesktopServices::openUrl(url);
}

std::string qtSaveFileName(Element* owner, const Runtime::SaveQuestion& question) {
    const QString name = toQString(question.defaultName);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    QFileDialog dialog(ownerWindow(owner), toQString(question.caption), folder,
                       toQString(question.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QFileInfo(name).suffix());
    dialog.selectFile(QDir(folder).filePath(name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

void qtCopyToClipboard(const Runtime::ClipboardItem& item) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (item.kind == Runtime::ClipboardItem::Kind::Text) {
        clipboard->setText(toQString(item.bytes));
        return;
    }
    QImage picture;
    if (picture.loadFromData(reinterpret_cast<const uchar*>(item.bytes.data()),
                             int(item.bytes.size()), "PNG"))
        clipboard->setImage(picture);
}

void qtPrintPreview(Element* owner, const Runtime::PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(toQString(job.title));
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPrintPreviewDialog dialog(&printer, ownerWindow(owner));
    dialog.setWindowTitle(toQString(job.title));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&job](QPrinter* target) {
                         PrintTarget handle(*target);
                         job.paint(handle);
                     });
    dialog.exec();
}

void installQtDesktop(Runtime& runtime) {
    runtime.setMessageBox(qtMessageBox);
    runtime.setShellOpen(qtShellOpen);
    runtime.setSaveFileName(qtSaveFileName);
    runtime.setClipboard(qtCopyToClipboard);
    runtime.setPrintPreview(qtPrintPreview);
}

} // namespace fli
