#include "THIPlanRecord.h"

#include "runtime/Convert.h"

namespace fli {

void THIPlanRecord::onEvent(int input, TData& data) {
    switch (static_cast<EventInput>(input)) {
    case EventInput::doStart:
        facts_ = PlanFacts{};
        facts_.calculated = true;
        facts_.deposit = toInteger(dataSum.read());
        facts_.percent = toText(dataPercent.read());
        facts_.term = toInteger(dataTerm.read());
        facts_.currency = toText(dataCurrency.read());
        break;
    case EventInput::doAmount:
        ++facts_.months;
        facts_.finalAmount = toInteger(data);
        break;
    case EventInput::doOverflow:
        facts_.stoppedAt = facts_.months + 1;
        break;
    default:
        break;
    }
}

void THIPlanRecord::readData(int output, TData& out) {
    switch (static_cast<DataOutput>(output)) {
    case DataOutput::deposit:
        out = TData::integer(std::int32_t(facts_.deposit));
        break;
    case DataOutput::percent:
        out = TData::string(facts_.percent);
        break;
    case DataOutput::term:
        out = TData::integer(facts_.term);
        break;
    case DataOutput::currency:
        out = TData::string(facts_.currency);
        break;
    case DataOutput::months:
        out = TData::integer(facts_.months);
        break;
    case DataOutput::finalAmount:
        out = TData::integer(std::int32_t(facts_.finalAmount));
        break;
    case DataOutput::stoppedAt:
        out = TData::integer(facts_.stoppedAt);
        break;
    case DataOutput::tip:
        out = TData::string(planTip(facts_, runtime()));
        break;
    default:
        Element::readData(output, out);
        break;
    }
}

} // namespace fli
