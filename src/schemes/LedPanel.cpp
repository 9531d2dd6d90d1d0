#include "LedPanel.h"

#include "SchemeBuilding.h"

#include "widgets/forms/THIMainForm.h"
#include "widgets/forms/THIPanel.h"
#include "widgets/paint/THILedNumber.h"

namespace fli {

LedPanel::LedPanel(THIMultiElementEx& container, Element* parentControl)
    // A raised dialog frame around a sunken edge leaves a 140 x 15 client area, which
    // the read-out covers exactly.
    : SubScheme(container, framedPanel(container.runtime(), parentControl,
                                       THIPanel::frDialogClientEdge, 0, 255, 150, 25)) {
    Runtime& rt = runtime();

    display_ = std::make_unique<THILedNumber>(rt);
    place(*display_, 0, 0, 140, 15);
    // A string, not a one-character literal: GCC 12 misreads that assignment (its bug 105329).
    display_->text = std::string("0");
    display_->alignment = LedAlignment::Right;
    display_->accessibleName = rt.localText("ReadOut", "Итог");
    display_->hint = rt.localText("ReadOut", "Итог: сумма последнего месяца");
    display_->init(&panel());

    boundary()
        .workLink(WorkInput::kShowValue)
        .connect(*display_, THILedNumber::EventInput::doValue);
    boundary()
        .workLink(WorkInput::kShowOverflow)
        .connect(*display_, THILedNumber::EventInput::doOverflow);
    display_->dataHint.connect(boundary(), DataPoint::kPlanTip);

    THIMainForm::enableTabulationFor(panel());
}

LedPanel::~LedPanel() = default;

} // namespace fli
