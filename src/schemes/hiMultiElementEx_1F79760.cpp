#include "hiMultiElementEx_1F79760.h"

#include "hiMultiElementEx_1F78790.h"

#include "runtime/containers/THIEditMultiEx.h"
#include "runtime/containers/THIMultiElementEx.h"

namespace fli {

TClassMultiElementEx_1F79760::TClassMultiElementEx_1F79760(THIMultiElementEx& container,
                                                           Element* parentControl,
                                                           void* ownerScheme)
    : TClassMultiBase(container, parentControl, ownerScheme), ownerScheme_(ownerScheme) {
    Runtime& rt = container.runtime();
    boundaryElement_ = std::make_unique<THIEditMultiEx>(rt);
    boundaryElement_->setWorkLinkCount(1);
    boundaryElement_->setDataOutputCount(0);
    formatter_ = std::make_unique<AmountFormatter>(rt);

    setBoundary(boundaryElement_.get());
    boundaryElement_->setSchemeObject(this);
    boundaryElement_->setContainer(&container);

    boundaryElement_->workLink(0).connect(*formatter_, AmountFormatter::doFormat);
    formatter_->onResult.connect(*boundaryElement_, 0);

    setVisualRoot(nullptr); // non-visual
}

TClassMultiElementEx_1F79760::~TClassMultiElementEx_1F79760() {
    formatter_.reset();
    boundaryElement_.reset();
}

THIEditMultiEx* TClassMultiElementEx_1F79760::create(THIMultiElementEx& container,
                                                     Element* parentControl, void* ownerScheme) {
    return (new TClassMultiElementEx_1F79760(container, parentControl, ownerScheme))->boundary();
}

} // namespace fli
