// The plan's PDF from a document made by hand: read back with poppler's tools.
#include "support/PdfTools.h"

#include "runtime/Cp1251.h"
#include "widgets/print/PlanPdf.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace fli::test {
namespace {

// Builds a plan of `rows` months, each row its month number, the given amount and a currency, with
// one chart point per row at (r - 1, r).
PlanDocument document(int rows, const std::string& amount = "1.450") {
    PlanDocument doc;
    doc.title = QString::fromUtf8("План");
    doc.inputLines = {QString::fromUtf8("Сумма: 1000")};
    doc.columns = {{QString::fromUtf8("Мес."), 30, ColumnAlign::Right},
                   {QString::fromUtf8("Сумма"), 80, ColumnAlign::Right},
                   {QString::fromUtf8("Валюта"), 70, ColumnAlign::Right}};
    doc.tableFont = {{"Arial"}, 10, fsBold, clBlack, 204};
    for (int r = 1; r <= rows; ++r) {
        doc.rows.push_back(
            {QString::number(r), QString::fromStdString(amount), QString::fromUtf8("Руб.")});
        doc.chart.points.push_back({double(r - 1), double(r)});
    }
    return doc;
}

// write puts the bytes into plan.pdf in the fixture's temporary directory; every call uses that
// one name, so a later PDF replaces the earlier one.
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

// A word on a page as pdftotext finds it, its box in points from the page's top left.
struct Word {
    QString text;
    QRectF box;
};

// -f and -l both name `page`, so pdftotext reads that one page and "-" sends its bbox HTML to
// standard output; each word element gives a box from xMin, yMin, xMax and yMax, and its text.
std::vector<Word> pdfWords(const QString& path, int page) {
    const QString html =
        QString::fromUtf8(runTool("pdftotext", {"-bbox", "-f", QString::number(page), "-l",
                                                QString::number(page), path, "-"}));
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> found;
    for (const auto& m : word.globalMatch(html)) {
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        found.push_back({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return found;
}

// The runs of ink down the picture's column `x` from `top` to `bottom` (pixels).
int inkRuns(const QImage& image, int x, int top, int bottom) {
    // A run starts where an inked pixel follows a blank one; only a gray below 235 counts as ink,
    // so pale pixels count as blank.
    int runs = 0;
    bool inRun = false;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
        const bool inked = qGray(image.pixel(x, y)) < 235;
        if (inked && !inRun) ++runs;
        inRun = inked;
    }
    return runs;
}

bool inkedBetween(const QImage& image, int y, int fromX, int toX) {
    // The range is clipped to the image, and true comes back at the first dark pixel.
    for (int x = std::max(fromX, 0); x <= std::min(toX, image.width() - 1); ++x)
        if (qGray(image.pixel(x, y)) < 235) return true;
    return false;
}

// Every row of every band of the page boxed, the header included, the last row too: down
// the empty third column only the rules cross, one over the header and one under each line.
void expectEveryRowBoxed(const QString& path, int page) {
    constexpr int dpi = 150;
    // Points to pixels at 72 points an inch: 10 pt is round(10 * 150 / 72) = 21 pixels.
    const auto px = [](double points) { return int(std::lround(points * dpi / 72)); };
    const QImage image = pdfPageImage(path, page, dpi);
    ASSERT_FALSE(image.isNull());
    const std::vector<Word> onPage = pdfWords(path, page);
    std::vector<Word> headers; // "Сумма", one over each band, right-aligned in its column
    std::vector<Word> months;
    for (const Word& w : onPage) {
        if (w.text == QString::fromUtf8("Сумма")) headers.push_back(w);
        // Only whole-number words count as months; an amount such as 1.450 fails toInt and is left
        // out.
        bool number = false;
        w.text.toInt(&number);
        if (number) months.push_back(w);
    }
    ASSERT_FALSE(headers.empty()) << "page " << page;
    // Sorted left to right, each header closes the band that starts at the previous header's right
    // edge.
    std::sort(headers.begin(), headers.end(),
              [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
    double bandLeft = 0;
    for (const Word& header : headers) {
        std::vector<Word> band;
        // A band's months are those left of its header and right of the previous band's header.
        for (const Word& m : months)
            if (m.box.left() >= bandLeft && m.box.right() < header.box.left()) band.push_back(m);
        bandLeft = header.box.right();
        ASSERT_GE(band.size(), 2u) << "page " << page;
        const double pitch = band[1].box.center().y() - band[0].box.center().y();
        // The third column, 70 window pixels wide, begins at the cell margin right of the
        // header's text.
        const double emptyLeft = header.box.right() + 3;
        // 70 window pixels at 0.75 points each are 52.5 points.
        const double emptyRight = emptyLeft + 70 * 0.75;
        const int x = px((emptyLeft + emptyRight) / 2);
        // One pitch above the header's centre and one below the last row's centre take in the top
        // rule and the last bottom rule.
        const int top = px(header.box.center().y() - pitch);
        const int bottom = px(band.back().box.center().y() + pitch);
        // A rule over and one under the header, plus one under each row: 5 rows give 7 runs.
        EXPECT_EQ(inkRuns(image, x, top, bottom), int(band.size()) + 2)
            << "page " << page << ", band at " << header.box.left() << " pt";
        // The outer rules beside the last row.
        const int lastRow = px(band.back().box.center().y());
        // Ink 1 to 5 points left of the last month's text is the left rule.
        EXPECT_TRUE(inkedBetween(image, lastRow, px(band.back().box.left() - 5),
                                 px(band.back().box.left() - 1)))
            << "page " << page << ": no left rule beside the last row";
        EXPECT_TRUE(inkedBetween(image, lastRow, px(emptyRight - 2), px(emptyRight + 2)))
            << "page " << page << ": no right rule beside the last row";
    }
}

TEST_F(PlanPdfTest, EveryRowIsBoxedOnAOnePagePlanAndOnTheLastPageOfALongOne) {
    // 5 rows fit one page and 700 need more; the last page is checked either way, holding all the
    // rows or only the final ones.
    for (const int rows : {5, 700}) {
        PlanDocument doc = document(rows);
        // No chart, and the third column emptied, so only the rules cross the column the ink runs
        // are read down.
        doc.chart.points.clear();
        doc.columns[2].caption.clear();
        for (auto& row : doc.rows)
            row[2].clear();
        const auto bytes = planPdf(doc);
        ASSERT_TRUE(bytes);
        const QString path = write(*bytes);
        const int pages = int(pdfPages(path).size());
        if (rows == 5) {
            EXPECT_EQ(pages, 1);
        } else {
            EXPECT_GT(pages, 1);
        }
        expectEveryRowBoxed(path, pages);
    }
}

TEST_F(PlanPdfTest, ACellWiderThanThePageShrinksTheTableAndIsNeverCut) {
    const std::string wide(120, '7');
    const auto bytes = planPdf(document(2, wide));
    ASSERT_TRUE(bytes);
    const auto pages = pdfPages(write(*bytes));
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> lines;
    for (const std::string& line : pages[0])
        lines.push_back(words(line));
    // The whole 120-digit amount must come back on the first row's line, between its month and its
    // currency.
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
        // The object ID prints as two numbers, so counting from the end emb is token size - 5.
        ASSERT_GE(columns.size(), 7) << font.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], "yes") << font.toStdString();
    }
}

TEST_F(PlanPdfTest, ProgressHearsOfEveryPageAndStopsTheWork) {
    std::vector<int> heard;
    int total = 0;
    // The callback gets the pages done and the page count; returning true lets the work go on.
    const auto bytes = planPdf(document(600), [&](int done, int pages) {
        heard.push_back(done);
        total = pages;
        return true;
    });
    ASSERT_TRUE(bytes);
    ASSERT_GE(total, 3);
    // Each page must be reported once, in order, from 1 to the total.
    std::vector<int> expected(std::size_t(total), 0);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(pdfPages(write(*bytes)).size(), std::size_t(total));

    heard.clear();
    // Returning false at page 2 ends the work: planPdf gives no bytes and reports no third page.
    EXPECT_FALSE(planPdf(document(600), [&](int done, int) {
        heard.push_back(done);
        return done < 2;
    }));
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace fli::test
