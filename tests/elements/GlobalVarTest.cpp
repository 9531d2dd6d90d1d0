#include "runtime/elements/THIGlobalVar.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

using namespace fli;
using namespace fli::test;

namespace {

TData readVar(THIGlobalVar& var) {
    TData out;
    readFrom(var, THIGlobalVar::DataOutput::var, out);
    return out;
}

} // namespace

TEST(THIGlobalVar, ElementsOfOneNameShareTheCellAndStoreOnlyTheFirstValue) {
    LiveRuntime live;
    THIGlobalVar writer(live.runtime), reader(live.runtime), other(live.runtime);
    writer.name = "Str";
    reader.name = "str";
    other.name = "\xF1\xF2\xF0"; // "стр": Cyrillic, and not the same name as "str"
    EXPECT_TRUE(readVar(reader).isNull());

    Recorder written(live.runtime);
    // By the time the written event fires, the cell already holds the value.
    written.then = [&](int, TData&) { EXPECT_EQ(readVar(reader).idata, 1450); };
    writer.onValue.connect(written, 0);
    TData arriving = chain({TData::integer(1450), TData::string("dropped")});
    sendTo(writer, THIGlobalVar::EventInput::doValue, arriving);

    ASSERT_EQ(written.calls.size(), 1u);
    EXPECT_EQ(written.last().idata, 1450);
    const TData got = readVar(reader);
    EXPECT_EQ(got.type, DataType::Integer);
    EXPECT_EQ(got.next(), nullptr);
    EXPECT_TRUE(readVar(other).isNull());
    EXPECT_EQ(live.runtime.sharedCell("STR").idata, 1450);

    // A read is a copy: changing it leaves the cell alone.
    TData copy = readVar(reader);
    copy.idata = 0;
    EXPECT_EQ(readVar(writer).idata, 1450);

    TData unknown;
    reader.readData(static_cast<int>(THIGlobalVar::DataOutput::var) + 1, unknown);
    EXPECT_TRUE(unknown.isBreak());
}
