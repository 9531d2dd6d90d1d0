// The report table: a header of captions over rows of text cells. Rows arrive as texts
// that a separator splits into cells; the table is only ever appended to and cleared.
#pragma once

#include "Docking.h"
#include "TableText.h"
#include "runtime/ObjectData.h"
#include "widgets/core/VisualElement.h"

#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <bitset>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QTableView;

namespace fli {

class StringTableModel;

class ThiStringTableMT : public VisualElement {
public:
    enum class EventInput { doAdd, doClear };
    // shown: a snapshot of the table as it stands, as an Object value (objectIn<Snapshot>).
    enum class DataOutput { shown };

    // The table as it stands, for taking it elsewhere (the printed plan): its font, its
    // columns as configured and its rows of cells (Windows-1251).
    struct Snapshot {
        TFontRec font;
        std::vector<TableColumn> columns;
        std::vector<std::vector<std::string>> rows;
    };

    explicit ThiStringTableMT(Runtime& runtime);
    ~ThiStringTableMT() override;

    // Settings.
    int left = 0, top = 0, width = 200, height = 150;
    Dock align = Dock::None;
    bool clientEdge = true; // sunken edge around the table
    TFontRec font;
    // One line per column, "caption=width=image=alignment" (CR LF between lines). After init it
    // holds the full form with the effective values.
    Cp1251Text columns;
    int defaultColumnWidth = 80;
    ColumnAlign defaultColumnAlign = ColumnAlign::Right;
    char separator = ';';
    Color textColor = clBlack;
    Color textBackground = clWindow;
    Color background = clWindow;
    bool gridLines = false;
    bool fullRowSelect = false;
    bool multiSelect = false;
    bool headerButtons = true; // header captions can be clicked
    Cp1251Text accessibleName;
    // Taking the table away: the save dialog's default file name, and
    // whether Ctrl+S saves from anywhere in the table's window or only from the table.
    Cp1251Text saveFileName{"table.csv"};
    bool windowWideSave = false;
    // The menu ends with "Справка", whose F1 works anywhere in the table's window.
    bool helpItem = false;
    // The menu offers "Печать…" (Ctrl+P) and "Сохранить в PDF…" (Ctrl+Shift+S), greyed
    // while the table has no rows.
    bool printItems = false;

    // Fired with the value of doAdd or doClear after it has been handled.
    EventOutput onChange;
    // Fired with an empty value by the help item and its F1.
    EventOutput onHelp;
    // Fired with an empty value by the print items and their keys.
    EventOutput onPrint;
    EventOutput onSavePdf;

    void init(VisualElement* parent);

    // doAdd: the value as text (String as it is, Integer as digits, Real in its text
    // form, any other kind the empty text) becomes a new last row. doClear: drops every
    // row, keeps the columns.
    void onEvent(int input, TData& data) override;
    void readData(int output, TData& out) override;

    // For the schemes and the tests.
    int rowCount() const;
    int columnCount() const;
    std::string cell(int row, int column) const; // Windows-1251; empty outside the table
    std::string columnCaption(int column) const; // Windows-1251, exactly as given
    QTableView* view() const;
    StringTableModel* model() const;
    Snapshot snapshot() const;

    // What the table gives away, as its menu and shortcuts do: the selected rows without
    // the header (empty when none is selected) and the header line with every row, as
    // tab-separated text (Windows-1251); the whole table as a CSV file.
    std::string selectedRowsText() const;
    std::string tableText() const;
    std::string csv() const;
    // Ctrl+C, Ctrl+Shift+C, Ctrl+S and the items of the context menu.
    void copySelectedRows();
    void copyTable();
    void saveTable();
    // The context menu (a right click, the Menu key or Shift+F10).
    QMenu* contextMenu() const;
    // The print items; null without them.
    QAction* printAction() const { return printAction_.get(); }
    QAction* pdfAction() const { return pdfAction_.get(); }
    // Adds an item that takes the whole table away (printing it) to the context menu,
    // after a separator (and before the help item): greyed, and its `keys` inert, while the table
    // has no rows. The keys work anywhere in the table's window. The item is the caller's, whose
    // `triggered` it runs: dropping it takes it out of the menu; null without a menu.
    std::unique_ptr<QAction> addWholeTableItem(const QString& text, const QList<QKeySequence>& keys,
                                               std::function<void()> triggered);

private:
    // Column widths: each column holds its widest text, header included, and is never
    // narrower than its configured width.
    void measureFont();
    void measureCharacters(const std::vector<std::string>& cells);
    void fixRowHeight();
    void applyColumnWidths();
    void buildExportMenu();
    void popUpMenu(QPoint viewportPos);
    std::vector<int> selectedRows() const;

    QPointer<StringTableModel> model_; // owned by the view
    QPointer<QMenu> menu_;             // owned by the view
    QAction* copyRowAction_ = nullptr;
    bool wholeTableItems_ = false;     // the separator before them is in the menu
    QAction* helpSeparator_ = nullptr; // before the help item; null without one
    std::vector<int> minimumWidths_;
    std::vector<int> columnWidths_;
    CharAdvances advances_;     // of the characters measured so far
    std::bitset<256> measured_; // those characters
    QFont measuredFont_;
    int cellPadding_ = 0; // beside a cell's text: the item's text margins and the grid line
    bool rowHeightFixed_ = false;
    std::unique_ptr<QAction> printAction_;
    std::unique_ptr<QAction> pdfAction_;
    ObjectOf<Snapshot> shown_; // shares the latest snapshot read through `shown`
};

} // namespace fli
