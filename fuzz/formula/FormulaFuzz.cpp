// Feeds arbitrary bytes to the formula element as its formula (and as an argument text),
// with every argument form linked, and checks what must hold for any input: no crash, no
// infinity or not-a-number delivered, a failure position inside the text.
#include "runtime/Runtime.h"
#include "runtime/mathparse/THIMathParse.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using fli::DataType;
using fli::TData;

// Each instance answers one linked argument (%1 to %5), in a form chosen by run.
class Source : public fli::Element {
public:
    enum class DataOutput { value };
    using Element::Element;
    TData value;
    bool answersCall = false;

    // In call mode, out arrives holding the call's argument: a positive Real gets the stored
    // value, and anything else gets an empty TData.
    void readData(int, TData& out) override {
        if (answersCall)
            out = out.type == DataType::Real && out.rdata > 0 ? value : TData();
        else
            out = value;
    }
};

class Squares : public fli::DataArray {
public:
    bool read(const TData& index, TData& out) override {
        // Written as a negated comparison so that NaN is refused as well as indices of 1e6 or more
        // in size; index 3 reads 9.
        if (!(std::fabs(index.rdata) < 1e6)) return false;
        out = TData::real(index.rdata * index.rdata);
        return true;
    }
};

class Grid : public fli::DataMatrix {
public:
    TData read(int x, int y) override {
        // A negative column gives an empty TData; any other cell gives its coordinates as text,
        // e.g. (2, 3) gives "2,3".
        return x < 0 ? TData() : TData::string(std::to_string(x) + "," + std::to_string(y));
    }
};

class Sink : public fli::Element {
public:
    enum class EventInput { doResult };
    using Element::Element;
    void onEvent(int, TData& data) override {
        // Traps on any non-finite Real result reaching the result output.
        if (data.type == DataType::Real && !std::isfinite(data.rdata)) __builtin_trap();
    }
};

void run(std::string_view formula, bool integer) {
    fli::Runtime runtime;
    runtime.setDispatchLive(true);
    runtime.setMessageBox([](fli::Element*, std::string_view, std::string_view) {});
    Squares squares;
    Grid grid;

    Source text(runtime), whole(runtime), array(runtime), matrix(runtime), caller(runtime);
    text.value = TData::string(std::string(formula)); // lenient conversion of any bytes
    whole.value = TData::integer(-7);
    array.value.type = DataType::Array;
    array.value.object = &squares;
    matrix.value.type = DataType::Matrix;
    matrix.value.object = &grid;
    caller.answersCall = true;
    caller.value = TData::string("12,5");

    fli::THIMathParse failed(runtime); // its result output is the failure record
    // The division by zero fails, and it is calculated before e reads it, so %6 always reads a
    // failure record.
    failed.setFormula("1/0");
    TData none;
    fli::sendTo(failed, fli::THIMathParse::EventInput::doCalc, none);

    fli::THIMathParse e(runtime);
    e.setArgCount(8);
    e.setFormula(formula);
    // The integer run switches three settings together (Integer result, degrees, 32-bit overflow
    // rejected), so each input is tried under both sets.
    e.resultType =
        integer ? fli::THIMathParse::ResultType::Integer : fli::THIMathParse::ResultType::Real;
    // The default is non-zero, so a result of 1.5 can come from the default rather than from the
    // formula.
    e.setDefault(1.5);
    e.angleUnit =
        integer ? fli::THIMathParse::AngleUnit::Degrees : fli::THIMathParse::AngleUnit::Radians;
    e.rejectInt32Overflow = integer;
    e.arg(1).connect(text, Source::DataOutput::value);
    e.arg(2).connect(whole, Source::DataOutput::value);
    e.arg(3).connect(array, Source::DataOutput::value);
    e.arg(4).connect(matrix, Source::DataOutput::value);
    e.arg(5).connect(caller, Source::DataOutput::value);
    e.arg(6).connect(failed, fli::THIMathParse::DataOutput::result);
    // %7 and %8 are unlinked: they take the pending values.
    Sink sink(runtime);
    e.onResult.connect(sink, Sink::EventInput::doResult);

    for (int round = 0; round < 2; ++round) { // the second one starts from '%0'
        // Built again each round: the two pending values, 0.25 and then the text "-3e2", are what
        // %7 and %8 take.
        TData pending = TData::real(0.25);
        pending.append(TData::string("-3e2"));
        fli::sendTo(e, fli::THIMathParse::EventInput::doCalc, pending);
        if (e.errorKind() < 0) {
            if (!std::isfinite(e.lastResult())) __builtin_trap();
        } else if (e.errorPosition() < 0 || std::size_t(e.errorPosition()) > formula.size()) {
            __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes have no terminating null and may include zeros; the view carries the length.
    const std::string_view formula(reinterpret_cast<const char*>(data), size);
    run(formula, false);
    run(formula, true);
    // Always 0: any failure shows up as a crash or a trap, never as a return value.
    return 0;
}
