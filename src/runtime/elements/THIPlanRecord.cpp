/*
 * Implements THIPlanRecord: events write into facts_ and every data output reads from it. The
 * outputs keep answering the plan of the latest doStart until the next one.
 */
#include "THIPlanRecord.h"

#include "runtime/Convert.h"

namespace fli {

void THIPlanRecord::onEvent(int input, TData& data) {
    PlanFacts& record = facts_;
    switch (static_cast<EventInput>(input)) {
    case EventInput::doStart:
        // The reset comes first so that months, the final amount and the stop mark from the
        // previous plan are cleared. The four inputs are then read without the arriving value.
        record = PlanFacts{};
        record.calculated = true;
        record.deposit = toInteger(dataSum.read());
        record.percent = localTextOf(dataPercent.read());
        record.term = toInteger(dataTerm.read());
        record.currency = localTextOf(dataCurrency.read());
        break;
    case EventInput::doAmount:
        // Each doAmount counts one more month. After three of them, months is 3 and finalAmount
        // holds the third month's amount.
        ++record.months;
        record.finalAmount = toInteger(data);
        break;
    case EventInput::doOverflow:
        // The limit was passed by the month after the last one counted, so with 5 months recorded,
        // stoppedAt becomes 6.
        record.stoppedAt = record.months + 1;
        break;
    default:
        break;
    }
}

void THIPlanRecord::readData(int output, TData& out) {
    const PlanFacts& record = facts_;
    switch (static_cast<DataOutput>(output)) {
    case DataOutput::deposit:
        // deposit and finalAmount are narrowed to 32 bits as they are answered.
        out = TData::integer(std::int32_t(record.deposit));
        break;
    case DataOutput::percent:
        out = TData::string(record.percent);
        break;
    case DataOutput::term:
        out = TData::integer(record.term);
        break;
    case DataOutput::currency:
        out = TData::string(record.currency);
        break;
    case DataOutput::months:
        out = TData::integer(record.months);
        break;
    case DataOutput::finalAmount:
        out = TData::integer(std::int32_t(record.finalAmount));
        break;
    case DataOutput::stoppedAt:
        out = TData::integer(record.stoppedAt);
        break;
    case DataOutput::tip:
        out = TData::string(planTip(record, runtime()));
        break;
    case DataOutput::plan:
        out = objectData(handedOut_, record);
        break;
    default:
        Element::readData(output, out);
        break;
    }
}

} // namespace fli
