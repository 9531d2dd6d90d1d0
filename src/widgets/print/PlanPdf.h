// The printed plan as a PDF file: A4 with 15 mm margins.
#pragma once

#include "PlanPainter.h"

#include <QByteArray>

#include <optional>

namespace fli {

// The bytes of the PDF, or nothing when `progress` stopped the work.
std::optional<QByteArray> planPdf(const PlanDocument& document, const PageProgress& progress = {});

} // namespace fli
