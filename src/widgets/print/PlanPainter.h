// Draws the printed plan page after page onto a printer or a PDF writer: the title, the
// inputs and the summary, the chart under them on the first page, the table in as many
// side-by-side bands as the page's width holds, each with its header, and "Стр. N из M" at
// every foot.
#pragma once

#include "PlanDocument.h"

#include <functional>

class QPagedPaintDevice;

namespace fli {

// Hears of every finished page (pages done, page count); answering false stops the work.
using PageProgress = std::function<bool(int done, int total)>;

// Draws `document` onto `device`, whose page size, margins and resolution are set: the
// first page at once, each further one after a new page. Linear in the rows. False when
// the device could not be painted on or `progress` stopped the work.
bool paintPlan(QPagedPaintDevice& device, const PlanDocument& document,
               const PageProgress& progress = {});

} // namespace fli
