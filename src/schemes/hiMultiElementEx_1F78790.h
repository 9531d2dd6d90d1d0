// The number formatting sub-scheme, first copy: every month's amount of the table and
// of the LED read-out passes through it. The formatting itself is one function shared
// with the second copy (hiMultiElementEx_1F79760), kept free of Qt.
#pragma once

#include "runtime/Element.h"
#include "runtime/containers/TClassMultiBase.h"

#include <memory>

namespace fli {

class THIEditMultiEx;
class THIMultiElementEx;

// The display text of an amount. An Integer is grouped in threes from the right with
// "." over all its digits, the sign in front (1234567890 -> '1.234.567.890',
// -1234 -> '-1.234'); one of at most three digits comes back as the Integer itself.
// Any other kind is taken as text and gets "." before its last three characters when
// it is longer than three, and one more before its last six when longer than six
// ('1000.5' -> '100.0.5'); a text of at most three characters comes back unchanged,
// with its own kind. Only the first value of a chain is formatted.
TData formatAmount(const TData& value);

// The sub-scheme's one working element: formats what arrives and fires the result once,
// on the same call chain.
class AmountFormatter : public Element {
public:
    using Element::Element;
    enum Input : int { doFormat };
    EventOutput onResult;
    void onEvent(int input, TData& data) override;
};

// What both copies of the number formatting sub-scheme hold: the boundary element and the
// formatter between its work input 0 and its event output 0. No data points.
class NumberFormattingScheme : public TClassMultiBase {
public:
    // The container's work inputs and event outputs; it has no data points.
    enum WorkInput : int {
        kFormat, // an amount to format
        kWorkInputCount
    };
    enum Output : int {
        kFormatted, // its display text
        kOutputCount
    };
    static constexpr int kDataPointCount = 0;

    NumberFormattingScheme(THIMultiElementEx& container, Element* parentControl);
    ~NumberFormattingScheme() override;

private:
    // The elements, in creation order (see TClassMultiBase).
    std::unique_ptr<THIEditMultiEx> boundaryElement_;
    std::unique_ptr<AmountFormatter> formatter_;
};

// The first copy, in the main scheme: every month's amount passes through it.
class TClassMultiElementEx_1F78790 : public NumberFormattingScheme {
public:
    using NumberFormattingScheme::NumberFormattingScheme;

    // The creation callback of the main scheme's formatting container.
    static std::unique_ptr<TClassMultiBase> create(THIMultiElementEx& container,
                                                   Element* parentControl);
};

using NumberFormatting = TClassMultiElementEx_1F78790;

} // namespace fli
