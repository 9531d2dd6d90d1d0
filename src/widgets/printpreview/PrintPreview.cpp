// The module of the print preview: Qt's preview dialog, for the desktop's default printer.
#include "widgets/core/PrintPreviewModule.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <type_traits>

extern "C" __attribute__((visibility("default"))) void
fliPrintPreview(QWidget* owner, const QString& title,
                const std::function<void(QPagedPaintDevice&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    // Without a printer the preview is of a PDF: A4 with 15 mm margins.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setWindowTitle(title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
}

static_assert(std::is_same_v<decltype(fliPrintPreview), fli::PrintPreviewFunction>);
