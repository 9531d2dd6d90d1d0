// Keeps what the latest recalculation used and produced, so that whatever describes the
// plan later (the read-out's tool tip, a printed page) shows the plan in the table and
// never the inputs as they stand since: an emptied sum box starts no recalculation.
#pragma once

#include "PlanSummary.h"
#include "runtime/Element.h"
#include "runtime/ObjectData.h"

namespace fli {

// doStart reads the four data inputs and forgets the previous plan; doAmount counts one
// month and keeps its amount (the rounded Integer); doOverflow notes that the next month
// passed the limit. The data outputs answer what was recorded; `plan` answers the whole
// record, an Object value holding the PlanFacts (objectIn<PlanFacts>).
class THIPlanRecord : public Element {
public:
    enum class EventInput { doStart, doAmount, doOverflow };
    enum class DataOutput {
        deposit,
        percent,
        term,
        currency,
        months,
        finalAmount,
        stoppedAt,
        tip,
        plan
    };

    using Element::Element;

    DataInput dataSum;      // the sum box
    DataInput dataPercent;  // the monthly percentage, "45"
    DataInput dataTerm;     // the term box
    DataInput dataCurrency; // the currency label

    const PlanFacts& facts() const { return facts_; }

    void onEvent(int input, TData& data) override;
    void readData(int output, TData& out) override;

private:
    PlanFacts facts_;
    ObjectOf<PlanFacts> handedOut_; // what `plan` last handed along
};

} // namespace fli
