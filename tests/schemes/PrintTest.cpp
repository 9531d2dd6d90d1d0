// Printing the plan and saving it as a PDF, as a person does: from the table's menu and
// by Ctrl+P and Ctrl+Shift+S. The print preview and the save dialog are captured; the
// PDF files are really written and read back with poppler's tools.
#include "ExportTools.h"
#include "SchemeFixture.h"
#include "support/PdfTools.h"

#include "widgets/core/PrintTarget.h"
#include "widgets/print/THIPlanPrint.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace fli::test {
namespace {

class PrintTest : public SchemeTest {
protected:
    std::vector<Runtime::SaveQuestion> questions;
    std::vector<Runtime::PrintJob> previews;
    std::vector<Element*> owners; // of the save dialogs and the previews
    QString answer;               // the path the save dialog gives; empty: cancelled
    QTemporaryDir folder;

    PrintTest() {
        runtime.setSaveFileName([this](Element* owner, const Runtime::SaveQuestion& q) {
            questions.push_back(q);
            owners.push_back(owner);
            return answer.toStdString();
        });
        runtime.setPrintPreview([this](Element* owner, const Runtime::PrintJob& job) {
            previews.push_back(job);
            owners.push_back(owner);
        });
    }

    ThiStringTableMT& table() { return scheme->table(); }
    QTableView* view() { return table().view(); }

    // The plan of `sum` at `percent` for `term` months, in roubles.
    void plan(const char* sum, const char* percent, const char* term) {
        retype(sumEdit(), sum);
        pickPercentage(percent);
        retype(termEdit(), term);
        clickCurrency(0);
    }
    // Ctrl+Shift+S with the focus in the sum box; the PDF's pages as pdftotext reads them.
    std::vector<std::vector<std::string>> savedPages(const char* name = "вклад.pdf") {
        answer = folder.filePath(QString::fromUtf8(name));
        sumEdit()->setFocus();
        QTest::keyClick(sumEdit(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(boxes.empty());
        return QFile::exists(answer) ? pdfPages(answer) : std::vector<std::vector<std::string>>{};
    }
    // The table's rows and header as their words read on paper.
    std::vector<std::string> tableLines() const {
        std::vector<std::string> lines;
        for (const std::string& row : rows())
            lines.push_back(words(QString::fromStdString(row).replace(';', ' ').toStdString()));
        return lines;
    }
    // The lines of `page` from its table's header to the line before the foot, as words.
    static std::vector<std::string> tablePart(const std::vector<std::string>& page) {
        std::vector<std::string> out;
        bool inTable = false;
        for (std::size_t i = 0; i + 1 < page.size(); ++i) {
            const std::string line = words(page[i]);
            if (line == "Мес. Сумма Валюта") inTable = true;
            if (inTable) out.push_back(line);
        }
        return out;
    }

    // "text|shortcut|enabled" of the printing items: the two before the separator and the
    // help item that end the menu.
    static std::vector<std::string> printItems(QMenu* menu) {
        const std::vector<std::string> all = menuItems(menu);
        const auto end = all.end() - std::min<std::ptrdiff_t>(2, std::ssize(all));
        return {end - std::min<std::ptrdiff_t>(2, end - all.begin()), end};
    }
};

TEST_F(PrintTest, TheWorkedExampleReadsBackAsTheTableShowsIt) {
    plan("1000", "45%", "12");
    const auto pages = savedPages();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(cp1251ToUtf8(questions[0].caption), "Сохранить в PDF");
    EXPECT_EQ(cp1251ToUtf8(questions[0].defaultName), "вклад.pdf");
    EXPECT_EQ(questions[0].filter, "PDF (*.pdf)");
    EXPECT_EQ(owners[0], &table());

    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string>& page = pages[0];
    ASSERT_GE(page.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(page.begin(), page.begin() + 5),
              (std::vector<std::string>{"ФЛИ-2011: план вклада", "Сумма: 1000", "Процент: 45%",
                                        "Срок (мес): 12", "Валюта: Руб."}));
    std::vector<std::string> expected = {
        "Мес. Сумма Валюта", "1 1.450 Руб.",   "2 2.102 Руб.",  "3 3.049 Руб.",  "4 4.421 Руб.",
        "5 6.410 Руб.",      "6 9.294 Руб.",   "7 13.476 Руб.", "8 19.541 Руб.", "9 28.334 Руб.",
        "10 41.085 Руб.",    "11 59.573 Руб.", "12 86.381 Руб."};
    EXPECT_EQ(tablePart(page), expected);
    expected.erase(expected.begin());
    EXPECT_EQ(tableLines(), expected); // as the window shows it
    EXPECT_EQ(page.back(), "Стр. 1 из 1");
}

TEST_F(PrintTest, WithoutACurrencyTheInputsSaySo) {
    retype(sumEdit(), "1000");
    const auto pages = savedPages();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_GE(pages[0].size(), 5u);
    EXPECT_EQ(pages[0][4], "Валюта: не выбрана");
    EXPECT_EQ(words(pages[0].back()), "Стр. 1 из 1");
}

TEST_F(PrintTest, ALongPlanRepeatsTheHeaderOnEveryPageAndKeepsEveryRowOnce) {
    // Nothing grows from 0, so the plan runs its whole term: on A4, 100 rows take page 1
    // under the chart, a full page 2 and part of page 3.
    plan("0", "20%", "100");
    const auto pages = savedPages();
    ASSERT_EQ(pages.size(), 3u);
    std::vector<std::string> rowsOnPaper;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<std::string> part = tablePart(pages[p]);
        ASSERT_FALSE(part.empty()) << "no header on page " << p + 1;
        EXPECT_GT(part.size(), 1u) << "no row on page " << p + 1;
        rowsOnPaper.insert(rowsOnPaper.end(), part.begin() + 1, part.end());
        EXPECT_EQ(pages[p].back(), "Стр. " + std::to_string(p + 1) + " из 3");
    }
    EXPECT_EQ(rowsOnPaper, tableLines());
}

TEST_F(PrintTest, TheStopRowAppearsAsTheTableShowsIt) {
    plan("1000000", "75%", "24");
    ASSERT_EQ(rows().back(), "14;> 2.147.483.647;Руб.");
    const auto pages = savedPages();
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> part = tablePart(pages[0]);
    ASSERT_EQ(part.size(), 15u);
    EXPECT_EQ(std::vector<std::string>(part.begin() + 1, part.end()), tableLines());
    EXPECT_EQ(part.back(), "14 > 2.147.483.647 Руб.");
}

TEST_F(PrintTest, TheChartsGreenLineIsOnPageOneUnderTheInputs) {
    plan("1000", "45%", "12");
    savedPages();
    const QImage image = pdfPageImage(answer, 1, 50);
    ASSERT_FALSE(image.isNull());
    // The bounds of the line's green (the chart's 0,128,0, smoothed by the rasteriser).
    QRect green;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > 90 && c.red() < 90 && c.blue() < 90) green |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(green.isEmpty());
    // A rising line across the chart's width, in the upper part of an A4 page (the inputs
    // take its top, the table follows under the chart).
    EXPECT_GT(green.width(), image.width() / 2);
    EXPECT_GT(green.height(), image.height() / 8);
    EXPECT_GT(green.top(), image.height() / 10);
    EXPECT_LT(green.bottom(), image.height() / 2);
}

TEST_F(PrintTest, AFailedSaveLeavesTheOldFileByteForByte) {
    plan("1000", "45%", "12");
    answer = folder.filePath("plan.pdf");
    const QByteArray old("%PDF-1.4 an older plan");
    writeFile(answer, old);
    {
        // The system refuses files longer than 64 bytes for a moment, as on a full disk.
        const FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        QTest::keyClick(sumEdit(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }

    EXPECT_EQ(readFile(answer), old);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Файл не сохранён");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"plan.pdf"});
}

TEST_F(PrintTest, CancellingTheProgressLeavesNoFile) {
    plan("0", "20%", "3000");
    scheme->planPrint().progressDelayMs = 0; // the dialog shows at once
    // Presses the progress dialog's cancel button as soon as it is on the screen.
    bool pressed = false;
    std::function<void()> press = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) {
                QPushButton* cancel = d->findChild<QPushButton*>();
                ASSERT_NE(cancel, nullptr);
                EXPECT_EQ(cancel->text(), "Отмена");
                QTest::mouseClick(cancel, Qt::LeftButton);
                pressed = true;
                return;
            }
        QTimer::singleShot(0, press);
    };
    QTimer::singleShot(0, press);
    answer = folder.filePath("long.pdf");
    QTest::keyClick(sumEdit(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PrintTest, MenuItemsAndShortcutsByMouseAndKeyboardGreyedWithoutRows) {
    // No rows yet: both items greyed, their shortcuts do nothing.
    rightClick(view()->viewport(), QPoint(5, 5));
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(printItems(menu), (std::vector<std::string>{"Печать…|Ctrl+P|greyed",
                                                          "Сохранить в PDF…|Ctrl+Shift+S|greyed"}));
    menu->close();
    QTest::keyClick(sumEdit(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(sumEdit(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(previews.empty());
    EXPECT_TRUE(questions.empty());

    // Ctrl+P from the sum box opens the preview of the plan.
    type(sumEdit(), "1000");
    QTest::keyClick(sumEdit(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(cp1251ToUtf8(previews[0].title), "ФЛИ-2011: план вклада");
    EXPECT_EQ(owners.back(), &table());

    // The Menu key in the table, Up past the help item to "Печать…", Enter: the preview
    // again.
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Menu);
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(printItems(menu),
              (std::vector<std::string>{"Печать…|Ctrl+P|on", "Сохранить в PDF…|Ctrl+Shift+S|on"}));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(previews.size(), 2u);
    EXPECT_TRUE(questions.empty());

    // A click on "Сохранить в PDF…" asks for the file; cancelled, nothing is written.
    rightClick(view()->viewport(), QPoint(5, 5));
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QAction* save = scheme->planPrint().pdfAction();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(save).center());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(cp1251ToUtf8(questions[0].defaultName), "вклад.pdf");
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(previews.size(), 2u);

    // A term of 0 empties the table: greyed and inert again.
    retype(termEdit(), "0");
    ASSERT_EQ(table().rowCount(), 0);
    EXPECT_FALSE(scheme->planPrint().printAction()->isEnabled());
    EXPECT_FALSE(scheme->planPrint().pdfAction()->isEnabled());
    QTest::keyClick(sumEdit(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(sumEdit(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(previews.size(), 2u);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PrintTest, ThePreviewDrawsTheSameDocumentOnThePrintersPages) {
    plan("1000", "45%", "12");
    QTest::keyClick(sumEdit(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(previews.size(), 1u);
    // The person picked US Letter, landscape, 10 mm margins, and printed to a file.
    const QString path = folder.filePath("printed.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        PrintTarget target(printer);
        previews[0].paint(target);
    }
    const QString info = QString::fromUtf8(runTool("pdfinfo", {path}));
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+792 x 612 pts")))
        << info.toStdString();
    // A landscape page holds fewer rows under the chart: the plan goes on to page 2.
    const auto pages = pdfPages(path);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0][0], "ФЛИ-2011: план вклада");
    std::vector<std::string> rowsOnPaper;
    for (const auto& page : pages) {
        const auto part = tablePart(page);
        if (!part.empty()) rowsOnPaper.insert(rowsOnPaper.end(), part.begin() + 1, part.end());
        EXPECT_EQ(page.back(), "Стр. " + std::to_string(&page - &pages[0] + 1) + " из " +
                                   std::to_string(pages.size()));
    }
    EXPECT_EQ(rowsOnPaper, tableLines());
}

} // namespace
} // namespace fli::test
