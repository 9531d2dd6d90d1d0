// The column captions of the report table. A caption is measured in the font it is drawn
// in: the stock header measures every caption in bold, for a highlighted section, which
// this table never shows, and loading the bold face for that alone held up the window's
// first paint. A caption is measured once: the view asks again at every change of its
// geometry.
#pragma once

#include <QFont>
#include <QHeaderView>
#include <QString>

#include <vector>

namespace fli {

class ReportHeader : public QHeaderView {
public:
    explicit ReportHeader(QWidget* parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // A section's last measurement, and what it was made of.
    struct Measured {
        QString text;
        QFont font;
        const QStyle* style = nullptr;
        QSize size;
    };
    mutable std::vector<Measured> measured_;
};

} // namespace fli
