// The controls a user picks with: the percentage list and the currency radio buttons.
#include "ControlsFixture.h"
#include "widgets/controls/THIComboBox.h"
#include "widgets/controls/THIRadioButton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QRadioButton>
#include <memory>

namespace fli::test {
namespace {

// ComboTest builds the percentage box on the shared host window with its selection linked to the
// log. picked() reads the log back as the texts fired.
class ComboTest : public ControlsTest {
protected:
    // The percentage box, its items given out of order.
    std::unique_ptr<THIComboBox> percentageBox() {
        auto box = std::make_unique<THIComboBox>(runtime);
        box->left = 80, box->top = 200, box->width = 60, box->height = 21;
        // Given out of order so that sorted = true is what puts them in ascending text order: 20%,
        // 30%, 45%, 70%, 75%.
        box->items = {{"75%"}, {"20%"}, {"45%"}, {"30%"}, {"70%"}};
        box->sorted = true;
        box->text = "45%";
        box->accessibleName = cp("Процент");
        box->init(&host);
        // Linked after init, under input 0, so the log holds only picks made after construction.
        box->onSelect.connect(log, 0);
        return box;
    }

    // Each recorded call must carry a String. One that does not fails the test without stopping
    // it, and its sdata is still collected.
    std::vector<std::string> picked() const {
        std::vector<std::string> out;
        for (const auto& e : log.calls) {
            EXPECT_EQ(e.data.type, DataType::String);
            out.push_back(e.data.sdata);
        }
        return out;
    }
};

TEST_F(ComboTest, SortedItemsWithTheInitialOneShown) {
    auto box = percentageBox();
    QComboBox* c = box->combo();
    QStringList shown;
    for (int i = 0; i < c->count(); ++i)
        shown << c->itemText(i);
    EXPECT_EQ(shown, QStringList({"20%", "30%", "45%", "70%", "75%"}));
    EXPECT_FALSE(c->isEditable());
    TData text, index;
    readFrom(*box, THIComboBox::DataOutput::Text, text);
    readFrom(*box, THIComboBox::DataOutput::Index, index);
    EXPECT_EQ(text.sdata, "45%");
    // "45%" stands third in the sorted list, so Index reads 2.
    EXPECT_EQ(index.idata, 2);
    EXPECT_TRUE(log.calls.empty()); // setting the initial item picks nothing
    EXPECT_EQ(c->accessibleName(), QString::fromUtf8("Процент"));
}

// The box and its drop-down list show in the box's font, whether that is its window's
// font too (the box then inherits it) or one of its own.
TEST_F(ComboTest, TheDropDownListShowsInTheBoxsFont) {
    // The same font, made from a default TFontRec, is expected in both rounds.
    const QFont own = toQFont(TFontRec{});
    for (const bool windowsFont : {true, false}) {
        SCOPED_TRACE(windowsFont ? "the window's font" : "a font of its own");
        HostWindow window(runtime, 200, 100);
        // Only in this round does the window carry the font, so the other round checks that the
        // box carries it itself.
        if (windowsFont) window.widget()->setFont(own);
        THIComboBox box(runtime);
        box.items = {Cp1251Text("20%"), Cp1251Text("45%")};
        box.text = "45%";
        box.init(&window);
        window.showExposed();
        QComboBox* c = box.combo();
        // The list is opened so that its view's font is checked while it is shown.
        c->showPopup();
        EXPECT_TRUE(c->view()->isVisible());
        EXPECT_EQ(c->font(), own);
        EXPECT_EQ(c->view()->font(), own);
        c->hidePopup();
    }
}

TEST_F(ComboTest, PickingFiresTheItemTextAlsoForTheSameItem) {
    auto box = percentageBox();
    host.showExposed();
    QComboBox* c = box->combo();
    // From the shown "45%", Down moves to the next sorted item, "70%", and fires its text.
    QTest::keyClick(c, Qt::Key_Down); // keyboard pick of the next item
    EXPECT_EQ(picked(), (std::vector<std::string>{"70%"}));

    // From the open list: the item already shown, picked again.
    c->showPopup();
    // Return re-picks "70%". It fires again although the current item does not change.
    QTest::keyClick(c->view(), Qt::Key_Return);
    EXPECT_EQ(picked(), (std::vector<std::string>{"70%", "70%"}));

    c->showPopup();
    // Two Ups from "70%" pass "45%" and stop on "30%", which Return then picks.
    QTest::keyClick(c->view(), Qt::Key_Up);
    QTest::keyClick(c->view(), Qt::Key_Up);
    QTest::keyClick(c->view(), Qt::Key_Return);
    EXPECT_EQ(picked(), (std::vector<std::string>{"70%", "70%", "30%"}));
    EXPECT_EQ(c->currentText(), "30%");
}

class RadioTest : public ControlsTest {
protected:
    // Builds one 55x20 radio button at the given place in the given window, its caption converted
    // from UTF-8.
    std::unique_ptr<THIRadioButton> currency(VisualElement& window, const char* caption, int left,
                                             int top) {
        auto r = std::make_unique<THIRadioButton>(runtime);
        r->left = left, r->top = top, r->width = 55, r->height = 20;
        r->caption = cp(caption);
        r->init(&window);
        return r;
    }
};

TEST_F(RadioTest, OneGroupPerWindowAndClickFiresAfterTheCheck) {
    // All four go in the host window, so they form one group; they are the four currencies.
    std::unique_ptr<THIRadioButton> buttons[] = {
        currency(host, "РУБ", 15, 285), currency(host, "DOLLAR", 70, 285),
        currency(host, "EURO", 15, 305), currency(host, "ГРИВНА", 70, 305)};
    HostWindow otherWindow(runtime, 100, 100);
    // A fifth button in a second window, to show that groups do not cross windows.
    auto elsewhere = currency(otherWindow, "Другое", 0, 0);
    host.showExposed();

    // Inside each click the log reads every button's checked state, as the scheme's
    // comparison does.
    std::vector<std::vector<int>> statesAtClick;
    // Runs inside each logged click and reads all four Checked outputs. The recorded states
    // therefore show whether the clicked button was already checked when its click fired.
    log.then = [&](int, TData&) {
        std::vector<int> states;
        for (auto& b : buttons) {
            TData v;
            readFrom(*b, THIRadioButton::DataOutput::Checked, v);
            EXPECT_EQ(v.type, DataType::Integer);
            states.push_back(v.idata);
        }
        statesAtClick.push_back(states);
    };
    for (int k = 0; k < 4; ++k)
        buttons[k]->onClick.connect(log, k);
    // Checked before any click in the host window; the check near the end shows those clicks left
    // it alone.
    elsewhere->radio()->setChecked(true);

    QTest::mouseClick(buttons[1]->radio(), Qt::LeftButton);
    QTest::mouseClick(buttons[3]->radio(), Qt::LeftButton);
    QTest::mouseClick(buttons[3]->radio(), Qt::LeftButton); // already checked: fires again
    buttons[0]->radio()->setFocus();
    // Space on the focused first button checks it and fires its click, just as a mouse click does.
    QTest::keyClick(buttons[0]->radio(), Qt::Key_Space);

    // One row per click, and in each row only the clicked button reads 1. The repeated click on
    // the fourth button gives the same row twice.
    const std::vector<std::vector<int>> expected = {
        {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 1}, {1, 0, 0, 0}};
    EXPECT_EQ(statesAtClick, expected);
    ASSERT_EQ(log.calls.size(), 4u);
    EXPECT_EQ(log.calls[2].input, 3);
    EXPECT_EQ(log.calls[3].input, 0);
    // A click carries no data.
    EXPECT_TRUE(log.calls[0].data.isNull());
    EXPECT_TRUE(elsewhere->radio()->isChecked()); // another window, another group
    EXPECT_EQ(buttons[3]->radio()->accessibleName(), QString::fromUtf8("ГРИВНА"));
}

} // namespace
} // namespace fli::test
