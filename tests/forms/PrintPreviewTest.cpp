// The real print preview, driven offscreen: it shows every page the job draws. It comes
// from the print module, which the program loads on the first print.
#include "FormsFixture.h"

#include "runtime/Cp1251.h"
#include "support/MessageBoxCapture.h"
#include "widgets/core/PrintTarget.h"
#include "widgets/forms/QtDesktop.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

namespace fli::test {
namespace {

TEST_F(FormsTest, PrintPreviewShowsTheJobsPagesOwnedByTheWindow) {
    auto main = makeMain();
    main->run();
    int painted = 0;
    // Draws three pages with a new page between them and counts how often the drawing function is
    // called.
    const Runtime::PrintJob job{utf8ToCp1251("ФЛИ-2011: план вклада"), [&](PrintTarget& target) {
                                    QPainter painter(&target.printer());
                                    for (int page = 1; page <= 3; ++page) {
                                        if (page > 1) target.printer().newPage();
                                        painter.drawText(100, 100, QString::number(page));
                                    }
                                    ++painted;
                                }};
    bool seen = false;
    // Queued before the blocking preview call, so it runs inside the dialog's loop.
    QTimer::singleShot(0, [&] {
        QPrintPreviewDialog* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible())
                        dialog = d;
                return dialog != nullptr;
            },
            5000));
        seen = true;
        EXPECT_EQ(dialog->parentWidget(), main->widget());
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("ФЛИ-2011: план вклада"));
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        // The page count is polled until it reaches 3 or 5000 ms pass.
        EXPECT_TRUE(QTest::qWaitFor([&] { return preview->pageCount() == 3; }, 5000));
        QPrinter* printer = dialog->printer();
        EXPECT_EQ(printer->docName(), QString::fromUtf8("ФЛИ-2011: план вклада"));
        // The page layout is checked only when the output is PDF.
        if (printer->outputFormat() == QPrinter::PdfFormat) {
            // No printer on this machine: the PDF's A4 with 15 mm margins.
            const QPageLayout layout = printer->pageLayout();
            EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
            EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
        }
        // Rejecting the dialog lets qtPrintPreview return.
        dialog->reject();
    });
    qtPrintPreview(runtime, main.get(), job);
    EXPECT_TRUE(seen);
    // At least once, not exactly once: the preview may draw the job more than once.
    EXPECT_GE(painted, 1);
}

// Where the module is missing or is not one, the person is told that printing is not
// available and why; nothing is drawn and nothing waits for a dialog.
TEST_F(FormsTest, AMissingOrBrokenPrintModuleIsSaidAndPrintsNothing) {
    // The real module's path is absolute and points at an existing file.
    EXPECT_TRUE(QFileInfo(printModulePath()).isFile()) << printModulePath().toStdString();
    EXPECT_TRUE(QDir::isAbsolutePath(printModulePath()));
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // A file with the module's name whose contents are plain text, not a library.
    const QString notAModule = scratch.filePath(QStringLiteral("libfli2011-print.so"));
    {
        QFile file(notAModule);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a library");
    }
    auto main = makeMain();
    // One module path that does not exist and one that is not a library.
    for (const QString& module : {scratch.filePath(QStringLiteral("missing.so")), notAModule}) {
        SCOPED_TRACE(module.toStdString());
        std::vector<CapturedBox> boxes;
        // Captures the boxes instead of the fixture's box that fails the test.
        captureMessageBoxes(runtime, boxes);
        bool painted = false;
        // The module path is given explicitly instead of the program's own.
        printPreviewThrough(runtime, module, main.get(),
                            {{"plan"}, [&](PrintTarget&) { painted = true; }});
        EXPECT_FALSE(painted);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].owner, main.get());
        EXPECT_EQ(boxes[0].caption, "Печать недоступна");
        // The text says the module could not be loaded and names the path that was tried.
        EXPECT_NE(boxes[0].text.find("Не удалось загрузить модуль печати"), std::string::npos);
        EXPECT_NE(boxes[0].text.find(module.toStdString()), std::string::npos) << boxes[0].text;
    }
}

} // namespace
} // namespace fli::test
