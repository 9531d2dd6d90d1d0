// The plan's PDF from a document made by hand: read back with poppler's tools.
#include "support/PdfTools.h"

#include "runtime/Cp1251.h"
#include "widgets/print/PlanPdf.h"

#include <QFile>
#include <QTemporaryDir>

namespace fli::test {
namespace {

PlanDocument document(int rows, const std::string& amount = "1.450") {
    PlanDocument doc;
    doc.title = utf8ToCp1251("План");
    doc.inputLines = {utf8ToCp1251("Сумма: 1000")};
    doc.columns = {{utf8ToCp1251("Мес."), 30, ColumnAlign::Right},
                   {utf8ToCp1251("Сумма"), 80, ColumnAlign::Right},
                   {utf8ToCp1251("Валюта"), 70, ColumnAlign::Right}};
    doc.tableFont = {"Arial", 10, fsBold, clBlack, 204};
    for (int r = 1; r <= rows; ++r) {
        doc.rows.push_back({std::to_string(r), amount, utf8ToCp1251("Руб.")});
        doc.chart.points.push_back({double(r - 1), double(r)});
    }
    return doc;
}

class PlanPdfTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString write(const QByteArray& bytes) {
        const QString path = dir.filePath("plan.pdf");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

TEST_F(PlanPdfTest, ACellWiderThanThePageShrinksTheTableAndIsNeverCut) {
    const std::string wide(120, '7');
    const auto bytes = planPdf(document(2, wide));
    ASSERT_TRUE(bytes);
    const auto pages = pdfPages(write(*bytes));
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> lines;
    for (const std::string& line : pages[0])
        lines.push_back(words(line));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1 " + wide + " Руб."), lines.end())
        << ::testing::PrintToString(lines);
}

TEST_F(PlanPdfTest, EveryFontIsEmbedded) {
    const auto bytes = planPdf(document(3));
    ASSERT_TRUE(bytes);
    const QStringList fonts = pdfFonts(write(*bytes));
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        // name type encoding emb sub uni object ID: "emb" is the fourth column from the right.
        const QStringList columns = font.split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 7) << font.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], "yes") << font.toStdString();
    }
}

TEST_F(PlanPdfTest, ProgressHearsOfEveryPageAndStopsTheWork) {
    std::vector<int> heard;
    int total = 0;
    const auto bytes = planPdf(document(600), [&](int done, int pages) {
        heard.push_back(done);
        total = pages;
        return true;
    });
    ASSERT_TRUE(bytes);
    ASSERT_GE(total, 3);
    std::vector<int> expected(std::size_t(total), 0);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(pdfPages(write(*bytes)).size(), std::size_t(total));

    heard.clear();
    EXPECT_FALSE(planPdf(document(600), [&](int done, int) {
        heard.push_back(done);
        return done < 2;
    }));
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace fli::test
