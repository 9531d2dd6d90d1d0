#include "ReportHeader.h"

#include <QIcon>
#include <QStyleOptionHeaderV2>

namespace fli {

ReportHeader::ReportHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // Captions are never drawn bold: the measurement below relies on it.
    setHighlightSections(false);
}

// The stock measurement, in the header's own font instead of its bold.
QSize ReportHeader::sectionSizeFromContents(int logicalIndex) const {
    ensurePolished();
    const QAbstractItemModel* captions = model();
    if (const QVariant size = captions->headerData(logicalIndex, orientation(), Qt::SizeHintRole);
        size.isValid())
        return size.toSize();
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    option.section = logicalIndex;
    const QVariant font = captions->headerData(logicalIndex, orientation(), Qt::FontRole);
    option.fontMetrics =
        QFontMetrics(font.canConvert<QFont>() ? font.value<QFont>() : this->font());
    option.text = captions->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const QVariant decoration =
        captions->headerData(logicalIndex, orientation(), Qt::DecorationRole);
    option.icon = decoration.value<QIcon>();
    if (option.icon.isNull()) option.icon = decoration.value<QPixmap>();
    if (isSortIndicatorShown()) option.sortIndicator = QStyleOptionHeader::SortDown;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

} // namespace fli
