/*
 * Tests the entry box in its Integer kind, its Digits kind and the kind it has by default, driving
 * it through keys, the clipboard, its doText input and reads of its Value output. EditTest's
 * integerBox puts an Integer box on the shared host window and links its change event to the
 * recording element under input 7. firedNumbers then turns the recorded calls into the list of
 * numbers fired, in order. pastedDigits, the parser behind grouped pastes, is also checked on its
 * own with either group mark. The static_asserts check at compile time which element types a box's
 * points may link to.
 */
#include "widgets/controls/THIEdit.h"
#include "ControlsFixture.h"
#include "runtime/elements/THIMath.h"
#include "widgets/controls/PastedNumber.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>

namespace fli::test {
namespace {

// A box's points fit a box only: the formula element takes neither its input nor its value.
static_assert(eventLinkable<THIEdit, THIEdit::EventInput>);
// A box's event input can't be linked from the formula element, and its data output can't be read
// by one.
static_assert(!eventLinkable<THIMath, THIEdit::EventInput>);
static_assert(!dataLinkable<THIMath, THIEdit::DataOutput>);
// A bare int is not accepted as an event input.
static_assert(!eventLinkable<THIEdit, int>);

class EditTest : public ControlsTest {
protected:
    // An integer entry box like the sum box, its change linked to the log.
    std::unique_ptr<THIEdit> integerBox(const std::string& text = "",
                                        std::int64_t maxValue = 2147483647) {
        auto box = std::make_unique<THIEdit>(runtime);
        box->left = 80, box->top = 175, box->width = 60, box->height = 20;
        box->kind = THIEdit::Kind::Integer;
        // The text is given in UTF-8 and stored in the box as Windows-1251 bytes.
        box->text = utf8ToCp1251(text);
        box->maxValue = maxValue;
        box->accessibleName = cp("Сумма");
        box->init(&host);
        // Input 7 lets firedNumbers check that each recorded call came through this link and no
        // other.
        box->onChange.connect(log, 7);
        return box;
    }

    // Every recorded call must carry an Integer. A call of another type fails the test without
    // stopping it, and its idata is still collected.
    std::vector<int> firedNumbers() const {
        std::vector<int> out;
        for (const auto& [input, value] : log.calls) {
            EXPECT_EQ(input, 7);
            EXPECT_EQ(value.type, DataType::Integer);
            out.push_back(value.idata);
        }
        return out;
    }
};

TEST_F(EditTest, TypingDigitsFiresEachNumberAsItGrows) {
    auto box = integerBox();
    typeKeys(box->edit(), "1000");
    EXPECT_EQ(box->edit()->text(), "1000");
    // Each keystroke fires the number the text then holds, so "1000" fires four times.
    EXPECT_EQ(firedNumbers(), (std::vector<int>{1, 10, 100, 1000}));
    EXPECT_EQ(box->edit()->accessibleName(), QString::fromUtf8("Сумма"));
}

TEST_F(EditTest, InitialTextStartsNothing) {
    auto box = integerBox("12");
    EXPECT_EQ(box->edit()->text(), "12");
    EXPECT_TRUE(log.calls.empty());
}

// A keystroke that would leave anything but a number within the limit is refused: the
// box keeps its text and its caret, and fires nothing.
TEST_F(EditTest, RefusedKeystrokesPutBackTextAndCaret) {
    struct Case {
        const char* name;
        const char* text;
        std::int64_t maxValue;
        int caret;
        QChar key;
    };
    // Worked limits: "214748364" with '8' appended is 2147483648, one past the 32-bit top. A '9'
    // in front of "999999999" makes ten digits. "10000" with '1' appended is 100001, over the
    // limit of 100000. A limit of 9999999999 still stops at 2147483647.
    const Case cases[] = {
        {"letter in the middle", "123", 2147483647, 1, QLatin1Char('a')},
        {"minus in front", "123", 2147483647, 0, QLatin1Char('-')},
        {"blank at the end", "123", 2147483647, 3, QLatin1Char(' ')},
        {"decimal comma", "12", 2147483647, 2, QLatin1Char(',')},
        {"Cyrillic letter", "5", 2147483647, 1, QChar(0x0416)},
        {"one past the 32-bit range", "214748364", 2147483647, 9, QLatin1Char('8')},
        {"ten digits past the range", "999999999", 2147483647, 0, QLatin1Char('9')},
        {"term limit passed", "10000", 100000, 5, QLatin1Char('1')},
        {"limit above 32 bits still ends at 2147483647", "214748364", 9999999999, 9,
         QLatin1Char('8')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every box shares one log, so each case clears it before building its own box.
        log.calls.clear();
        auto box = integerBox(c.text, c.maxValue);
        box->edit()->setCursorPosition(c.caret);
        typeKeys(box->edit(), QString(c.key));
        EXPECT_EQ(box->edit()->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(box->edit()->cursorPosition(), c.caret);
        EXPECT_TRUE(log.calls.empty());
    }
}

// Both limits are inclusive: "214748364" followed by '7' gives exactly 2147483647, and "10000"
// followed by '0' gives exactly 100000.
TEST_F(EditTest, NumbersUpToTheLimitAreTaken) {
    auto sum = integerBox("214748364");
    QTest::keyClick(sum->edit(), '7');
    auto term = integerBox("10000", 100000);
    QTest::keyClick(term->edit(), '0');
    EXPECT_EQ(firedNumbers(), (std::vector<int>{2147483647, 100000}));
    EXPECT_EQ(term->edit()->text(), "100000");
}

TEST_F(EditTest, PasteIsRefusedOrTakenWhole) {
    auto box = integerBox("12", 100000);
    box->edit()->setCursorPosition(1);
    // With the caret between the 1 and the 2: a letter, a sign, more than 32 bits, and "7 7" (a
    // group of one after the blank) are refused. "9999" is refused too, because it would make
    // 199992, over 100000.
    for (const char* refused : {"3a", "-4", "99999999999", "7 7", "9999"}) {
        SCOPED_TRACE(refused);
        QApplication::clipboard()->setText(QString::fromLatin1(refused));
        box->edit()->paste();
        EXPECT_EQ(box->edit()->text(), "12");
        EXPECT_EQ(box->edit()->cursorPosition(), 1);
    }
    EXPECT_TRUE(log.calls.empty());
    QApplication::clipboard()->setText(QStringLiteral("05"));
    box->edit()->paste();
    // "05" goes in at the caret: "1" + "05" + "2" = "1052", fired as the number 1052.
    EXPECT_EQ(box->edit()->text(), "1052");
    EXPECT_EQ(firedNumbers(), (std::vector<int>{1052}));
}

// pastedDigits returns the digits of a whole number written plain or in groups of three, or no
// value. Blanks and no-break spaces always group. The group mark passed in also groups, and '.'
// groups even for an English reader.
TEST(PastedDigits, WholeNumbersAsTheTableAndTheDesktopWriteThem) {
    struct Row {
        const char* name;
        const char16_t* piece;
        const char* digits;        // null: refused
        char16_t groupMark = u'.'; // the reader's: Russian '.', English ','
    } const rows[] = {
        {"plain digits", u"1000", "1000"},
        {"the table's grouping", u"1.443.758.762", "1443758762"},
        {"blanks between groups", u"1 000", "1000"},
        {"first group of one to three", u"12.345", "12345"},
        {"no-break space of the Russian number format", u"1\u00a0000", "1000"},
        {"narrow no-break space", u"2\u202f147\u202f483", "2147483"},
        {"blanks and a line end around a copied cell", u" 1.000\n", "1000"},
        {"a decimal point", u"1.5", nullptr},
        {"a decimal comma", u"12,5", nullptr},
        {"a comma between groups, to a Russian reader", u"1,000", nullptr},
        {"an English reader's grouping", u"1,443,758,762", "1443758762", u','},
        {"the table's grouping, to an English reader", u"1.000", "1000", u','},
        {"a decimal point, to an English reader", u"1.5", nullptr, u','},
        {"a comma after a group of two, to an English reader", u"12,5", nullptr, u','},
        {"mixed marks, to an English reader", u"1,000.000", nullptr, u','},
        {"thousands with decimals", u"1.000,00", nullptr},
        {"a group of two", u"1 00", nullptr},
        {"a group of four", u"1.0000", nullptr},
        {"a first group of four", u"1000.000", nullptr},
        {"mixed separators", u"1.000 000", nullptr},
        {"two separators in a row", u"1..000", nullptr},
        {"a separator in front", u".345", nullptr},
        {"a separator at the end", u"1.", nullptr},
        {"a sign", u"-1.000", nullptr},
        {"a letter", u"1a", nullptr},
        {"blanks only", u" ", nullptr},
        {"nothing", u"", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::optional<QString> digits =
            pastedDigits(QString::fromUtf16(r.piece), QChar(r.groupMark));
        if (r.digits) {
            ASSERT_TRUE(digits.has_value());
            EXPECT_EQ(*digits, QString::fromLatin1(r.digits));
        } else {
            // The streamed text is built only when the expectation fails, which is just when
            // digits holds a value.
            EXPECT_FALSE(digits.has_value()) << digits->toStdString();
        }
    }
}

// A grouped number enters as its digits where it is pasted, within the box's limit; a
// piece that is not a whole number is refused although it would make one with the digits
// around it.
TEST_F(EditTest, PastedGroupedNumberEntersAsItsDigits) {
    struct Case {
        const char* name;
        const char* text;
        int selectFrom, selectLength; // a length of 0: the caret at selectFrom
        const char* clip;
        const char* shown;
        int caret;
    };
    // "at the caret": "1 000" enters as "1000" between the 1 and the 2, giving "110002" with the
    // caret at 1 + 4 = 5. "over part of the text": the selected "5" becomes "5000", giving "15000"
    // with the caret at 5. ".345" and ".500" start with a separator, so they are refused whatever
    // digits stand before them.
    const Case cases[] = {
        {"over the whole text", "1000", 0, 4, "1.443.758.762", "1443758762", 10},
        {"at the caret", "12", 1, 0, "1 000", "110002", 5},
        {"over part of the text", "15", 1, 1, "5.000", "15000", 5},
        {"beyond the limit", "12", 0, 2, "2.147.483.648", "12", 0},
        {"a piece that only the box's digits complete", "12", 2, 0, ".345", "12", 2},
        {"a decimal after the digits", "1", 1, 0, ".500", "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.calls.clear();
        auto box = integerBox(c.text);
        if (c.selectLength)
            box->edit()->setSelection(c.selectFrom, c.selectLength);
        else
            box->edit()->setCursorPosition(c.selectFrom);
        // A refused paste must leave the caret where the selection or setCursorPosition put it, so
        // that position is read back here.
        const int caretBefore = box->edit()->cursorPosition();
        QApplication::clipboard()->setText(QString::fromUtf8(c.clip));
        box->edit()->paste();
        EXPECT_EQ(box->edit()->text(), QString::fromLatin1(c.shown));
        // Whether the paste was taken is read from the expected text, since every taken case
        // changes what is shown.
        const bool taken = std::string(c.shown) != c.text;
        EXPECT_EQ(box->edit()->cursorPosition(), taken ? c.caret : caretBefore);
        // The expected number comes from the shown text; "1443758762" still fits an int.
        EXPECT_EQ(firedNumbers(),
                  taken ? std::vector<int>{std::stoi(c.shown)} : std::vector<int>{});
    }
}

// QLineEdit puts the caret at the end after setText, so the first backspace leaves "4" and fires
// 4.
TEST_F(EditTest, EmptyingShowsZeroAndStartsNothing) {
    auto box = integerBox("45");
    QTest::keyClick(box->edit(), Qt::Key_Backspace);
    EXPECT_EQ(firedNumbers(), (std::vector<int>{4}));
    log.calls.clear();
    // Removing the last digit shows "0" and fires nothing; deleting a selected "0" leaves "0" too.
    QTest::keyClick(box->edit(), Qt::Key_Backspace);
    EXPECT_EQ(box->edit()->text(), "0");
    box->edit()->selectAll();
    QTest::keyClick(box->edit(), Qt::Key_Delete);
    EXPECT_EQ(box->edit()->text(), "0");
    EXPECT_TRUE(log.calls.empty());
    // Typing after the shown "0" is an ordinary change again, and the digit takes the
    // zero's place.
    QTest::keyClick(box->edit(), '3');
    EXPECT_EQ(box->edit()->text(), "3");
    EXPECT_EQ(firedNumbers(), (std::vector<int>{3}));
}

// The term box at its limit: the "0" of an emptied box must not eat the sixth digit.
TEST_F(EditTest, TheLargestNumberTypedIntoAnEmptiedBoxIsTakenWhole) {
    // "12" with the caret at its end, then two backspaces, leaves the shown "0".
    auto box = integerBox("12", 100000);
    box->edit()->end(false);
    QTest::keyClick(box->edit(), Qt::Key_Backspace);
    QTest::keyClick(box->edit(), Qt::Key_Backspace);
    log.calls.clear();
    // The first digit replaces the "0", so six digits fit in a box limited to 100000. Had the zero
    // stayed, "0100000" would take seven characters.
    typeKeys(box->edit(), "100000");
    EXPECT_EQ(box->edit()->text(), "100000");
    EXPECT_EQ(box->edit()->cursorPosition(), 6);
    EXPECT_EQ(firedNumbers(), (std::vector<int>{1, 10, 100, 1000, 10000, 100000}));
    // A zero typed in front of a number changes nothing that is shown.
    box->edit()->home(false);
    // A zero in front would read as the same number, and the box shows nothing new: text and caret
    // are unchanged.
    QTest::keyClick(box->edit(), '0');
    EXPECT_EQ(box->edit()->text(), "100000");
    EXPECT_EQ(box->edit()->cursorPosition(), 0);
}

// The largest number a box takes is shown whole, not scrolled: painted with the caret at
// its end, the caret stands as far from where it stands at the start as the text is wide.
TEST_F(EditTest, TheLargestNumberIsShownWhole) {
    for (std::int64_t most : {std::int64_t{2147483647}, std::int64_t{100000}}) {
        SCOPED_TRACE(most);
        auto box = integerBox("", most);
        const QString digits = QString::number(most);
        typeKeys(box->edit(), digits);
        ASSERT_EQ(box->edit()->text(), digits);
        // Moves the caret, paints the box so the line edit scrolls, then reads the caret's x from
        // the input-method cursor rectangle.
        const auto caretX = [&](int position) {
            box->edit()->setCursorPosition(position);
            box->edit()->grab(); // the line edit scrolls its text when it paints
            return box->edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        };
        const int start = caretX(0);
        const int end = caretX(int(digits.size()));
        // If the text were scrolled, the caret would travel less than the digits' width.
        EXPECT_EQ(end - start, QFontMetrics(box->edit()->font()).horizontalAdvance(digits));
        EXPECT_LE(end, box->edit()->width());
        // Widened to the right only, and no wider than it must be.
        EXPECT_EQ(box->edit()->x(), 80);
        EXPECT_LT(box->edit()->width(), 80);
    }
}

// A box is made in its own font, and the desktop's font is left as it was: a dialog or a
// menu made afterwards is in the desktop's font.
TEST_F(EditTest, MakingABoxLeavesTheDesktopsFontAsItWas) {
    // The application font is captured before the box exists, to compare against once it has been
    // made.
    const QFont desktop = QGuiApplication::font();
    auto box = integerBox("12");
    EXPECT_EQ(QGuiApplication::font(), desktop);
    EXPECT_EQ(QApplication::font(), desktop);
    EXPECT_EQ(box->edit()->font(), toQFont(box->font));
    // Without a box font different from the desktop's, the checks above would prove nothing.
    EXPECT_NE(box->edit()->font(), desktop) << "the case needs a box font of its own";
    QMessageBox later;
    EXPECT_EQ(later.font(), desktop);
}

TEST_F(EditTest, TypingZeroIntoAnEmptyBoxIsANumber) {
    auto box = integerBox();
    // A lone '0' is a number like any other and fires 0, unlike the "0" shown after emptying.
    QTest::keyClick(box->edit(), '0');
    EXPECT_EQ(firedNumbers(), (std::vector<int>{0}));
}

TEST_F(EditTest, ReadingAnEmptyBoxPutsZeroWithoutFiring) {
    auto box = integerBox();
    TData first;
    // The first read of an empty box yields null and makes it show "0"; the second read then
    // yields Integer 0. Neither read fires.
    readFrom(*box, THIEdit::DataOutput::Value, first);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(box->edit()->text(), "0");
    TData second;
    readFrom(*box, THIEdit::DataOutput::Value, second);
    EXPECT_EQ(second.type, DataType::Integer);
    EXPECT_EQ(second.idata, 0);
    EXPECT_TRUE(log.calls.empty());

    // Leading zeros are read past: "0012" gives 12.
    auto full = integerBox("0012");
    TData value;
    readFrom(*full, THIEdit::DataOutput::Value, value);
    EXPECT_EQ(value.type, DataType::Integer);
    EXPECT_EQ(value.idata, 12);
}

TEST_F(EditTest, SetTextCountsAsAChangeWhenItIsANumber) {
    struct Case {
        const char* name;
        TData value;
        const char* shown;
        std::vector<int> fired;
    };
    // The cases run in order on the one box, so each refused case leaves the "77" that the case
    // before it set.
    const Case cases[] = {
        {"Integer total", TData::integer(1250), "1250", {1250}},
        {"the same text again fires again", TData::string("77"), "77", {77}},
        {"negative total refused", TData::integer(-5), "77", {}},
        {"text with a letter refused", TData::string("12a"), "77", {}},
        {"beyond 32 bits refused", TData::string("2147483648"), "77", {}},
        {"empty value shows 0", TData(), "0", {}},
    };
    auto box = integerBox("77");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.calls.clear();
        TData v = c.value;
        sendTo(*box, THIEdit::EventInput::doText, v);
        EXPECT_EQ(box->edit()->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(firedNumbers(), c.fired);
    }
}

TEST_F(EditTest, NothingFiresWhileTheDispatchIsInert) {
    auto box = integerBox();
    // With dispatch off the filter still works, refusing the 'x', but nothing reaches the log.
    runtime.setDispatchLive(false);
    typeKeys(box->edit(), "12x");
    EXPECT_EQ(box->edit()->text(), "12");
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(EditTest, TextKindFiresTheWholeTextOnEveryChange) {
    // The default kind: no filter, and each change fires the whole text as a String.
    THIEdit box(runtime);
    box.text = "25";
    box.init(&host);
    box.onChange.connect(log, 0);
    EXPECT_TRUE(log.calls.empty()); // not for the initial text

    // The caret stands after "25", so four keystrokes fire "251", "251,", "251,5" and "251,5ж".
    typeKeys(box.edit(), QString::fromUtf8("1,5ж"));
    ASSERT_EQ(log.calls.size(), 4u);
    EXPECT_EQ(log.calls[0].data.type, DataType::String);
    EXPECT_EQ(log.calls[0].data.sdata, "251");
    EXPECT_EQ(log.calls[3].data.sdata, cpBytes("251,5ж")); // no filter, Windows-1251 inside

    // Ctrl+A selects everything, and Delete then fires an empty String.
    QTest::keyClick(box.edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box.edit(), Qt::Key_Delete);
    EXPECT_EQ(log.calls.back().data.type, DataType::String);
    EXPECT_EQ(log.calls.back().data.sdata, "");

    // An Integer sent to doText shows as its digits, fires, and reads back as a String.
    TData set = TData::integer(1000);
    sendTo(box, THIEdit::EventInput::doText, set);
    EXPECT_EQ(log.calls.back().data.sdata, "1000");
    TData read;
    readFrom(box, THIEdit::DataOutput::Value, read);
    EXPECT_EQ(read.type, DataType::String);
    EXPECT_EQ(read.sdata, "1000");
}

// Digits kind, as the bonus boxes: the text kind's events, the integer entry's filter.
TEST_F(EditTest, DigitsKindTakesDigitsOnlyAndFiresTheWholeText) {
    THIEdit box(runtime);
    box.kind = THIEdit::Kind::Digits;
    box.text = "25";
    box.init(&host);
    box.onChange.connect(log, 0);
    auto texts = [this] {
        std::vector<std::string> out;
        for (const auto& [input, value] : log.calls) {
            EXPECT_EQ(value.type, DataType::String);
            out.push_back(value.sdata);
        }
        return out;
    };

    // Only the two digits are taken, so only two changes fire; the comma, the Cyrillic letter and
    // the minus are refused.
    typeKeys(box.edit(), QString::fromUtf8("1,5ж-"));
    EXPECT_EQ(box.edit()->text(), "2515");
    EXPECT_EQ(texts(), (std::vector<std::string>{"251", "2515"}));

    box.edit()->selectAll();
    // Grouped by blanks, this paste enters as its digits even though 3000000000 exceeds 32 bits.
    QApplication::clipboard()->setText(QStringLiteral("3 000 000 000"));
    box.edit()->paste(); // no limit: the bonus line says when a number is too large
    EXPECT_EQ(box.edit()->text(), "3000000000");
    QTest::keyClick(box.edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box.edit(), Qt::Key_Delete);
    // Unlike the Integer kind, an emptied Digits box shows "" rather than "0", and fires the empty
    // text.
    EXPECT_EQ(box.edit()->text(), ""); // stays empty, and says so
    EXPECT_EQ(texts(), (std::vector<std::string>{"251", "2515", "3000000000", ""}));

    log.calls.clear();
    // A negative Integer and a decimal String are both refused, leaving the empty text as it was.
    for (TData refused : {TData::integer(-5), TData::string("12,5")}) {
        sendTo(box, THIEdit::EventInput::doText, refused);
        EXPECT_EQ(box.edit()->text(), "");
    }
    TData set = TData::integer(1000);
    sendTo(box, THIEdit::EventInput::doText, set);
    EXPECT_EQ(texts(), (std::vector<std::string>{"1000"}));
    TData read;
    readFrom(box, THIEdit::DataOutput::Value, read);
    EXPECT_EQ(read.type, DataType::String);
    EXPECT_EQ(read.sdata, "1000");

    // A designed text the filter would refuse is dropped at init, and the box starts empty.
    THIEdit designed(runtime);
    designed.kind = THIEdit::Kind::Digits;
    designed.text = "1.5";
    designed.init(&host);
    EXPECT_EQ(designed.edit()->text(), "") << "a designed text the box would refuse";
}

} // namespace
} // namespace fli::test
