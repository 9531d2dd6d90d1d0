#include "ThiStringTableMT.h"

#include "ControlSupport.h"
#include "ReportView.h"
#include "StringTableModel.h"
#include "runtime/Convert.h"
#include "widgets/core/QtText.h"

#include "runtime/Cp1251.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace fli {

ThiStringTableMT::ThiStringTableMT(Runtime& runtime) : VisualElement(runtime) {}

ThiStringTableMT::~ThiStringTableMT() = default;

QTableView* ThiStringTableMT::view() const {
    return static_cast<QTableView*>(widget());
}

StringTableModel* ThiStringTableMT::model() const {
    return model_;
}

void ThiStringTableMT::init(VisualElement* parent) {
    auto* table = new ReportView(hostWidget(parent));
    setWidget(table);
    model_ = new StringTableModel(table);
    auto parsed = parseTableColumns(columns, defaultColumnWidth, defaultColumnAlign);
    columns = formatTableColumns(parsed);
    model_->setColumns(parsed);
    model_->setCellColors(toQColor(textColor), toQColor(textBackground));
    table->setModel(model_);

    table->setAccessibleName(toQString(accessibleName));
    table->setFont(toQFont(font));
    QPalette palette = table->palette();
    // Disabled too: while a modal window holds the main window, the table stays black.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, toQColor(background));
        palette.setColor(group, QPalette::Text, toQColor(textColor));
    }
    // The selected row stays marked when the table loses the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    table->setPalette(palette);
    table->setFrameShape(clientEdge ? QFrame::StyledPanel : QFrame::NoFrame);
    table->setFrameShadow(QFrame::Sunken);

    table->setShowGrid(gridLines);
    table->setWordWrap(false);
    // The columns widen to their texts, so no text is ever shortened to "...".
    table->setTextElideMode(Qt::ElideNone);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(fullRowSelect ? QAbstractItemView::SelectRows
                                              : QAbstractItemView::SelectItems);
    table->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
    table->setSortingEnabled(false);
    table->setCornerButtonEnabled(false);
    // One stop of the window's tabulation: the arrow, page, Home and End keys move the
    // selected row, and Tab and Shift+Tab go on to the next control, never to a cell.
    table->setTabKeyNavigation(false);

    // A list has no row headers; its rows are one line of the table font high. A fixed
    // row height also keeps the view from measuring rows one by one.
    QHeaderView* rowsHeader = table->verticalHeader();
    rowsHeader->hide();
    rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
    const int rowHeight = QFontMetrics(table->font()).height() + 2;
    rowsHeader->setMinimumSectionSize(1);
    rowsHeader->setDefaultSectionSize(rowHeight);

    QHeaderView* header = table->horizontalHeader();
    header->setSectionsClickable(headerButtons);
    header->setHighlightSections(false);
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    header->setTextElideMode(Qt::ElideNone);
    measureFont();
    minimumWidths_.clear();
    for (int c = 0; c < int(parsed.size()); ++c)
        minimumWidths_.push_back(std::max(parsed[c].width, header->sectionSizeHint(c)));
    columnWidths_ = minimumWidths_;
    applyColumnWidths();

    table->setGeometry(left, top, width, height);
    keepDocked(table, align);
}

void ThiStringTableMT::onEvent(int input, TData& data) {
    if (!model_) return;
    if (input == doAdd) {
        std::vector<std::string> cells =
            splitTableRow(toText(data.first()), separator, model_->columnCount());
        // Only the new row is measured, so appending stays linear.
        if (widenColumns(columnWidths_, cells, advances_, cellPadding_)) applyColumnWidths();
        model_->appendRow(std::move(cells));
    } else if (input == doClear) {
        model_->clear();
        if (columnWidths_ != minimumWidths_) {
            columnWidths_ = minimumWidths_;
            applyColumnWidths();
        }
    } else {
        return;
    }
    onChange.fire(data);
}

void ThiStringTableMT::measureFont() {
    QTableView* table = view();
    const QFontMetricsF metrics(table->font());
    advances_ = CharAdvances{};
    for (int b = 0; b < 256; ++b) {
        const char32_t u = cp1251ToUnicode(static_cast<unsigned char>(b));
        advances_.set(static_cast<unsigned char>(b),
                      u ? metrics.horizontalAdvance(QChar(char16_t(u))) : 0.0);
    }
    // An item keeps a margin on either side of its text (the style's focus frame margin
    // plus one), and the grid line takes the last pixel of the cell.
    const int margin =
        table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    cellPadding_ = 2 * margin + (table->showGrid() ? 1 : 0);
}

void ThiStringTableMT::applyColumnWidths() {
    QHeaderView* header = view()->horizontalHeader();
    for (int c = 0; c < int(columnWidths_.size()); ++c)
        if (header->sectionSize(c) != columnWidths_[std::size_t(c)])
            header->resizeSection(c, columnWidths_[std::size_t(c)]);
}

int ThiStringTableMT::rowCount() const {
    return model_ ? model_->rowCount() : 0;
}

int ThiStringTableMT::columnCount() const {
    return model_ ? model_->columnCount() : 0;
}

std::string ThiStringTableMT::cell(int row, int column) const {
    return model_ ? model_->cell(row, column) : std::string();
}

std::string ThiStringTableMT::columnCaption(int column) const {
    if (!model_ || column < 0 || column >= model_->columnCount()) return {};
    return model_->columns()[std::size_t(column)].caption;
}

} // namespace fli
