// The real print preview, driven offscreen: it shows every page the job draws.
#include "FormsFixture.h"

#include "runtime/Cp1251.h"
#include "widgets/core/PrintTarget.h"
#include "widgets/forms/QtDesktop.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>

namespace fli::test {
namespace {

TEST_F(FormsTest, PrintPreviewShowsTheJobsPagesOwnedByTheWindow) {
    auto main = makeMain();
    main->run();
    int painted = 0;
    const Runtime::PrintJob job{utf8ToCp1251("ФЛИ-2011: план вклада"), [&](PrintTarget& target) {
                                    QPainter painter(&target.printer());
                                    for (int page = 1; page <= 3; ++page) {
                                        if (page > 1) target.printer().newPage();
                                        painter.drawText(100, 100, QString::number(page));
                                    }
                                    ++painted;
                                }};
    bool seen = false;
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
        EXPECT_TRUE(QTest::qWaitFor([&] { return preview->pageCount() == 3; }, 5000));
        QPrinter* printer = dialog->printer();
        EXPECT_EQ(printer->docName(), QString::fromUtf8("ФЛИ-2011: план вклада"));
        if (printer->outputFormat() == QPrinter::PdfFormat) {
            // No printer on this machine: the PDF's A4 with 15 mm margins.
            const QPageLayout layout = printer->pageLayout();
            EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
            EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
        }
        dialog->reject();
    });
    qtPrintPreview(main.get(), job);
    EXPECT_TRUE(seen);
    EXPECT_GE(painted, 1);
}

} // namespace
} // namespace fli::test
