#include "widgets/controls/THIImgBtn.h"
#include "ControlsFixture.h"
#include "widgets/controls/ImageButton.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>

namespace fli::test {
namespace {

QPixmap solid(const QColor& color) {
    QPixmap p(140, 69);
    p.fill(color);
    return p;
}

class ImgBtnTest : public ControlsTest {
protected:
    // The logo button with one plain colour per state, so a grab tells them apart.
    THIImgBtn logo{runtime};

    void SetUp() override {
        logo.left = 5, logo.top = 5, logo.width = 140, logo.height = 69;
        logo.imageNormal = solid(Qt::red);
        logo.imageHover = solid(Qt::green);
        logo.imagePressed = solid(Qt::blue);
        logo.accessibleName = cp("Логотип");
        logo.init(&host);
        logo.onClick.connect(log, 0);
        // The pointer starts outside the window, so the button starts at rest.
        QCursor::setPos(QPoint(700, 550));
        host.showExposed();
    }

    static constexpr QPoint kAway{300, 300};

    // The colour drawn in the middle of the button now.
    QColor shown() const { return logo.button()->grab().toImage().pixelColor(70, 34); }
};

TEST_F(ImgBtnTest, ShowsItsThreeImagesUnderHoverAndPress) {
    ImageButton* b = logo.button();
    EXPECT_EQ(b->geometry(), QRect(5, 5, 140, 69));
    EXPECT_EQ(shown(), QColor(Qt::red));

    QTest::mouseMove(b, QPoint(70, 34));
    EXPECT_EQ(b->state(), ImageButton::State::Hover);
    EXPECT_EQ(shown(), QColor(Qt::green));

    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(70, 34));
    EXPECT_EQ(shown(), QColor(Qt::blue));
    EXPECT_EQ(b->drawnState(), ImageButton::State::Pressed);
    EXPECT_TRUE(log.calls.empty()); // the click comes with the release

    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(70, 34));
    EXPECT_EQ(shown(), QColor(Qt::green));
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_TRUE(log.calls[0].data.isNull());

    QTest::mouseMove(host.widget(), kAway); // the mouse leaves
    EXPECT_EQ(shown(), QColor(Qt::red));
    EXPECT_EQ(log.calls.size(), 1u);
}

TEST_F(ImgBtnTest, FocusKeepsTheNormalImageAndSpaceClicksOnce) {
    ImageButton* b = logo.button();
    b->setFocus();
    EXPECT_EQ(shown(), QColor(Qt::red));
    QTest::keyClick(b, Qt::Key_Space);
    EXPECT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(b->accessibleName(), QString::fromUtf8("Логотип"));
}

TEST_F(ImgBtnTest, EdgeFramesTheImage) {
    const QImage picture = logo.button()->grab().toImage();
    EXPECT_NE(picture.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_NE(picture.pixelColor(139, 68), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::red));
}

} // namespace
} // namespace fli::test
