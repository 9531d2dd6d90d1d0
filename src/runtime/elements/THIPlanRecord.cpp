#include "THIPlanRecord.h"

#include "runtime/Convert.h"

namespace fli {

void THIPlanRecord::onEvent(int input, TData& data) {
    PlanFacts& record = record_.value;
    switch (input) {
    case doStart:
        record = PlanFacts{};
        record.calculated = true;
        record.deposit = toInteger(dataSum.read());
        record.percent = localTextOf(dataPercent.read());
        record.term = toInteger(dataTerm.read());
        record.currency = localTextOf(dataCurrency.read());
        break;
    case doAmount:
        ++record.months;
        record.finalAmount = toInteger(data);
        break;
    case doOverflow:
        record.stoppedAt = record.months + 1;
        break;
    default:
        break;
    }
}

void THIPlanRecord::readData(int output, TData& out) {
    const PlanFacts& record = record_.value;
    switch (output) {
    case deposit:
        out = TData::integer(std::int32_t(record.deposit));
        break;
    case percent:
        out = TData::string(record.percent);
        break;
    case term:
        out = TData::integer(record.term);
        break;
    case currency:
        out = TData::string(record.currency);
        break;
    case months:
        out = TData::integer(record.months);
        break;
    case finalAmount:
        out = TData::integer(std::int32_t(record.finalAmount));
        break;
    case stoppedAt:
        out = TData::integer(record.stoppedAt);
        break;
    case tip:
        out = TData::string(planTip(record, runtime()));
        break;
    case plan:
        out = objectData(record_);
        break;
    default:
        Element::readData(output, out);
        break;
    }
}

} // namespace fli
