#include "hiMultiElementEx_1F78790.h"

#include "SchemeBuilding.h"

#include "runtime/AmountText.h"
#include "runtime/Convert.h"
#include "runtime/containers/THIEditMultiEx.h"
#include "runtime/containers/THIMultiElementEx.h"

namespace fli {

TData formatAmount(const TData& value) {
    if (value.type == DataType::Integer) {
        // One of at most three digits stays the Integer it was.
        if (value.idata > -1000 && value.idata < 1000) return value.first();
        return TData::string(groupedAmount(value.idata));
    }
    // Texts and the kinds no caller sends: the separators go by length alone.
    std::string text = toText(value);
    if (text.size() <= 3) return value.first();
    if (text.size() > 6) text.insert(text.size() - 6, 1, '.');
    text.insert(text.size() - 3, 1, '.');
    return TData::string(std::move(text));
}

void AmountFormatter::onEvent(int input, TData& data) {
    if (input == doFormat) onResult.fire(formatAmount(data));
}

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
