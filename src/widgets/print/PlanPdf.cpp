/*
 * Renders a PlanDocument as a PDF held in memory, on A4 portrait with 15 mm margins, and gives its
 * bytes, or nothing when paintPlan failed or was stopped.
 */
#include "PlanPdf.h"

#include "widgets/core/QtText.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

namespace fli {

std::optional<QByteArray> planPdf(const PlanDocument& document, const PageProgress& progress) {
    QByteArray bytes;
    bool painted = false;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(document.title);
        writer.setCreator(document.creator);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        painted = paintPlan(writer, document, progress);
    }
    if (!painted) return std::nullopt;
    return bytes;
}

} // namespace fli
