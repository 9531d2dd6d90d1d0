// The report table: a header of captions over rows of text cells. Rows arrive as texts
// that a separator splits into cells; the table is only ever appended to and cleared.
#pragma once

#include "Docking.h"
#include "TableText.h"
#include "widgets/core/VisualElement.h"

#include <QPointer>
#include <string>
#include <vector>

class QTableView;

namespace fli {

class StringTableModel;

class ThiStringTableMT : public VisualElement {
public:
    enum Input : int { doAdd, doClear };

    explicit ThiStringTableMT(Runtime& runtime);
    ~ThiStringTableMT() override;

    // Settings.
    int left = 0, top = 0, width = 200, height = 150;
    Dock align = Dock::None;
    bool clientEdge = true; // sunken edge around the table
    TFontRec font;
    // One line per column, "caption=width=image=alignment" (Windows-1251, CR LF between
    // lines). After init it holds the full form with the effective values.
    std::string columns;
    int defaultColumnWidth = 80;
    ColumnAlign defaultColumnAlign = ColumnAlign::Right;
    char separator = ';';
    Color textColor = clBlack;
    Color textBackground = clWindow;
    Color background = clWindow;
    bool gridLines = false;
    bool fullRowSelect = false;
    bool multiSelect = false;
    bool headerButtons = true;  // header captions can be clicked
    std::string accessibleName; // Windows-1251

    // Fired with the value of doAdd or doClear after it has been handled.
    EventOutput onChange;

    void init(VisualElement* parent);

    // doAdd: the value as text (String as it is, Integer as digits, Real in its text
    // form, any other kind the empty text) becomes a new last row. doClear: drops every
    // row, keeps the columns.
    void onEvent(int input, TData& data) override;

    // For the schemes and the tests.
    int rowCount() const;
    int columnCount() const;
    std::string cell(int row, int column) const; // Windows-1251; empty outside the table
    std::string columnCaption(int column) const; // Windows-1251, exactly as given
    QTableView* view() const;
    StringTableModel* model() const;

private:
    // Column widths: each column holds its widest text, header included, and is never
    // narrower than its configured width.
    void measureFont();
    void applyColumnWidths();

    QPointer<StringTableModel> model_; // owned by the view
    std::vector<int> minimumWidths_;
    std::vector<int> columnWidths_;
    CharAdvances advances_;
    int cellPadding_ = 0; // beside a cell's text: the item's text margins and the grid line
};

} // namespace fli
