#include "ThiStringTableMT.h"

#include "ControlSupport.h"
#include "ReportView.h"
#include "StringTableModel.h"
#include "TableExport.h"
#include "runtime/Convert.h"
#include "runtime/Cp1251.h"
#include "widgets/core/ContextMenu.h"
#include "widgets/core/Export.h"
#include "widgets/core/QtText.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <optional>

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
    auto parsed = parseTableColumns(columns.bytes(), defaultColumnWidth, defaultColumnAlign);
    columns = Cp1251Text::fromBytes(formatTableColumns(parsed));
    model_->setColumns(parsed);
    model_->setCellColors(toQColor(textColor), toQColor(textBackground));
    table->setModel(model_);

    table->setAccessibleName(toQString(accessibleName));
    // The captions keep the window's font, whole: the rows take the table's.
    QFont captions = table->font();
    captions.setResolveMask(QFont::AllPropertiesResolved);
    table->horizontalHeader()->setFont(captions);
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

    // A list has no row headers; its rows are one line of the table font high (see
    // fixRowHeight). A fixed row height also keeps the view from measuring rows one by one.
    QHeaderView* rowsHeader = table->verticalHeader();
    rowsHeader->hide();
    rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
    rowsHeader->setMinimumSectionSize(1);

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
    buildExportMenu();
    if (printItems) {
        printAction_ = addWholeTableItem(toQString(runtime().localText("Table", "Печать…")),
                                         {QKeySequence(QKeySequence::Print)},
                                         [this] { onPrint.fire(TData{}); });
        pdfAction_ = addWholeTableItem(toQString(runtime().localText("Table", "Сохранить в PDF…")),
                                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                                       [this] { onSavePdf.fire(TData{}); });
    }
}

void ThiStringTableMT::onEvent(int input, TData& data) {
    if (!model_) return;
    if (EventInput(input) == EventInput::doAdd) {
        std::vector<std::string> cells =
            splitTableRow(toText(data.first()), separator, model_->columnCount());
        // Only the new row is measured, so appending stays linear.
        measureCharacters(cells);
        fixRowHeight();
        if (widenColumns(columnWidths_, cells, advances_, cellPadding_)) applyColumnWidths();
        model_->appendRow(std::move(cells));
    } else if (EventInput(input) == EventInput::doClear) {
        model_->clear();
        shown_.value.reset(); // the table keeps no share of rows it no longer has
        if (columnWidths_ != minimumWidths_) {
            columnWidths_ = minimumWidths_;
            applyColumnWidths();
        }
    } else {
        return;
    }
    onChange.fire(data);
}

void ThiStringTableMT::readData(int output, TData& out) {
    if (DataOutput(output) != DataOutput::shown) return VisualElement::readData(output, out);
    out = objectData(shown_, snapshot());
}

ThiStringTableMT::Snapshot ThiStringTableMT::snapshot() const {
    Snapshot s;
    s.font = font;
    if (!model_) return s;
    s.columns = model_->columns();
    const int columns = columnCount();
    s.rows.reserve(std::size_t(rowCount()));
    for (int r = 0; r < rowCount(); ++r) {
        std::vector<std::string>& cells = s.rows.emplace_back();
        cells.reserve(std::size_t(columns));
        for (int c = 0; c < columns; ++c)
            cells.push_back(model_->cell(r, c));
    }
    return s;
}

void ThiStringTableMT::measureFont() {
    QTableView* table = view();
    measuredFont_ = table->font();
    advances_ = CharAdvances{};
    measured_.reset();
    // An item keeps a margin on either side of its text (the style's focus frame margin
    // plus one), and the grid line takes the last pixel of the cell.
    const int margin =
        table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    cellPadding_ = 2 * margin + (table->showGrid() ? 1 : 0);
}

// Measured when the first row comes: measuring loads the table's font, which the empty
// table the window opens with never draws.
void ThiStringTableMT::fixRowHeight() {
    if (rowHeightFixed_) return;
    rowHeightFixed_ = true;
    QTableView* table = view();
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(table->font()).height() + 2);
}

// A character is measured when a cell first holds it: most of the 256 never appear, and
// measuring one loads its glyph. The widest advance so far covers every character of the
// cells at hand, which is all that widenColumns asks of it.
void ThiStringTableMT::measureCharacters(const std::vector<std::string>& cells) {
    if (measured_.all()) return;
    std::optional<QFontMetricsF> metrics;
    for (const std::string& cell : cells)
        for (const char c : cell) {
            const auto b = static_cast<unsigned char>(c);
            if (measured_.test(b)) continue;
            measured_.set(b);
            if (!metrics) metrics.emplace(measuredFont_);
            const char32_t u = cp1251ToUnicode(b);
            advances_.set(b, u ? metrics->horizontalAdvance(QChar(char16_t(u))) : 0.0);
        }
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

// Taking the table away: copying and saving, from a context menu and by shortcuts.

namespace {

// Keeps the view's own Ctrl+C (one cell, straight to the clipboard) from running while
// no row is selected: every copy goes through the runtime.
class SwallowCopyKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ThiStringTableMT::buildExportMenu() {
    QTableView* table = view();
    menu_ = new QMenu(table);
    menu_->setAccessibleName(toQString(runtime().localText("Table", "Меню таблицы")));
    const auto inTable = Qt::WidgetWithChildrenShortcut;
    copyRowAction_ = addMenuItem(
        table, menu_, toQString(runtime().localText("Table", "Копировать строку")),
        QKeySequence::keyBindings(QKeySequence::Copy), inTable, [this] { copySelectedRows(); });
    addMenuItem(table, menu_, toQString(runtime().localText("Table", "Копировать таблицу")),
                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, inTable, [this] { copyTable(); });
    addMenuItem(table, menu_, toQString(runtime().localText("Table", "Сохранить таблицу…")),
                {QKeySequence(QKeySequence::Save)}, windowWideSave ? Qt::WindowShortcut : inTable,
                [this] { saveTable(); });
    if (helpItem) {
        helpSeparator_ = menu_->addSeparator();
        addMenuItem(table, menu_, toQString(runtime().localText("Table", "Справка")),
                    {QKeySequence(Qt::Key_F1)}, Qt::WindowShortcut,
                    [this] { onHelp.fire(TData{}); });
    }

    // "Копировать строку" is greyed while no row is selected; its shortcut then does
    // nothing at all.
    auto follow = [this] {
        if (copyRowAction_) copyRowAction_->setEnabled(!selectedRows().empty());
    };
    QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, table,
                     follow);
    QObject::connect(model_, &QAbstractItemModel::modelReset, table, follow);
    follow();
    table->installEventFilter(new SwallowCopyKey(table));

    // A right click, and the keyboard's two ways to ask for the menu.
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(table, &QWidget::customContextMenuRequested, table,
                     [this](QPoint pos) { popUpMenu(pos); });
    addMenuKeys(runtime(), table, inTable, [this] {
        // Under the selected row, or at the top of the list without one.
        QTableView* t = view();
        const std::vector<int> rows = selectedRows();
        QPoint at(0, 0);
        if (!rows.empty()) at = t->visualRect(model_->index(rows.front(), 0)).bottomLeft();
        popUpMenu(at);
    });
}

QMenu* ThiStringTableMT::contextMenu() const {
    return menu_;
}

std::unique_ptr<QAction> ThiStringTableMT::addWholeTableItem(const QString& text,
                                                             const QList<QKeySequence>& keys,
                                                             std::function<void()> triggered) {
    if (!menu_ || !model_) return nullptr;
    if (!wholeTableItems_) menu_->insertSeparator(helpSeparator_);
    wholeTableItems_ = true;
    std::unique_ptr<QAction> item = ownMenuItem(view(), menu_, text, keys, Qt::WindowShortcut,
                                                std::move(triggered), helpSeparator_);
    QAction* action = item.get();
    // The model is the table's: it may go first, or the item may; each connection ends
    // with whichever goes.
    auto follow = [model = model_, action] {
        if (model) action->setEnabled(model->rowCount() > 0);
    };
    QObject::connect(model_, &QAbstractItemModel::rowsInserted, action, follow);
    QObject::connect(model_, &QAbstractItemModel::modelReset, action, follow);
    follow();
    return item;
}

void ThiStringTableMT::popUpMenu(QPoint viewportPos) {
    if (!menu_) return;
    menu_->popup(view()->viewport()->mapToGlobal(viewportPos));
}

std::vector<int> ThiStringTableMT::selectedRows() const {
    std::vector<int> rows;
    QTableView* table = view();
    if (!table || !table->selectionModel()) return rows;
    for (const QModelIndex& index : table->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

namespace {

std::vector<std::string> exportRow(const ThiStringTableMT& table, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < table.columnCount(); ++c)
        cells.push_back(
            ungroupNumbers(table.cell(row, c), table.runtime().numberStyle().groupMark));
    return cells;
}

TableLines wholeTable(const ThiStringTableMT& table) {
    TableLines lines;
    lines.push_back(
        exportHeader(table.model() ? table.model()->columns() : std::vector<TableColumn>{}));
    for (int r = 0; r < table.rowCount(); ++r)
        lines.push_back(exportRow(table, r));
    return lines;
}

} // namespace

std::string ThiStringTableMT::selectedRowsText() const {
    TableLines lines;
    for (int row : selectedRows())
        lines.push_back(exportRow(*this, row));
    return tabSeparatedText(lines);
}

std::string ThiStringTableMT::tableText() const {
    return tabSeparatedText(wholeTable(*this));
}

std::string ThiStringTableMT::csv() const {
    return csvFile(wholeTable(*this));
}

void ThiStringTableMT::copySelectedRows() {
    std::string text = selectedRowsText();
    if (!text.empty())
        runtime().copyToClipboard(
            {Runtime::ClipboardItem::Kind::Text, Cp1251Text::fromBytes(std::move(text))});
}

void ThiStringTableMT::copyTable() {
    runtime().copyToClipboard(
        {Runtime::ClipboardItem::Kind::Text, Cp1251Text::fromBytes(tableText())});
}

void ThiStringTableMT::saveTable() {
    saveThroughDialog(runtime(), this,
                      {runtime().localText("Table", "Сохранить таблицу"), saveFileName,
                       runtime().localText("Table", "CSV (*.csv)")},
                      [this] {
                          const std::string bytes = csv();
                          return QByteArray(bytes.data(), qsizetype(bytes.size()));
                      });
}

} // namespace fli
