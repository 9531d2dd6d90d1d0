#include "hiMultiElementEx_1F78790.h"

#include "SchemeBuilding.h"

#include "runtime/containers/THIEditMultiEx.h"
#include "runtime/containers/THIMultiElementEx.h"
#include "runtime/elements/AmountFormatter.h"

namespace fli {

NumberFormattingScheme::NumberFormattingScheme(THIMultiElementEx& container, Element* parentControl)
    : TClassMultiBase(container, parentControl) {
    Runtime& rt = container.runtime();
    boundaryElement_ = boundaryElement(rt, kWorkInputCount);
    formatter_ = std::make_unique<AmountFormatter>(rt);

    setBoundary(boundaryElement_.get());
    boundaryElement_->setSchemeObject(this);
    boundaryElement_->setContainer(&container);

    boundaryElement_->workLink(kFormat).connect(*formatter_, AmountFormatter::doFormat);
    formatter_->onResult.connect(*boundaryElement_, kFormatted);

    setVisualRoot(nullptr); // non-visual
}

NumberFormattingScheme::~NumberFormattingScheme() = default;

std::unique_ptr<TClassMultiBase> TClassMultiElementEx_1F78790::create(THIMultiElementEx& container,
                                                                      Element* parentControl) {
    return std::make_unique<TClassMultiElementEx_1F78790>(container, parentControl);
}

} // namespace fli
