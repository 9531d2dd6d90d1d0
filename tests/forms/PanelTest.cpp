// Panel elements: where the client area sits inside the frame, and what the frame and the
// bevels paint.
#include "FormsFixture.h"

#include "widgets/forms/THIPanel.h"

#include <QImage>

namespace fli::test {
namespace {

// One panel setup and the client rectangle it must give.
struct PanelCase {
    const char* name;
    int frame;
    QRect outer;        // in the main window's client area
    QRect clientInMain; // where child controls start, in the main window's client area
    // Lets gtest print the case by its name in failure messages.
    friend std::ostream& operator<<(std::ostream& os, const PanelCase& c) { return os << c.name; }
};

// The forms fixture, run once for each PanelCase.
class PanelGeometryTest : public FormsTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelGeometryTest, ClientAreaSitsInsideTheFrame) {
    const PanelCase& c = GetParam();
    auto main = makeMain();
    THIPanel panel(runtime);
    panel.left = c.outer.x();
    panel.top = c.outer.y();
    panel.width = c.outer.width();
    panel.height = c.outer.height();
    panel.frame = c.frame;
    // Initialising with the main window as owner places the panel in the main window's client
    // widget, as the next checks expect.
    panel.init(main.get());

    QWidget* client = panel.clientWidget();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(panel.widget()->parentWidget(), main->clientWidget());
    EXPECT_EQ(panel.widget()->geometry(), c.outer);
    // The client widget's origin is mapped into the main window, keeping its size. Dialog frame
    // with client edge: 150 x 25 at (0,255) loses 5 pixels on each side, giving 140 x 15 at
    // (5,260). Static edge: 1 pixel each side, 138 x 90 at (8,81).
    const QRect inMain(client->mapTo(main->widget(), QPoint(0, 0)), client->size());
    EXPECT_EQ(inMain, c.clientInMain);

    // Visible from the start: it shows with its window.
    main->run();
    // Only after the window has run are both the panel and its client shown, without being shown
    // on their own.
    EXPECT_TRUE(panel.widget()->isVisible());
    EXPECT_TRUE(client->isVisible());
}

// Each instance is named by its case name.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelGeometryTest,
    ::testing::Values(
        // The LED read-out must cover exactly this 140 x 15 client area.
        PanelCase{"LedPanelDialogFrameAndClientEdge", THIPanel::frDialogClientEdge,
                  QRect(0, 255, 150, 25), QRect(5, 260, 140, 15)},
        PanelCase{"BonusPanelStaticEdge", THIPanel::frStaticEdge, QRect(7, 80, 140, 92),
                  QRect(8, 81, 138, 90)},
        PanelCase{"NoFrame", THIPanel::frNone, QRect(10, 20, 30, 40), QRect(10, 20, 30, 40)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormsTest, PanelPaintsItsFrameAndBevelsWhereTheSettingsPutThem) {
    auto main = makeMain();
    THIPanel bonus(runtime); // the bonus panel's settings
    bonus.left = 7;
    bonus.top = 80;
    bonus.width = 140;
    bonus.height = 92;
    bonus.frame = THIPanel::frStaticEdge;
    bonus.bevelOuter = THIPanel::bvNone;
    bonus.borderWidth = 1;
    bonus.bevelInner = THIPanel::bvRaised;
    bonus.bevelWidth = 1;
    bonus.init(main.get());

    const QImage image = bonus.widget()->grab().toImage();
    // light lies halfway between the face colour and white, dark is half the face colour in each
    // channel: a face of 240 gives 247 and 120.
    const QColor face = toQColor(clBtnFace);
    const QColor light((face.red() + 255) / 2, (face.green() + 255) / 2, (face.blue() + 255) / 2);
    const QColor dark(face.red() / 2, face.green() / 2, face.blue() / 2);
    struct Pixel {
        const char* what;
        QPoint at;
        QColor colour;
    };
    // On a 140 x 92 panel: the static edge is the outer ring at 0 and 139/91, the 1-pixel border
    // in face colour is next at 1, and the raised bevel is at 2 and 137/89.
    const Pixel pixels[] = {
        {"static edge, top-left: shadow", {0, 0}, QColor(160, 160, 160)},
        {"static edge, bottom-right: highlight", {139, 91}, QColor(255, 255, 255)},
        {"static edge, top: shadow", {70, 0}, QColor(160, 160, 160)},
        {"static edge, left: shadow", {0, 45}, QColor(160, 160, 160)},
        {"static edge, bottom: highlight", {70, 91}, QColor(255, 255, 255)},
        {"static edge, right: highlight", {139, 45}, QColor(255, 255, 255)},
        {"static edge, top-right corner: highlight", {139, 0}, QColor(255, 255, 255)},
        {"static edge, bottom-left corner: highlight", {0, 91}, QColor(255, 255, 255)},
        {"1-pixel spacing in the panel colour", {1, 1}, face},
        {"raised inner bevel, top-left: light", {2, 2}, light},
        {"raised inner bevel, bottom-right: dark", {137, 89}, dark},
        {"raised inner bevel, top: light", {70, 2}, light},
        {"raised inner bevel, bottom: dark", {70, 89}, dark},
        {"inside the bevel: the panel colour", {70, 45}, face},
    };
    for (const Pixel& p : pixels) {
        EXPECT_EQ(QColor(image.pixel(p.at)), p.colour) << p.what;
    }
}

} // namespace
} // namespace fli::test
