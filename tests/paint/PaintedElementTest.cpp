// The control of an element that draws its own picture lives exactly as long as both the
// element and the window it sits in: either may go first.
#include "PaintFixture.h"
#include "widgets/paint/THIGrapher.h"
#include "widgets/paint/THILedNumber.h"
#include "widgets/paint/ThiGLabel.h"

#include <QApplication>
#include <QPointer>

#include <functional>
#include <memory>

namespace fli::test {
namespace {

// One kind of painted element: built in a window, sent a value, its picture read.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<PaintedElement>(Runtime&, HostWindow&)> make;
    std::function<void(PaintedElement&)> send;
    std::function<const QImage&(PaintedElement&)> image;
    QSize size; // of the picture without a control: the element's own settings
};

const Kind kKinds[] = {
    {"read-out",
     [](Runtime& rt, HostWindow& host) {
         auto led = std::make_unique<THILedNumber>(rt);
         led->width = 120;
         led->height = 20;
         led->init(&host);
         return std::unique_ptr<PaintedElement>(std::move(led));
     },
     [](PaintedElement& e) {
         TData v = TData::string("1.450");
         sendTo(static_cast<THILedNumber&>(e), THILedNumber::EventInput::doValue, v);
     },
     [](PaintedElement& e) -> const QImage& { return static_cast<THILedNumber&>(e).image(); },
     {120, 20}},
    {"gradient label",
     [](Runtime& rt, HostWindow& host) {
         auto label = std::make_unique<ThiGLabel>(rt);
         label->caption = "FLI";
         label->autoSize = false;
         label->width = 50;
         label->height = 16;
         label->init(&host);
         return std::unique_ptr<PaintedElement>(std::move(label));
     },
     [](PaintedElement&) {},
     [](PaintedElement& e) -> const QImage& { return static_cast<ThiGLabel&>(e).image(); },
     {50, 16}},
    {"chart",
     [](Runtime& rt, HostWindow& host) {
         auto chart = std::make_unique<THIGrapher>(rt);
         chart->alignClient = false;
         chart->width = 200;
         chart->height = 100;
         chart->init(&host);
         return std::unique_ptr<PaintedElement>(std::move(chart));
     },
     [](PaintedElement& e) {
         TData v = TData::integer(1450);
         sendTo(static_cast<THIGrapher&>(e), THIGrapher::EventInput::doAdd, v);
     },
     [](PaintedElement& e) -> const QImage& { return static_cast<THIGrapher&>(e).image(); },
     {200, 100}},
};

class PaintedElementTest : public PaintTest {
protected:
    PaintedElementTest() { runtime.setDispatchLive(true); }
};

TEST_F(PaintedElementTest, TheElementTakesItsControlAlongAndTheWindowStays) {
    for (const Kind& kind : kKinds) {
        HostWindow& window = makeHost(300, 200);
        window.showExposed();
        std::unique_ptr<PaintedElement> element = kind.make(runtime, window);
        const QPointer<QWidget> control = element->widget();
        ASSERT_FALSE(control.isNull()) << kind.name;
        EXPECT_EQ(control->parentWidget(), window.widget()) << kind.name;
        kind.send(*element);
        QApplication::processEvents(); // paints it, and runs what the value queued

        element.reset();
        EXPECT_TRUE(control.isNull()) << kind.name;
        EXPECT_TRUE(window.widget()->children().isEmpty()) << kind.name;
        QApplication::processEvents(); // nothing queued for the element is left to run
    }
}

TEST_F(PaintedElementTest, AnElementWhoseWindowWentFirstStillTakesValuesAndDraws) {
    for (const Kind& kind : kKinds) {
        HostWindow& window = makeHost(300, 200);
        std::unique_ptr<PaintedElement> element = kind.make(runtime, window);
        kind.image(*element); // drawn: the next value asks for a repaint
        host.reset();         // the window deletes the control with itself
        ASSERT_EQ(element->widget(), nullptr) << kind.name;

        kind.send(*element);
        QApplication::processEvents();
        const QImage& image = kind.image(*element);
        EXPECT_EQ(image.deviceIndependentSize().toSize(), kind.size) << kind.name;
        element.reset(); // and frees nothing twice
    }
}

} // namespace
} // namespace fli::test
