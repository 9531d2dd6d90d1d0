#include "ReportHeader.h"

#include <QStyleOptionHeaderV2>

namespace fli {

ReportHeader::ReportHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // Captions are never drawn bold: the measurement below relies on it.
    setHighlightSections(false);
}

// The stock measurement, in the header's own font instead of its bold. The report's captions
// are plain texts, with no font, picture, size or sort mark of their own.
QSize ReportHeader::sectionSizeFromContents(int logicalIndex) const {
    ensurePolished();
    const QString text =
        model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const auto section = std::size_t(logicalIndex);
    if (measured_.size() <= section) measured_.resize(section + 1);
    Measured& last = measured_[section];
    if (last.style == style() && last.text == text && last.font == font()) return last.size;
    QStyleOptionHeaderV2 option;
    initStyleOption(&option); // the header's own font among the rest
    option.section = logicalIndex;
    option.text = text;
    last = {text, font(), style(),
            style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this)};
    return last.size;
}

} // namespace fli
