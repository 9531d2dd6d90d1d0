#include "widgets/controls/ThiStringTableMT.h"
#include "ControlsFixture.h"
#include "widgets/controls/ReportHeader.h"
#include "widgets/controls/StringTableModel.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <memory>

namespace fli::test {
namespace {

// The program's column setting.
const Cp1251Text kColumns = cp("Мес. =30\r\nСумма\r\nВалюта =70");

class TableTest : public ControlsTest {
protected:
    // The result table as the main window sets it.
    std::unique_ptr<ThiStringTableMT> resultTable() {
        auto t = std::make_unique<ThiStringTableMT>(runtime);
        t->left = 152, t->top = 0, t->width = 195, t->height = 370;
        t->align = Dock::Right;
        t->font = TFontRec{{"Arial"}, 10, fsBold, clBlack, 204};
        t->columns = kColumns;
        t->textColor = clWhite;
        t->textBackground = clBlack;
        t->background = clBlack;
        t->gridLines = true;
        t->fullRowSelect = true;
        t->headerButtons = false;
        t->accessibleName = cp("Таблица");
        t->init(&host);
        return t;
    }

    static std::vector<std::string> row(const ThiStringTableMT& t, int r) {
        return {t.cell(r, 0), t.cell(r, 1), t.cell(r, 2)};
    }
};

TEST_F(TableTest, RowTextsSplitAtTheSeparator) {
    struct Case {
        const char* name;
        TData value;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"three cells", TData::string(cp("1;1.450;Руб.")), {"1", "1.450", cpBytes("Руб.")}},
        {"empty middle cell", TData::string("a;;c"), {"a", "", "c"}},
        {"a fourth piece is dropped", TData::string("1;2;3;4"), {"1", "2", "3"}},
        {"a trailing separator adds an empty cell", TData::string("x;"), {"x", "", ""}},
        {"the empty text adds an empty row", TData::string(""), {"", "", ""}},
        {"an Integer is its digits", TData::integer(5), {"5", "", ""}},
        {"two pieces leave the third empty", TData::string("7;abc"), {"7", "abc", ""}},
        {"a Real in its text form", TData::real(2.5), {"2.5", "", ""}},
        {"an empty value adds an empty row", TData(), {"", "", ""}},
        {"only separators", TData::string(";;;;"), {"", "", ""}},
    };
    auto table = resultTable();
    int expectedRows = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TData v = c.value;
        sendTo(*table, ThiStringTableMT::EventInput::doAdd, v);
        ASSERT_EQ(table->rowCount(), ++expectedRows);
        EXPECT_EQ(row(*table, expectedRows - 1), c.cells);
    }
    // The model shows each cell's plain text to the view and to a screen reader alike.
    QAbstractItemModel* m = table->view()->model();
    const QModelIndex currency = m->index(0, 2);
    EXPECT_EQ(m->data(currency, Qt::DisplayRole).toString(), QString::fromUtf8("Руб."));
    EXPECT_EQ(m->data(currency, Qt::AccessibleTextRole).toString(), QString::fromUtf8("Руб."));
}

TEST_F(TableTest, StartsEmptyWithTheHeaderExactlyAsGiven) {
    auto table = resultTable();
    EXPECT_EQ(table->rowCount(), 0);
    const char* captions[] = {"Мес. ", "Сумма", "Валюта "};
    // The captions are in the window's font, the rows in the table's bold Arial.
    const QFont captionFont = table->view()->horizontalHeader()->font();
    EXPECT_EQ(captionFont, host.widget()->font());
    EXPECT_FALSE(captionFont.bold());
    EXPECT_TRUE(table->view()->font().bold());
    // "Мес. " needs 36 pixels in that font, not bold, with the header's margins: its column
    // widens from 30.
    const int widths[] = {36, 80, 70};
    QAbstractItemModel* m = table->view()->model();
    ASSERT_EQ(table->columnCount(), 3);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(table->columnCaption(c), cpBytes(captions[c]));
        EXPECT_EQ(m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QString::fromUtf8(captions[c]));
        EXPECT_EQ(m->headerData(c, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
                  QString::fromUtf8(captions[c]));
        EXPECT_EQ(table->view()->columnWidth(c), widths[c]);
    }
    // Every column asks for right alignment; the first is still shown left-aligned.
    TData v = TData::string("1;2;3");
    sendTo(*table, ThiStringTableMT::EventInput::doAdd, v);
    auto align = [&](int c) {
        return Qt::Alignment(m->data(m->index(0, c), Qt::TextAlignmentRole).toInt());
    };
    EXPECT_TRUE(align(0) & Qt::AlignLeft);
    EXPECT_TRUE(align(1) & Qt::AlignRight);
    EXPECT_TRUE(align(2) & Qt::AlignRight);
    EXPECT_EQ(table->columns, cp("Мес. =30==1\r\nСумма=80==1\r\nВалюта =70==1"));
    EXPECT_FALSE(table->view()->horizontalHeader()->sectionsClickable());
    EXPECT_EQ(table->view()->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(table->view()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(table->view()->accessibleName(), QString::fromUtf8("Таблица"));
}

// Every row is one line of the table's font high (plus a pixel above and below), the
// first one too, and the rows after a clear.
TEST_F(TableTest, RowsAreOneLineOfTheTableFontHigh) {
    auto table = resultTable();
    const int line = QFontMetrics(toQFont(table->font)).height() + 2;
    QTableView* view = table->view();
    TData clear = TData::integer(0);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the first rows" : "after a clear");
        for (const char* text : {"1;1000;$", "2;1450;$"}) {
            TData v = TData::string(text);
            sendTo(*table, ThiStringTableMT::EventInput::doAdd, v);
        }
        EXPECT_EQ(view->rowHeight(0), line);
        EXPECT_EQ(view->rowHeight(1), line);
        EXPECT_EQ(view->rowViewportPosition(1), line);
        sendTo(*table, ThiStringTableMT::EventInput::doClear, clear);
    }
}

TEST_F(TableTest, ClearDropsRowsAndKeepsTheHeader) {
    auto table = resultTable();
    table->onChange.connect(log, 0);
    TData clear = TData::integer(0);
    sendTo(*table, ThiStringTableMT::EventInput::doClear, clear); // an empty table: nothing to see
    for (const char* text : {"1;1000;$", "2;1450;$"}) {
        TData v = TData::string(text);
        sendTo(*table, ThiStringTableMT::EventInput::doAdd, v);
    }
    EXPECT_EQ(row(*table, 0), (std::vector<std::string>{"1", "1000", "$"}));
    EXPECT_EQ(row(*table, 1), (std::vector<std::string>{"2", "1450", "$"}));
    sendTo(*table, ThiStringTableMT::EventInput::doClear, clear);
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(table->cell(0, 0), "");
    EXPECT_EQ(table->columnCaption(2), cpBytes("Валюта "));
    EXPECT_EQ(table->view()->columnWidth(0), 36);
    TData again = TData::string("1;5;");
    sendTo(*table, ThiStringTableMT::EventInput::doAdd, again);
    EXPECT_EQ(row(*table, 0), (std::vector<std::string>{"1", "5", ""}));
    // Each input passes its value on to the change event once it is done.
    ASSERT_EQ(log.calls.size(), 5u);
    EXPECT_EQ(log.calls[1].data.sdata, "1;1000;$");
}

TEST_F(TableTest, StaysDockedRightOverTheFullHeightWhenTheWindowResizes) {
    auto table = resultTable();
    host.showExposed();
    EXPECT_EQ(table->view()->geometry(), QRect(158, 0, 195, 370));
    host.widget()->resize(500, 200);
    EXPECT_EQ(table->view()->geometry(), QRect(305, 0, 195, 200));
    host.widget()->resize(100, 600);
    EXPECT_EQ(table->view()->geometry(), QRect(-95, 0, 195, 600));
}

// Every cell text and caption is shown whole: a column widens to the widest text it has
// held since the last clear, and the horizontal scroll bar takes over beyond the view.
TEST_F(TableTest, ColumnsWidenToTheirWidestTextAndNeverCutIt) {
    auto table = resultTable();
    host.showExposed();
    QTableView* view = table->view();
    EXPECT_EQ(view->textElideMode(), Qt::ElideNone);
    auto add = [&](const char* text) {
        TData v = TData::string(cp(text));
        sendTo(*table, ThiStringTableMT::EventInput::doAdd, v);
    };
    // Whole when the column holds the item's own size hint and the grid line.
    auto checkWhole = [&](const char* when) {
        SCOPED_TRACE(when);
        QAbstractItemModel* m = view->model();
        for (int c = 0; c < 3; ++c) {
            EXPECT_GE(view->columnWidth(c), view->horizontalHeader()->sectionSizeHint(c));
            for (int r = 0; r < m->rowCount(); ++r)
                EXPECT_GE(view->columnWidth(c), view->sizeHintForIndex(m->index(r, c)).width() + 1)
                    << "row " << r << " column " << c;
        }
    };
    add("1;1.450;Руб.");
    EXPECT_EQ(view->columnWidth(1), 80) << "a text that fits keeps the configured width";
    add("13;1.443.758.762;Руб.");
    add("14;> 2.147.483.647;Грив.");
    add("100000;2.147.483.647;Грив.");
    checkWhole("after the widest amounts and months");
    const int amount = view->columnWidth(1);
    EXPECT_GT(amount, 80);
    EXPECT_GT(view->columnWidth(0), 36);
    add("2;5;$"); // a narrower row changes nothing
    EXPECT_EQ(view->columnWidth(1), amount);
    QCoreApplication::processEvents();
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0) << "the columns pass the view";

    TData clear;
    sendTo(*table, ThiStringTableMT::EventInput::doClear, clear);
    EXPECT_EQ(view->columnWidth(0), 36);
    EXPECT_EQ(view->columnWidth(1), 80);
    EXPECT_EQ(view->columnWidth(2), 70);
    add("7;123;");
    EXPECT_EQ(view->columnWidth(1), 80);
    checkWhole("after the clear");
}

// A hundred thousand rows arrive and go intact. What they cost is measured in
// bench/widgets.
TEST_F(TableTest, HundredThousandRowsAppendAndClear) {
    auto table = resultTable();
    host.showExposed();
    constexpr int kRows = 100000;
    for (int m = 1; m <= kRows; ++m) {
        TData v = TData::string(std::to_string(m) + ";0;" + cpBytes("Руб."));
        sendTo(*table, ThiStringTableMT::EventInput::doAdd, v);
    }
    QCoreApplication::processEvents(); // the one repaint after the loop
    ASSERT_EQ(table->rowCount(), kRows);
    EXPECT_EQ(row(*table, 0), (std::vector<std::string>{"1", "0", cpBytes("Руб.")}));
    EXPECT_EQ(row(*table, kRows - 1), (std::vector<std::string>{"100000", "0", cpBytes("Руб.")}));
    EXPECT_GE(table->view()->columnWidth(0),
              table->view()->sizeHintForIndex(table->view()->model()->index(kRows - 1, 0)).width() +
                  1)
        << "the longest month is whole";
    TData clear;
    sendTo(*table, ThiStringTableMT::EventInput::doClear, clear);
    EXPECT_EQ(table->rowCount(), 0);
}

// A whole-table item runs its caller's code, so it is the caller's: dropping it takes it
// out of the menu and the keys, and it outlives the table without harm (ASan would see a
// second deletion).
TEST_F(TableTest, AWholeTableItemIsItsCallersAndLeavesTheMenuWithIt) {
    auto t = resultTable();
    int runs = 0;
    std::unique_ptr<QAction> item =
        t->addWholeTableItem("Печать…", {QKeySequence(QKeySequence::Print)}, [&] { ++runs; });
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(t->contextMenu()->actions().contains(item.get()));
    EXPECT_FALSE(item->isEnabled()) << "greyed while the table is empty";
    TData row = TData::string(cp("1;1.450;Руб."));
    sendTo(*t, ThiStringTableMT::EventInput::doAdd, row);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(runs, 1);

    item.reset();
    for (QAction* a : t->contextMenu()->actions())
        EXPECT_NE(a->text(), QString::fromUtf8("Печать…"));
    for (QAction* a : t->view()->actions())
        EXPECT_NE(a->text(), QString::fromUtf8("Печать…"));

    std::unique_ptr<QAction> outliving = t->addWholeTableItem("Сохранить в PDF…", {}, [] {});
    t.reset();
    EXPECT_EQ(outliving->text(), QString::fromUtf8("Сохранить в PDF…"));
}

// The header measures a caption once, and again whenever the caption or its font changes:
// a longer caption or a larger font is never measured as the old one was.
TEST(ReportHeaderTest, ACaptionIsMeasuredAgainWhenItOrItsFontChanges) {
    QStandardItemModel captions(0, 2);
    captions.setHeaderData(0, Qt::Horizontal, QStringLiteral("Mo."));
    captions.setHeaderData(1, Qt::Horizontal, QStringLiteral("Sum"));
    QWidget window;
    ReportHeader header(&window);
    header.setModel(&captions);
    const int first = header.sectionSizeHint(0);
    EXPECT_EQ(header.sectionSizeHint(0), first);
    captions.setHeaderData(0, Qt::Horizontal, QStringLiteral("Month of the plan"));
    const int longer = header.sectionSizeHint(0);
    EXPECT_GT(longer, first);
    const int height = header.sizeHint().height();
    QFont larger = header.font();
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    header.setFont(larger);
    EXPECT_GT(header.sectionSizeHint(0), longer);
    EXPECT_GT(header.sizeHint().height(), height);
    // In the font it is drawn in: Qt's own header measures in bold, which is wider.
    QHeaderView stock(Qt::Horizontal, &window);
    stock.setModel(&captions);
    stock.setFont(larger);
    EXPECT_LT(header.sectionSizeHint(0), stock.sectionSizeHint(0));
}

} // namespace
} // namespace fli::test
