// Printing the plan and saving it as a PDF, as a person does: from the table's menu and
// by Ctrl+P and Ctrl+Shift+S. The print preview and the save dialog are captured; the
// PDF files are really written and read back with poppler's tools.
#include "ExportTools.h"
#include "SchemeFixture.h"
#include "support/PdfTools.h"
#include "support/SaveDialog.h"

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
    SaveDialog saveDialog{runtime};
    std::vector<Runtime::PrintJob> previews;
    std::vector<Element*> previewedBy;
    QTemporaryDir folder;

    PrintTest() {
        runtime.setPrintPreview([this](Element* owner, const Runtime::PrintJob& job) {
            previews.push_back(job);
            previewedBy.push_back(owner);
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
        saveDialog.answer = folder.filePath(QString::fromUtf8(name));
        sumEdit()->setFocus();
        QTest::keyClick(sumEdit(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(boxes.empty());
        return QFile::exists(saveDialog.answer) ? pdfPages(saveDialog.answer)
                                                : std::vector<std::vector<std::string>>{};
    }
    // The table's rows and header as their words read on paper.
    std::vector<std::string> tableLines() const {
        std::vector<std::string> lines;
        for (const std::string& row : rows())
            lines.push_back(words(QString::fromStdString(row).replace(';', ' ').toStdString()));
        return lines;
    }
    // The rows of `page` as words, in the order they are read: down each band of the table,
    // then down the next band to its right. Every band has its header; the rows end in the
    // currency label. Empty when the page holds no table.
    static std::vector<std::string> tableRows(const std::vector<std::string>& page) {
        const std::string header = "Мес. Сумма Валюта";
        std::size_t at = 0;
        while (at < page.size() && words(page[at]).rfind(header, 0) != 0)
            ++at;
        if (at == page.size()) return {};
        const QStringList heads = QString::fromStdString(words(page[at])).split(' ');
        const std::size_t bands = std::size_t(heads.count(QString::fromUtf8("Валюта")));
        EXPECT_EQ(std::size_t(heads.size()), 3 * bands) << page[at];
        std::vector<std::vector<std::string>> inBand(bands);
        // Each line holds one row of each band that reaches down to it; the foot comes last.
        for (std::size_t i = at + 1; i + 1 < page.size(); ++i) {
            std::size_t band = 0;
            std::string row;
            for (const QString& word : QString::fromStdString(words(page[i])).split(' ')) {
                if (!row.empty()) row += ' ';
                row += word.toStdString();
                if (word != QString::fromUtf8("Руб.")) continue;
                EXPECT_LT(band, bands) << page[i];
                if (band < bands) inBand[band++].push_back(row);
                row.clear();
            }
            EXPECT_TRUE(row.empty()) << "a row without its currency: " << page[i];
        }
        std::vector<std::string> out;
        for (const auto& band : inBand)
            out.insert(out.end(), band.begin(), band.end());
        return out;
    }
    // The lines of `page` from `first` up to the table's header.
    static std::vector<std::string> linesBeforeTable(const std::vector<std::string>& page,
                                                     std::size_t first) {
        std::vector<std::string> out;
        for (std::size_t i = first; i < page.size(); ++i) {
            const std::string line = words(page[i]);
            if (line.rfind("Мес. Сумма Валюта", 0) == 0) break;
            out.push_back(line);
        }
        return out;
    }
    // Every row of every page in reading order, with a header on every page and the foot
    // "Стр. N из M" under each.
    static std::vector<std::string> allRows(const std::vector<std::vector<std::string>>& pages) {
        std::vector<std::string> out;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::vector<std::string> part = tableRows(pages[p]);
            EXPECT_FALSE(part.empty()) << "no table on page " << p + 1;
            out.insert(out.end(), part.begin(), part.end());
            EXPECT_EQ(pages[p].back(),
                      "Стр. " + std::to_string(p + 1) + " из " + std::to_string(pages.size()));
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

TEST_F(PrintTest, TheWorkedExampleReadsBackWithItsInputsSummaryChartAndRowsOnOnePage) {
    plan("1000", "45%", "12");
    const auto pages = savedPages();
    ASSERT_EQ(saveDialog.questions.size(), 1u);
    EXPECT_EQ(cp1251ToUtf8(saveDialog.questions[0].caption), "Сохранить в PDF");
    EXPECT_EQ(cp1251ToUtf8(saveDialog.questions[0].defaultName), "ФЛИ-2011 - план вклада.pdf");
    EXPECT_EQ(cp1251ToUtf8(saveDialog.questions[0].filter), "PDF (*.pdf)");
    EXPECT_EQ(saveDialog.askedBy[0], &table());

    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string>& page = pages[0];
    ASSERT_GE(page.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(page.begin(), page.begin() + 8),
              (std::vector<std::string>{
                  "ФЛИ-2011: план вклада", "Сумма: 1.000",
                  "Процент: 45% в месяц (эффективная ставка 8.538,1 % годовых)", "Срок (мес): 12",
                  "Валюта: Руб.", "Вклад: 1.000 Руб.", "Итог через 12 мес.: 86.381 Руб.",
                  "Доход: 85.381 Руб., рост в 86,4 раза"}));
    // The chart: its axis titles, amounts at round steps grouped as in the table, every
    // month a whole number from 1.
    EXPECT_EQ(linesBeforeTable(page, 8),
              (std::vector<std::string>{"Сумма, Руб.", "100.000", "80.000", "60.000", "40.000",
                                        "20.000", "0", "1 2 3 4 5 6 7 8 9 10 11 12", "Месяц"}));
    const std::vector<std::string> expected = {
        "1 1.450 Руб.",  "2 2.102 Руб.",   "3 3.049 Руб.",   "4 4.421 Руб.",
        "5 6.410 Руб.",  "6 9.294 Руб.",   "7 13.476 Руб.",  "8 19.541 Руб.",
        "9 28.334 Руб.", "10 41.085 Руб.", "11 59.573 Руб.", "12 86.381 Руб."};
    EXPECT_EQ(tableRows(page), expected);
    EXPECT_EQ(tableLines(), expected); // as the window shows it
    EXPECT_EQ(page.back(), "Стр. 1 из 1");
}

TEST_F(PrintTest, AnEmptiedSumBoxPrintsThePlanItsRowsCameFrom) {
    plan("1000", "45%", "12");
    // The box shows 0 now, and the table keeps the plan of 1000: so does the page.
    erase(sumEdit());
    ASSERT_EQ(sumEdit()->text(), "0");
    ASSERT_EQ(rows().size(), 12u);
    const auto pages = savedPages();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_GE(pages[0].size(), 8u);
    EXPECT_EQ(pages[0][1], "Сумма: 1.000");
    EXPECT_EQ(pages[0][5], "Вклад: 1.000 Руб.");
    EXPECT_EQ(pages[0][6], "Итог через 12 мес.: 86.381 Руб.");
    EXPECT_EQ(tableRows(pages[0]), tableLines());
}

TEST_F(PrintTest, ATwoYearPlanIsOnePageWithQuarterMonthsOnTheChart) {
    plan("1000", "45%", "24");
    const auto pages = savedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(tableRows(pages[0]), tableLines());
    ASSERT_EQ(tableLines().size(), 24u);
    const std::vector<std::string> chart = linesBeforeTable(pages[0], 8);
    EXPECT_EQ(std::count(chart.begin(), chart.end(), "1 3 6 9 12 15 18 21 24"), 1)
        << ::testing::PrintToString(chart);
    for (const char* amount : {"0", "2.000.000", "4.000.000", "6.000.000", "8.000.000"})
        EXPECT_EQ(std::count(chart.begin(), chart.end(), amount), 1) << amount;
}

TEST_F(PrintTest, WithoutACurrencyTheInputsSummaryAndChartSaySo) {
    retype(sumEdit(), "1000");
    const auto pages = savedPages();
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> head = linesBeforeTable(pages[0], 0);
    ASSERT_GE(head.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(head.begin() + 4, head.begin() + 9),
              (std::vector<std::string>{"Валюта: не выбрана", "Вклад: 1.000",
                                        "Итог через 12 мес.: 86.381",
                                        "Доход: 85.381, рост в 86,4 раза", "Сумма"}));
    EXPECT_EQ(words(pages[0].back()), "Стр. 1 из 1");
}

TEST_F(PrintTest, ALongPlanRepeatsTheHeaderOnEveryPageAndKeepsEveryRowOnce) {
    // Nothing grows from 0, so the plan runs its whole term: on A4, 400 rows take page 1
    // under the chart and the bands of three more pages, the last part full.
    plan("0", "20%", "400");
    const auto pages = savedPages();
    EXPECT_GE(pages.size(), 3u);
    EXPECT_EQ(allRows(pages), tableLines());
}

TEST_F(PrintTest, TheLongestPlanTakesAThirdOfThePagesItUsedToWithEveryMonthOnce) {
    // A single column of rows took 2 170 pages for 100 000 months.
    plan("0", "20%", "100000");
    const auto pages = savedPages();
    EXPECT_LT(pages.size(), 724u);
    const QString info = QString::fromUtf8(runTool("pdfinfo", {saveDialog.answer}));
    EXPECT_TRUE(
        info.contains(QRegularExpression("Pages:\\s+" + QString::number(pages.size()) + "\n")))
        << info.toStdString();
    EXPECT_EQ(allRows(pages), tableLines());
}

TEST_F(PrintTest, AStoppedPlanSaysWhereItStoppedAndPrintsNoFinalAmount) {
    plan("1000000", "75%", "24");
    ASSERT_EQ(rows().size(), 14u);
    ASSERT_EQ(rows().back(), "14;> 2.147.483.647;Руб.");
    const auto pages = savedPages();
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> head = linesBeforeTable(pages[0], 0);
    ASSERT_GE(head.size(), 8u);
    EXPECT_EQ(
        std::vector<std::string>(head.begin() + 5, head.begin() + 8),
        (std::vector<std::string>{"Вклад: 1.000.000 Руб.",
                                  "На 14-м мес. сумма превысила 2.147.483.647: план остановлен",
                                  "Доход за 13 мес.: 1.442.758.762 Руб., рост в 1.443,8 раза"}));
    for (const std::string& line : head)
        EXPECT_EQ(line.find("Итог"), std::string::npos) << line;
    const std::vector<std::string> part = tableRows(pages[0]);
    EXPECT_EQ(part, tableLines());
    ASSERT_FALSE(part.empty());
    EXPECT_EQ(part.back(), "14 > 2.147.483.647 Руб.");
}

TEST_F(PrintTest, TheChartsGreenLineIsOnPageOneUnderTheInputs) {
    plan("1000", "45%", "12");
    savedPages();
    const QImage image = pdfPageImage(saveDialog.answer, 1, 50);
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
    // and the summary take its top, the table follows under the chart).
    EXPECT_GT(green.width(), image.width() / 2);
    EXPECT_GT(green.height(), image.height() / 8);
    EXPECT_GT(green.top(), image.height() / 5);
    EXPECT_LT(green.bottom(), image.height() * 3 / 5);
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
    saveDialog.answer = folder.filePath("long.pdf");
    QTest::keyClick(sumEdit(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(saveDialog.questions.size(), 1u);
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
    EXPECT_TRUE(saveDialog.questions.empty());

    // Ctrl+P from the sum box opens the preview of the plan.
    type(sumEdit(), "1000");
    QTest::keyClick(sumEdit(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(previews.size(), 1u);
    // The job's name is the name the print dialog offers for a file.
    EXPECT_EQ(cp1251ToUtf8(previews[0].title), "ФЛИ-2011 - план вклада");
    EXPECT_EQ(previewedBy.back(), &table());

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
    EXPECT_TRUE(saveDialog.questions.empty());

    // A click on "Сохранить в PDF…" asks for the file; cancelled, nothing is written.
    rightClick(view()->viewport(), QPoint(5, 5));
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QAction* save = table().pdfAction();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(save).center());
    ASSERT_EQ(saveDialog.questions.size(), 1u);
    EXPECT_EQ(cp1251ToUtf8(saveDialog.questions[0].defaultName), "ФЛИ-2011 - план вклада.pdf");
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(previews.size(), 2u);

    // A term of 0 empties the table: greyed and inert again.
    retype(termEdit(), "0");
    ASSERT_EQ(table().rowCount(), 0);
    EXPECT_FALSE(table().printAction()->isEnabled());
    EXPECT_FALSE(table().pdfAction()->isEnabled());
    QTest::keyClick(sumEdit(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(sumEdit(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(previews.size(), 2u);
    EXPECT_EQ(saveDialog.questions.size(), 1u);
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
    const auto pages = pdfPages(path);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0][0], "ФЛИ-2011: план вклада");
    EXPECT_EQ(allRows(pages), tableLines());
}

} // namespace
} // namespace fli::test
