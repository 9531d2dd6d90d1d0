/*
 * Keeps the table as one flat vector of Windows-1251 strings, row after row, with the column count
 * as the row width. setColumns and clear reset the model, and appendRow announces each inserted
 * row. data and headerData turn a text into Unicode only when the view asks, and also give
 * alignment and the shared colours.
 */
#include "StringTableModel.h"

#include "widgets/core/QtText.h"

namespace fli {

StringTableModel::StringTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void StringTableModel::setColumns(std::vector<TableColumn> columns) {
    beginResetModel();
    columns_ = std::move(columns);
    cells_.clear();
    rows_ = 0;
    endResetModel();
}

void StringTableModel::setCellColors(QColor text, QColor background) {
    text_ = text;
    background_ = background;
    // The colours hold for every cell, so the whole filled range is reported as changed; with no
    // rows there is nothing to report.
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
}

void StringTableModel::appendRow(std::vector<std::string> cells) {
    const std::size_t width = columns_.size();
    // Missing texts become empty ones and extra ones are dropped. Each row then takes exactly
    // columns_.size() slots, which the row * width + column lookup in cell() relies on.
    cells.resize(width);
    beginInsertRows(QModelIndex(), rows_, rows_);
    for (auto& c : cells)
        cells_.push_back(std::move(c));
    ++rows_;
    endInsertRows();
}

void StringTableModel::clear() {
    if (rows_ == 0) return;
    // One reset instead of a removal per row: the view drops everything at once.
    beginResetModel();
    cells_.clear();
    // shrink_to_fit gives back the memory of a large report.
    cells_.shrink_to_fit();
    rows_ = 0;
    endResetModel();
}

std::string StringTableModel::cell(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columnCount()) return {};
    // With 3 columns, row 2 column 1 is cells_[7].
    return cells_[std::size_t(row) * columns_.size() + std::size_t(column)];
}

int StringTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int StringTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

Qt::Alignment cellAlignment(std::size_t column, ColumnAlign align) {
    if (column == 0) return Qt::AlignLeft | Qt::AlignVCenter;
    switch (align) {
    case ColumnAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlign::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case ColumnAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

Qt::Alignment StringTableModel::alignment(int column) const {
    // The column must be in range; data and headerData check it first.
    return cellAlignment(std::size_t(column), columns_[std::size_t(column)].align);
}

QVariant StringTableModel::data(const QModelIndex& index, int role) const {
    // Out-of-range indexes get an empty value instead of reading past cells_.
    if (!index.isValid() || index.row() >= rows_ || index.column() >= columnCount()) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return bytesToQString(cell(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        return int(alignment(index.column()));
    case Qt::ForegroundRole:
        // An invalid colour, as before any setCellColors, leaves the view's palette in charge.
        return text_.isValid() ? QVariant(text_) : QVariant();
    case Qt::BackgroundRole:
        return background_.isValid() ? QVariant(background_) : QVariant();
    default:
        return {};
    }
}

QVariant StringTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and out-of-range sections take the base class's answer.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return bytesToQString(columns_[std::size_t(section)].caption);
    case Qt::TextAlignmentRole:
        return int(alignment(section));
    default:
        return {};
    }
}

Qt::ItemFlags StringTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Cells can be selected but not edited.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace fli
