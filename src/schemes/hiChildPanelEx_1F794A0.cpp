/*
 * Builds the LED panel scheme in the declared member order: framed panel, boundary, then the
 * read-out inside the panel. It then ties the boundary to this scheme and its container, sends
 * both work inputs to the read-out, and lets the read-out pull its tool tip from the boundary.
 * Last, it turns on tabulation and makes the panel the visual root.
 */
#include "hiChildPanelEx_1F794A0.h"

#include "SchemeBuilding.h"

#include "runtime/Cp1251.h"
#include "runtime/containers/THIEditMultiEx.h"
#include "runtime/containers/THIMultiElementEx.h"
#include "widgets/forms/THIMainForm.h"
#include "widgets/forms/THIPanel.h"
#include "widgets/paint/THILedNumber.h"

namespace fli {

TClassChildPanelEx_1F794A0::TClassChildPanelEx_1F794A0(THIMultiElementEx& container,
                                                       Element* parentControl)
    : TClassMultiBase(container, parentControl) {
    Runtime& rt = container.runtime();

    // A raised dialog frame around a sunken edge leaves a 140 x 15 client area, which
    // the read-out covers exactly.
    panel_ = framedPanel(rt, parentControl, THIPanel::frDialogClientEdge, 0, 255, 150, 25);

    // Sized by kWorkInputCount, which is 2: one input for each WorkInput entry.
    boundary_ = boundaryElement(rt, kWorkInputCount);

    display_ = std::make_unique<THILedNumber>(rt);
    place(*display_, 0, 0, 140, 15);
    // A string, not a one-character literal: GCC 12 misreads that assignment (its bug 105329).
    display_->text = std::string("0");
    display_->alignment = LedAlignment::Right;
    display_->accessibleName = utf8ToCp1251("Итог");
    display_->hint = utf8ToCp1251("Итог: сумма последнего месяца");
    display_->init(panel_.get());

    // The boundary learns its scheme and container before any link is made through it.
    setBoundary(boundary_.get());
    boundary_->setSchemeObject(this);
    boundary_->setContainer(&container);

    boundary_->workLink(kShowValue).connect(*display_, THILedNumber::doValue);
    boundary_->workLink(kShowOverflow).connect(*display_, THILedNumber::doOverflow);
    // Links run both ways: work flows in from the boundary, while the tool tip's data is pulled
    // out of it.
    display_->dataHint.connect(*boundary_, kPlanTip);

    THIMainForm::enableTabulationFor(*panel_);
    setVisualRoot(panel_.get());
}

TClassChildPanelEx_1F794A0::~TClassChildPanelEx_1F794A0() = default;

std::unique_ptr<TClassMultiBase> TClassChildPanelEx_1F794A0::create(THIMultiElementEx& container,
                                                                    Element* parentControl) {
    // Matches the creation-callback signature, so the container can build this scheme without
    // knowing its type.
    return std::make_unique<TClassChildPanelEx_1F794A0>(container, parentControl);
}

} // namespace fli
