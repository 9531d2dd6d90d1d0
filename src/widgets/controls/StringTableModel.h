// The rows of the string table: text cells only, kept as Windows-1251 and turned into
// Unicode only for the cells the view asks for.
#pragma once

#include "TableText.h"

#include <QAbstractTableModel>
#include <QColor>
#include <string>
#include <vector>

namespace fli {

// How the cells of `column` are aligned, in the window and on paper: the first column always
// reads from the left, whatever its setting asks.
Qt::Alignment cellAlignment(std::size_t column, ColumnAlign align);

class StringTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit StringTableModel(QObject* parent = nullptr);

    // Replaces the columns (and drops every row).
    void setColumns(std::vector<TableColumn> columns);
    const std::vector<TableColumn>& columns() const { return columns_; }
    // The colours behind and of the cell texts.
    void setCellColors(QColor text, QColor background);

    // Appends one row; `cells` has one text per column.
    void appendRow(std::vector<std::string> cells);
    // Drops every row; the columns stay.
    void clear();
    // A cell's text; empty outside the table.
    std::string cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Qt::Alignment alignment(int column) const;

    std::vector<TableColumn> columns_;
    std::vector<std::string> cells_; // row after row, columns_.size() cells each
    int rows_ = 0;
    QColor text_;
    QColor background_;
};

} // namespace fli
