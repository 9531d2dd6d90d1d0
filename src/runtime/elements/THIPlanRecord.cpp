#include "THIPlanRecord.h"

#include "runtime/Convert.h"

namespace fli {

void THIPlanRecord::onEvent(int input, TData& data) {
    switch (input) {
    case doStart:
        facts_ = PlanFacts{};
        facts_.calculated = true;
        facts_.deposit = toInteger(dataSum.read());
        facts_.percent = toText(dataPercent.read());
        facts_.term = toInteger(dataTerm.read());
        facts_.currency = toText(dataCurrency.read());
        break;
    case doAmount:
        ++facts_.months;
        facts_.finalAmount = toInteger(data);
        break;
    case doOverflow:
        facts_.stoppedAt = facts_.months + 1;
        break;
    default:
        break;
    }
}

void THIPlanRecord::readData(int output, TData& out) {
    switch (output) {
    case deposit:
        out = TData::integer(std::int32_t(facts_.deposit));
        break;
    case percent:
        out = TData::string(facts_.percent);
        break;
    case term:
        out = TData::integer(facts_.term);
        break;
    case currency:
        out = TData::string(facts_.currency);
        break;
    case months:
        out = TData::integer(facts_.months);
        break;
    case finalAmount:
        out = TData::integer(std::int32_t(facts_.finalAmount));
        break;
    case stoppedAt:
        out = TData::integer(facts_.stoppedAt);
        break;
    case tip:
        out = TData::string(planTip(facts_, runtime()));
        break;
    default:
        Element::readData(output, out);
        break;
    }
}

} // namespace fli
