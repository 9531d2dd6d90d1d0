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
    const QVariant own = captions->headerData(logicalIndex, orientation(), Qt::FontRole);
    const QFont font = own.canConvert<QFont>() ? own.value<QFont>() : this->font();
    const QString text =
        captions->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    // A caption with a picture or a sort mark is measured afresh each time.
    if (isSortIndicatorShown() ||
        captions->headerData(logicalIndex, orientation(), Qt::DecorationRole).isValid())
        return measure(logicalIndex, text, font);
    if (measured_.size() <= std::size_t(logicalIndex)) measured_.resize(logicalIndex + 1);
    Measured& last = measured_[std::size_t(logicalIndex)];
    if (last.style != style() || last.text != text || last.font != font)
        last = {text, font, style(), measure(logicalIndex, text, font)};
    return last.size;
}

QSize ReportHeader::measure(int logicalIndex, const QString& text, const QFont& font) const {
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.fontMetrics = QFontMetrics(font);
    option.text = text;
    const QVariant decoration =
        model()->headerData(logicalIndex, orientation(), Qt::DecorationRole);
    option.icon = decoration.value<QIcon>();
    if (option.icon.isNull()) option.icon = decoration.value<QPixmap>();
    if (isSortIndicatorShown()) option.sortIndicator = QStyleOptionHeader::SortDown;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

} // namespace fli
