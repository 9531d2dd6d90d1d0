// The view of the report table: a table view that moves its cursor by rows, as a report
// list does. Home and End go to the first and the last row (a plain table view keeps them
// within the current row); the arrow and page keys move as the table view's own. Its
// captions are a ReportHeader.
#pragma once

#include <QTableView>

namespace fli {

class ReportView : public QTableView {
public:
    explicit ReportView(QWidget* parent);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

} // namespace fli
