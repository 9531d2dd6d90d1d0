#include "THIMathParse.h"

#include "formula/Evaluator.h"
#include "formula/NumberText.h"
#include "runtime/Convert.h"
#include "runtime/TextMask.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fli {

using formula::Failure;
using formula::Number;

void THIMathParse::setArgCount(int count) {
    count = std::max(count, 0);
    // The running scan reads the inputs in place: a source that changes the count while
    // it is read has it applied when the calculation is over.
    if (busy_) {
        deferredArgCount_ = count;
        return;
    }
    args_.resize(static_cast<std::size_t>(count));
}

void THIMathParse::setFormula(std::string_view text) {
    // The scan keeps pointing into stored_, so it is rebuilt only when the next
    // calculation starts.
    formula_.assign(text);
    storedStale_ = true;
}

void THIMathParse::setDefault(double value) {
    default_ = std::isfinite(value) ? value : 0.0;
    last_ = default_;
    position_ = -1;
    errorKind_ = -1;
}

void THIMathParse::onEvent(int input, TData& data) {
    if (EventInput(input) == EventInput::doCalc) calculate(data);
}

inline void THIMathParse::deliver(double real, std::int32_t integer) {
    TData value;
    if (resultType == ResultType::Real) {
        value.type = DataType::Real;
        value.rdata = real;
    } else {
        value.type = DataType::Integer;
        value.idata = integer;
    }
    onResult.fire(value);
}

void THIMathParse::calculate(TData& data) {
    // A source that answered a read by calculating this element again would pull the
    // ground from under the running scan: such a call is refused.
    if (busy_) return;
    busy_ = true;
    // The values that came with the call are ours to consume: an argument that answers
    // Break takes the first of them.
    pending_ = &data;
    if (++stamp_ == 0) forgetStamps();
    if (position_ >= 0) last_ = default_; // '%0' starts again after a failure
    errorKind_ = -1;
    if (storedStale_) storeFormula();

    formula::Options options;
    options.argumentCount = argCount();
    options.angleFactor = angleUnit == AngleUnit::Degrees ? formula::kDegree : 1.0;
    options.lastResult = last_;
    const formula::Outcome outcome = formula::evaluate(stored_, options, *this);
    pending_ = nullptr;
    busy_ = false;
    if (deferredArgCount_ >= 0) applyArgCount();
    if (!outcome.ok()) {
        fail(outcome.failure, outcome.position);
        return;
    }

    last_ = outcome.value;
    std::int32_t integer = 0;
    if (resultType == ResultType::Integer) {
        const auto whole = toInt64HalfEven(outcome.value);
        if (!whole ||
            (rejectInt32Overflow && (*whole < std::numeric_limits<std::int32_t>::min() ||
                                     *whole > std::numeric_limits<std::int32_t>::max()))) {
            fail(Failure::Calculation, outcome.position);
            return;
        }
        integer = static_cast<std::int32_t>(static_cast<std::uint32_t>(*whole));
    }
    position_ = -1;
    // Without a link the value is only read through the result output.
    if (onResult.linked()) deliver(outcome.value, integer);
}

void THIMathParse::applyArgCount() {
    setArgCount(deferredArgCount_);
    deferredArgCount_ = -1;
}

void THIMathParse::forgetStamps() { // after 2^32 calculations
    for (Argument& a : args_)
        a.stamp = 0;
    stamp_ = 1;
}

void THIMathParse::storeFormula() {
    stored_ = formula_;
    stored_.push_back(formula::kEndOfText);
    storedStale_ = false;
}

void THIMathParse::fail(Failure kind, int position) {
    errorKind_ = static_cast<int>(kind);
    position_ = position;
    if (onError.linked()) {
        onError.fire(TData::integer(errorKind_));
    } else {
        runtime().messageBox(runtime().mainWindow(), Cp1251Text("String-Debug"),
                             errorMessage(errorKind_, position));
    }
}

Cp1251Text THIMathParse::errorMessage(int kind, int position) const {
    const Cp1251Text text =
        kind == 0 ? runtime().localText("MathParse", "Ошибка синтаксиса в элементе MathParser\r\n"
                                                     "Обнаружена в позиции %1")
                  : runtime().localText("MathParse", "Ошибка вычисления в элементе MathParser\r\n"
                                                     "Обнаружена в позиции %1");
    return fillMask(text, {Cp1251Text::number(position)});
}

void THIMathParse::readData(int output, TData& out) {
    if (DataOutput(output) != DataOutput::result) {
        Element::readData(output, out);
        return;
    }
    if (errorKind_ >= 0) {
        out = TData();
        out.idata = errorKind_;
        out.sdata = kFailureRecord;
    } else if (resultType == ResultType::Real) {
        out = TData::real(last_);
    } else {
        // Only a default value can be beyond 2^63 here: it reads as 0.
        const auto whole = toInt64HalfEven(last_);
        out = TData::integer(whole ? static_cast<std::int32_t>(static_cast<std::uint32_t>(*whole))
                                   : 0);
    }
}

// A value as a number: Integer, Real and String (lenient) by value, anything else 0.
// A String beyond the double range, and a Real that is not finite, cannot be calculated
// with.
Number THIMathParse::toNumber(const TData& value) const {
    const auto v = toRealChecked(value);
    if (!v || !std::isfinite(*v)) return Number::failed(Failure::Calculation);
    return Number::of(*v);
}

Number THIMathParse::argument(int i) {
    const auto k = static_cast<std::size_t>(i - 1);
    if (k >= args_.size()) return Number::of(0.0); // the scan asks for 1 to argCount()
    Argument& a = args_[k];
    if (a.stamp == stamp_) return Number::of(a.value);
    // The linked source unless it answers Break, else the first pending value. The
    // answer goes into one reused value: a read allocates nothing once the text storage
    // has grown to fit.
    TData& value = answer_;
    a.input.readInto(value);
    // The usual answers are read without the general conversion.
    double v;
    if (value.type == DataType::String && shortDigits(value.sdata, v)) {
        // the text of an edit box or a shared variable: plain digits
    } else if (value.type == DataType::Real) {
        v = value.rdata;
        if (!std::isfinite(v)) return Number::failed(Failure::Calculation);
    } else if (value.type == DataType::Integer) {
        v = double(value.idata);
    } else {
        const Number n = unusualArgument(value);
        if (!n.ok()) return n;
        v = n.value;
    }
    a.value = v;
    a.stamp = stamp_;
    return Number::of(v);
}

// A String of 1 to 15 plain digits, read as the lenient reading would: exactly.
bool THIMathParse::shortDigits(const std::string& text, double& out) {
    const std::size_t size = text.size();
    if (size - 1 >= 15) return false;
    const char* p = text.data();
    std::uint64_t m = 0;
    for (std::size_t j = 0; j < size; ++j) {
        const unsigned d = unsigned(static_cast<unsigned char>(p[j])) - '0';
        if (d >= 10) return false;
        m = m * 10 + d;
    }
    out = double(m);
    return true;
}

// Every other answer: Break takes the first pending value, a failed formula element's
// result carries its failure on, and the rest goes through the general conversion.
Number THIMathParse::unusualArgument(TData& value) {
    if (value.isBreak()) value = pending_ ? pending_->takeFirst() : TData();
    if (value.isNull() && value.sdata == kFailureRecord)
        return Number::failed(value.idata > 0 ? Failure::Calculation : Failure::Syntax);
    return toNumber(value);
}

formula::Collection THIMathParse::array(int i) {
    const auto k = static_cast<std::size_t>(i - 1);
    if (k >= args_.size()) return {};
    const TData value = args_[k].input.read();
    return {value.type == DataType::Array ? value.object : nullptr};
}

Number THIMathParse::arrayItem(formula::Collection array, double x) {
    TData item;
    if (!static_cast<DataArray*>(array.object)->read(TData::real(x), item))
        return Number::failed(Failure::Calculation);
    return toNumber(item);
}

formula::Collection THIMathParse::matrix(int i) {
    const auto k = static_cast<std::size_t>(i - 1);
    if (k >= args_.size()) return {};
    const TData value = args_[k].input.read();
    return {value.type == DataType::Matrix ? value.object : nullptr};
}

Number THIMathParse::matrixCell(formula::Collection matrix, std::int32_t x, std::int32_t y) {
    const TData cell = static_cast<DataMatrix*>(matrix.object)->read(x, y);
    if (cell.isNull()) return Number::failed(Failure::Calculation);
    return toNumber(cell);
}

Number THIMathParse::call(int i, double x) {
    const auto k = static_cast<std::size_t>(i - 1);
    if (k >= args_.size()) return Number::of(0.0);
    // Unlinked, the answer is Break, which counts as 0.
    const TData answer = args_[k].input.ask(TData::real(x));
    if (answer.isNull()) return Number::failed(Failure::Calculation);
    return toNumber(answer);
}

} // namespace fli
