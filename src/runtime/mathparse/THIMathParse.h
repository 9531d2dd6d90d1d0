// The formula element: a calculate call reads the arguments '%1' ... '%N' from the data
// inputs, evaluates the formula in one pass and fires the result, or reports the failure
// through the error event (when linked) or a message box.
#pragma once

#include "formula/ArgumentProvider.h"
#include "runtime/Element.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fli {

class THIMathParse : public Element, private formula::ArgumentProvider {
public:
    enum class EventInput { doCalc };
    enum class DataOutput { result };
    enum class AngleUnit : std::uint8_t { Radians, Degrees };
    enum class ResultType : std::uint8_t { Integer, Real };

    using Element::Element;

    // Settings, in the order a scheme gives them.
    // The number of argument inputs; resizes the inputs and the argument cache. Set
    // during a calculation (by a source being read), it applies when that one is over.
    void setArgCount(int count);
    int argCount() const { return static_cast<int>(args_.size()); }
    // Windows-1251 text. One longer than 32766 characters fails as a syntax error at
    // position 0 when calculated.
    void setFormula(std::string_view text);
    const std::string& formula() const { return formula_; }
    // How the result is delivered: an Integer (rounded, ties to even, low 32 bits) or
    // a Real.
    ResultType resultType = ResultType::Integer;
    // The value of '%0' before the first calculation and after a failed one. Setting it
    // also makes it the last result and clears the error state; a value that is not a
    // finite number counts as 0.
    void setDefault(double value);
    double defaultValue() const { return default_; }
    AngleUnit angleUnit = AngleUnit::Radians;
    // With an Integer result type: a rounded result outside the 32-bit range fails as a
    // calculation error at the end of the formula instead of being delivered as its
    // low 32 bits.
    bool rejectInt32Overflow = false;

    // Argument input i, for i from 1 to argCount().
    DataInput& arg(int i) { return args_.at(static_cast<std::size_t>(i - 1)).input; }

    EventOutput onResult; // Integer or Real, by the result type
    EventOutput onError;  // Integer: 0 syntax error, 1 calculation error

    void onEvent(int input, TData& data) override;
    void readData(int output, TData& out) override;

    // The state kept between calculations.
    double lastResult() const { return last_; }
    // -1 none, 0 syntax error, 1 calculation error.
    int errorKind() const { return errorKind_; }
    // The failure position after a failed calculation, else -1.
    int errorPosition() const { return errorKind_ < 0 ? -1 : position_; }

    // The message box text for a failure, in the person's language.
    Cp1251Text errorMessage(int kind, int position) const;
    // The failure record that the result output gives after a failure.
    static constexpr std::string_view kFailureRecord = "MathParse Exception";

private:
    void calculate(TData& data);
    [[gnu::always_inline]] void deliver(double real, std::int32_t integer);
    // The rarer steps of a calculation, kept out of its way.
    [[gnu::noinline]] void applyArgCount();
    [[gnu::noinline]] void forgetStamps();
    [[gnu::noinline]] void storeFormula();
    [[gnu::noinline]] void fail(formula::Failure kind, int position);
    formula::Number toNumber(const TData& value) const;
    static bool shortDigits(const std::string& text, double& out);
    [[gnu::noinline]] formula::Number unusualArgument(TData& value);

    formula::Number argument(int i) override;
    formula::Collection array(int i) override;
    formula::Number arrayItem(formula::Collection array, double x) override;
    formula::Collection matrix(int i) override;
    formula::Number matrixCell(formula::Collection matrix, std::int32_t x, std::int32_t y) override;
    formula::Number call(int i, double x) override;

    std::string formula_;
    std::string stored_; // formula_ and the end character, as the scan reads it
    bool storedStale_ = true;
    bool busy_ = false; // a calculation is running
    // An argument input with its cache: its value counts as read when its stamp is this
    // calculation's.
    struct Argument {
        DataInput input;
        double value = 0.0;
        std::uint32_t stamp = 0;
    };
    std::vector<Argument> args_;
    std::uint32_t stamp_ = 0;
    int deferredArgCount_ = -1; // a count set during a calculation, else -1
    TData* pending_ = nullptr;  // the values that came with the calculate call
    TData answer_;              // the latest argument read, reused
    double default_ = 0.0;
    double last_ = 0.0;
    int position_ = -1; // -1 after a success, else the failure position
    int errorKind_ = -1;
};

} // namespace fli
