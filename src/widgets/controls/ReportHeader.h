// The column captions of the report table. A caption is measured in the font it is drawn
// in: the stock header measures every caption in bold, for a highlighted section, which
// this table never shows, and loading the bold face for that alone held up the window's
// first paint.
#pragma once

#include <QHeaderView>

namespace fli {

class ReportHeader : public QHeaderView {
public:
    explicit ReportHeader(QWidget* parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

} // namespace fli
