#include "ThiStringTableMT.h"

#include "ControlSupport.h"
#include "ReportView.h"
#include "StringTableModel.h"
#include "runtime/Convert.h"
#include "widgets/core/QtText.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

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
    table->setTextElideMode(Qt::ElideRight);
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
    for (int c = 0; c < int(parsed.size()); ++c)
        header->resizeSection(c, parsed[c].width);

    table->setGeometry(left, top, width, height);
    keepDocked(table, align);
}

void ThiStringTableMT::onEvent(int input, TData& data) {
    if (!model_) return;
    if (input == doAdd) {
        model_->appendRow(splitTableRow(toText(data.first()), separator, model_->columnCount()));
    } else if (input == doClear) {
        model_->clear();
    } else {
        return;
    }
    onChange.fire(data);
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
