// Labels and push buttons: controls that show a caption.
#include "ControlsFixture.h"
#include "widgets/controls/Docking.h"
#include "widgets/controls/THIButton.h"
#include "widgets/controls/THILabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace fli::test {
namespace {

// Sets the caption before init, then sends each case value to doText and compares the bytes of the
// shown caption.
TEST_F(ControlsTest, LabelSetTextShowsTheValueAsText) {
    THILabel label(runtime);
    label.caption = cp("Бонус на 0");
    label.init(&host);
    EXPECT_EQ(label.label()->text(), QString::fromUtf8("Бонус на 0"));
    struct Case {
        const char* name;
        TData value;
        std::string shown;
    };
    const Case cases[] = {
        {"String as it is, blanks kept", TData::string(cp("Бонус на  ")), cpBytes("Бонус на  ")},
        {"Integer as digits", TData::integer(-25), "-25"},
        {"Real in its text form", TData::real(0.5), "0.5"},
        {"empty value as the empty text", TData(), ""},
        {"markup is shown, not obeyed", TData::string("<b>x</b>"), "<b>x</b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TData v = c.value;
        sendTo(label, THILabel::EventInput::doText, v);
        EXPECT_EQ(label.shownCaption().bytes(), c.shown);
    }
    // Plain text format is why the markup case appears literally instead of being rendered.
    EXPECT_EQ(label.label()->textFormat(), Qt::PlainText);
}

TEST_F(ControlsTest, AutoSizeLabelFitsItsCaptionOthersWrapInTheirBox) {
    THILabel sized(runtime);
    // The comma operator chains the four geometry assignments in one statement.
    sized.left = 15, sized.top = 180, sized.width = 41, sized.height = 17;
    sized.caption = cp("Сумма:");
    sized.autoSize = true;
    sized.init(&host);
    const QFontMetrics metrics(sized.label()->font());
    EXPECT_EQ(sized.label()->pos(), QPoint(15, 180));
    // With autoSize on, the width follows the caption's horizontal advance rather than the 41
    // given; after doText it grows to fit the longer text.
    EXPECT_EQ(sized.label()->width(), metrics.horizontalAdvance(QString::fromUtf8("Сумма:")));
    TData longer = TData::string(cp("Срок (мес):"));
    sendTo(sized, THILabel::EventInput::doText, longer);
    EXPECT_EQ(sized.label()->width(), metrics.horizontalAdvance(QString::fromUtf8("Срок (мес):")));

    THILabel boxed(runtime);
    boxed.left = 10, boxed.top = 35, boxed.width = 264, boxed.height = 57;
    // The CRLF in the caption must reach the label as a single newline, while the box keeps its
    // given geometry and wraps words.
    boxed.caption = cp("Программ предназначена для облегчения подсчета\r\nдоходности");
    boxed.init(&host);
    EXPECT_EQ(boxed.label()->geometry(), QRect(10, 35, 264, 57));
    EXPECT_TRUE(boxed.label()->wordWrap());
    EXPECT_EQ(boxed.label()->text(),
              QString::fromUtf8("Программ предназначена для облегчения подсчета\nдоходности"));
}

TEST_F(ControlsTest, ButtonClickFiresOnceWithAnEmptyValue) {
    THIButton chart(runtime);
    chart.left = 48, chart.top = 347, chart.width = 55, chart.height = 20;
    chart.caption = cp("График");
    chart.init(&host);
    // The log records input number 2, so the assertions below can check which input fired and that
    // the click carried null data.
    chart.onClick.connect(log, 2);
    // The host is shown and exposed first so that the simulated click reaches the button.
    host.showExposed();
    QTest::mouseClick(chart.button(), Qt::LeftButton);
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0].input, 2);
    EXPECT_TRUE(log.calls[0].data.isNull());
    EXPECT_EQ(chart.button()->geometry(), QRect(48, 347, 55, 20));
    EXPECT_EQ(chart.button()->accessibleName(), QString::fromUtf8("График"));
    EXPECT_FALSE(chart.button()->autoDefault());
}

TEST_F(ControlsTest, DockedControlsFollowTheirWindow) {
    struct Case {
        const char* name;
        Dock dock;
        QRect at300x200;
    };
    // Expectations for a 300x200 window: right dock sits at 300 - 40 = 260, bottom dock at 200 -
    // 20 = 180, and Dock::None keeps its own 5, 6, 40, 20.
    const Case cases[] = {
        {"left keeps its width", Dock::Left, QRect(0, 0, 40, 200)},
        {"top keeps its height", Dock::Top, QRect(0, 0, 300, 20)},
        {"right keeps its width", Dock::Right, QRect(260, 0, 40, 200)},
        {"bottom keeps its height", Dock::Bottom, QRect(0, 180, 300, 20)},
        {"client fills the window", Dock::Client, QRect(0, 0, 300, 200)},
        {"none stays put", Dock::None, QRect(5, 6, 40, 20)},
    };
    host.showExposed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window starts larger, and the button is only checked after the shrink to 300x200, so
        // each docked control must follow the resize rather than keep its size at init.
        host.widget()->resize(353, 370);
        // A fresh button for each case; it is destroyed at the end of the iteration.
        THIButton b(runtime);
        b.left = 5, b.top = 6, b.width = 40, b.height = 20;
        b.align = c.dock;
        b.init(&host);
        host.widget()->resize(300, 200);
        EXPECT_EQ(b.button()->geometry(), c.at300x200);
    }
}

} // namespace
} // namespace fli::test
