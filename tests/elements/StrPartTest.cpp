/*
 * Tests the splitter. It finds the first occurrence of its separator in the arriving value's text,
 * then fires the part before it on onLeft and the rest on onRight, both as strings. With no match,
 * or with an empty separator, neither output fires.
 */
#include "runtime/elements/THIStrPart.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

using namespace fli;
using namespace fli::test;

TEST(THIStrPart, SplitsAtTheFirstSeparatorOrFiresNothing) {
    struct Case {
        const char* name;
        std::string separator;
        TData in;
        std::vector<std::string> left, right;
    };
    // An Integer is split through its text, so 456 split at "5" gives "4" and "6". "45%" gives an
    // empty right part.
    const Case cases[] = {
        {"percentage pick", "%", TData::string("45%"), {"45"}, {""}},
        {"first of several separators", "%", TData::string("a%b%c"), {"a"}, {"b%c"}},
        {"separator first gives an empty left part", "%", TData::string("%5"), {""}, {"5"}},
        {"longer separator", "->", TData::string("x->y"), {"x"}, {"y"}},
        {"integer read as its text", "5", TData::integer(456), {"4"}, {"6"}},
        {"no separator: nothing", "%", TData::string("45"), {}, {}},
        {"empty separator never matches", "", TData::string("45%"), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveRuntime live;
        THIStrPart splitter(live.runtime);
        splitter.separator = c.separator;
        std::vector<std::string> order;
        Recorder left(live.runtime), right(live.runtime);
        left.then = [&](int, TData&) { order.push_back("left"); };
        right.then = [&](int, TData&) { order.push_back("right"); };
        splitter.onLeft.connect(left, 0);
        splitter.onRight.connect(right, 0);
        TData arriving = c.in;
        sendTo(splitter, THIStrPart::EventInput::doSplit, arriving);
        EXPECT_EQ(left.texts(), c.left);
        EXPECT_EQ(right.texts(), c.right);
        // Order is checked only when a split happened, since with no match nothing is logged.
        if (!c.left.empty()) {
            EXPECT_EQ(order, (std::vector<std::string>{"left", "right"}));
            EXPECT_EQ(left.last().type, DataType::String);
        }
    }
}
