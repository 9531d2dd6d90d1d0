#include "ReportView.h"

#include "ReportHeader.h"

namespace fli {

ReportView::ReportView(QWidget* parent) : QTableView(parent) {
    setHorizontalHeader(new ReportHeader(this));
}

QModelIndex ReportView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // With Control held the table view's Home and End go to the first and the last row.
    if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(action, modifiers);
}

} // namespace fli
