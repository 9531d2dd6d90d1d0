// The number formatting sub-scheme, second copy: nested in the bonus panel, it formats
// the bonus. Same content as the first copy (hiMultiElementEx_1F78790), whose
// formatting function it shares.
#pragma once

#include "runtime/containers/TClassMultiBase.h"

#include <memory>

namespace fli {

class AmountFormatter;
class Element;
class THIEditMultiEx;
class THIMultiElementEx;

class TClassMultiElementEx_1F79760 : public TClassMultiBase {
public:
    // Work input 0 takes the amount; event output 0 gives its text. No data points.
    TClassMultiElementEx_1F79760(THIMultiElementEx& container, Element* parentControl,
                                 void* ownerScheme);
    ~TClassMultiElementEx_1F79760() override;

    // The creation callback of the bonus panel's formatting container.
    static THIEditMultiEx* create(THIMultiElementEx& container, Element* parentControl,
                                  void* ownerScheme);

    void* ownerScheme() const { return ownerScheme_; }

private:
    std::unique_ptr<THIEditMultiEx> boundaryElement_;
    std::unique_ptr<AmountFormatter> formatter_;
    void* ownerScheme_;
};

} // namespace fli
