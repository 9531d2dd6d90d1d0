// The elements of the currency choice: the comparison, the channel index and the list
// of labels, alone and wired as the main window wires them.
#include "runtime/elements/THIChanelToIndex.h"
#include "runtime/elements/THIIf_else.h"
#include "runtime/elements/THIStrList.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <memory>

using namespace fli;
using namespace fli::test;

namespace {

const std::string kLabels = "\xD0\xF3\xE1.\r\n$\r\n\x88\r\n\xC3\xF0\xE8\xE2."; // Руб. $ € Грив.

} // namespace

// Each case compares the arriving first operand against op2. A pair of Integers is compared as
// integers; any other pair, text and empty values included, is compared as reals. Exactly one of
// onTrue and onFalse fires per compare.
TEST(THIIf_else, ComparesTwoIntegersAsIntegersAndAnythingElseAsReals) {
    using C = THIIf_else::Comparison;
    struct Case {
        const char* name;
        C comparison;
        TData first, second;
        bool expected;
    };
    const Case cases[] = {
        {"checked button equals 1", C::Equal, TData::integer(1), TData::integer(1), true},
        {"unchecked button", C::Equal, TData::integer(0), TData::integer(1), false},
        {"length 7 more than 6", C::Greater, TData::integer(7), TData::integer(6), true},
        {"length 6 not more than 6", C::Greater, TData::integer(6), TData::integer(6), false},
        // As reals: 6.5 > 6, which an integer comparison (6 > 6) would miss.
        {"real against integer", C::Greater, TData::real(6.5), TData::integer(6), true},
        {"integer against a close real", C::Equal, TData::integer(6), TData::real(6.4), false},
        {"integer against an equal real", C::Equal, TData::integer(6), TData::real(6.0), true},
        // Rounding 5.5 to an integer first would make this 6 > 6, false.
        {"integer against a real half", C::Greater, TData::integer(6), TData::real(5.5), true},
        {"text read leniently", C::Greater, TData::string("10"), TData::integer(6), true},
        {"text without digits is 0", C::Equal, TData::string("abc"), TData::integer(0), true},
        {"empty first operand is 0", C::Less, TData(), TData::integer(1), true},
        {"less", C::Less, TData::integer(-2), TData::integer(-1), true},
        {"not equal", C::NotEqual, TData::integer(3), TData::integer(3), false},
        {"greater or equal", C::GreaterOrEqual, TData::integer(3), TData::integer(3), true},
        {"less or equal", C::LessOrEqual, TData::real(3.5), TData::integer(3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveRuntime live;
        THIIf_else check(live.runtime);
        check.comparison = c.comparison;
        // op2 is the fixed second operand. dataOp1 is left unlinked, so the arriving value itself
        // is the first operand.
        check.op2 = c.second;
        Recorder onTrue(live.runtime), onFalse(live.runtime);
        check.onTrue.connect(onTrue, 0);
        check.onFalse.connect(onFalse, 0);
        TData arriving = c.first; // first operand unlinked without a default
        sendTo(check, THIIf_else::EventInput::doCompare, arriving);
        EXPECT_EQ(onTrue.calls.size(), c.expected ? 1u : 0u);
        EXPECT_EQ(onFalse.calls.size(), c.expected ? 0u : 1u);
    }
}

// With a linked first operand (the button's 1 equals op2's 1), the arriving two-member chain
// reaches onTrue with both members intact.
TEST(THIIf_else, FiresAnUnchangedCopyOfTheArrivingValue) {
    LiveRuntime live;
    THIIf_else check(live.runtime);
    check.op2 = TData::integer(1);
    Source button(live.runtime, TData::integer(1));
    check.dataOp1.connect(button, 0);
    Recorder onTrue(live.runtime);
    check.onTrue.connect(onTrue, 0);
    // A linked first operand leaves the arriving chain whole; an unlinked one would not.
    TData arriving = chain({TData::string("click"), TData::integer(5)});
    sendTo(check, THIIf_else::EventInput::doCompare, arriving);
    ASSERT_EQ(onTrue.calls.size(), 1u);
    ASSERT_EQ(members(onTrue.last()).size(), 2u);
    EXPECT_EQ(onTrue.last().sdata, "click");

    // Unlinked again: the chain's first member, 0, now serves as the operand, and 0 equals the new
    // op2 of 0.
    check.dataOp1.disconnect();
    check.op2 = TData::integer(0);
    check.comparison = THIIf_else::Comparison::Equal;
    TData again = chain({TData::integer(0), TData::integer(5)});
    sendTo(check, THIIf_else::EventInput::doCompare, again);
    ASSERT_EQ(onTrue.calls.size(), 2u);
    EXPECT_EQ(members(onTrue.last()).size(), 2u); // consumed for the operand, yet sent whole
}

// Built with 4 channels. A value arriving on channel k fires onIndex with the Integer k, whatever
// the data. Sending 3, 0 and 2 in that order shows the output is the channel number, not a count.
// Connecting an output to channel 4 or -1 throws std::out_of_range and leaves that output
// unlinked.
TEST(THIChanelToIndex, InputKFiresTheIntegerKAndALinkBeyondItsChannelsThrows) {
    LiveRuntime live;
    THIChanelToIndex index(live.runtime, 4);
    Recorder out(live.runtime);
    index.onIndex.connect(out, 0);
    for (int channel : {3, 0, 2}) {
        TData arriving = TData::string("ignored");
        sendTo(index, THIChanelToIndex::Channel(channel), arriving);
    }
    ASSERT_EQ(out.calls.size(), 3u);
    EXPECT_EQ(out.calls[0].data.type, DataType::Integer);
    EXPECT_EQ(out.texts(), (std::vector<std::string>{"3", "0", "2"}));

    EventOutput toIndex;
    for (int channel : {4, -1}) {
        SCOPED_TRACE(channel);
        EXPECT_THROW(toIndex.connect(index, THIChanelToIndex::Channel(channel)), std::out_of_range);
    }
    // The failed connects leave no partial link behind.
    EXPECT_FALSE(toIndex.linked());
}

// Text splits at CRLF, a lone LF or a lone CR. A trailing break adds no item, an empty line
// between breaks is an empty item, and empty text gives no items at all.
TEST(THIStrList, SplitsItsTextIntoItemsAtLineBreaks) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"currency labels", kLabels, {"\xD0\xF3\xE1.", "$", "\x88", "\xC3\xF0\xE8\xE2."}},
        {"a final break adds no item", "a\r\nb\r\n", {"a", "b"}},
        {"empty lines are items", "a\r\n\r\nb", {"a", "", "b"}},
        {"lone LF and CR end lines too", "a\nb\rc", {"a", "b", "c"}},
        {"empty text has no items", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime runtime;
        THIStrList list(runtime);
        list.strings = Cp1251Text::fromBytes(c.text);
        EXPECT_EQ(list.items(), c.items);
    }
}

// Before any select, currentString is an empty String and currentIndex is -1. Of the indices 2, 4
// and -1, only 2 lies within the four labels. So onSelected fires once, with the third label, and
// the two out-of-range selects leave index 2 current.
TEST(THIStrList, SelectMakesItemNCurrentAndAnOutOfRangeIndexChangesNothing) {
    LiveRuntime live;
    THIStrList labels(live.runtime);
    labels.strings = Cp1251Text::fromBytes(kLabels);
    Recorder selected(live.runtime);
    labels.onSelected.connect(selected, 0);
    EXPECT_EQ(readOf(labels, THIStrList::DataOutput::currentString).type, DataType::String);
    EXPECT_EQ(readOf(labels, THIStrList::DataOutput::currentString).sdata, "");
    EXPECT_EQ(readOf(labels, THIStrList::DataOutput::currentIndex).idata, -1);

    for (int n : {2, 4, -1}) {
        TData arriving = TData::integer(n);
        sendTo(labels, THIStrList::EventInput::doSelect, arriving);
    }
    EXPECT_EQ(selected.texts(), (std::vector<std::string>{"\x88"}));
    EXPECT_EQ(selected.last().type, DataType::String);
    EXPECT_EQ(readOf(labels, THIStrList::DataOutput::currentString).sdata, "\x88");
    EXPECT_EQ(readOf(labels, THIStrList::DataOutput::currentIndex).idata, 2);

    // A linked index input is read instead of the arriving value.
    Source index(live.runtime, TData::integer(0));
    labels.dataIndex.connect(index, 0);
    TData arriving = TData::integer(3);
    sendTo(labels, THIStrList::EventInput::doSelect, arriving);
    EXPECT_EQ(readOf(labels, THIStrList::DataOutput::currentString).sdata, "\xD0\xF3\xE1.");
}

// Wiring as the main window uses it: four button sources, each read by its own If_else through
// dataOp1 and compared with 1. Each onTrue goes to the matching channel of one ChanelToIndex,
// whose onIndex selects a label in the StrList. The StrList's onSelected stands for the
// recalculation.
TEST(CurrencyChoice, ACheckedButtonMakesItsLabelCurrentAndTriggersOnce) {
    LiveRuntime live;
    Runtime& rt = live.runtime;
    std::vector<std::unique_ptr<Source>> buttons;
    std::vector<std::unique_ptr<THIIf_else>> checks;
    THIChanelToIndex index(rt, 4);
    THIStrList labels(rt);
    labels.strings = Cp1251Text::fromBytes(kLabels);
    Recorder recalculation(rt);
    for (int k = 0; k < 4; ++k) {
        buttons.push_back(std::make_unique<Source>(rt, TData::integer(0)));
        checks.push_back(std::make_unique<THIIf_else>(rt));
        checks[k]->op2 = TData::integer(1);
        checks[k]->dataOp1.connect(*buttons[k], 0);
        checks[k]->onTrue.connect(index, THIChanelToIndex::Channel(k));
    }
    index.onIndex.connect(labels, THIStrList::EventInput::doSelect);
    labels.onSelected.connect(recalculation, 0);

    // A click sets every button, so at most the clicked one holds 1. It then fires only that
    // button's comparison, with an empty value, because the operand comes from the button.
    auto click = [&](int k, bool checked) {
        for (int j = 0; j < 4; ++j)
            buttons[j]->value = TData::integer(j == k && checked ? 1 : 0);
        TData empty;
        sendTo(*checks[k], THIIf_else::EventInput::doCompare, empty);
    };
    click(1, true);
    click(2, false); // not checked: nothing happens
    click(1, true);  // the same button again: recalculates again
    // Both clicks on button 1 reached the recalculation, each with the second label; the unchecked
    // click on button 2 added nothing.
    EXPECT_EQ(recalculation.texts(), (std::vector<std::string>{"$", "$"}));
    click(3, true);
    EXPECT_EQ(readOf(labels, THIStrList::DataOutput::currentString).sdata, "\xC3\xF0\xE8\xE2.");
}
