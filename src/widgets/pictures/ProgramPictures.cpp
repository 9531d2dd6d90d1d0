/*
 * Paints the program's pictures from code: a square icon at any size, the logo in its Normal,
 * Hover and Pressed looks, and a sheet that lays all of them out. On the sheet, the window icons
 * are stacked down a left column as wide as the last entry of kWindowIconSizes. Each logo gets its
 * own 140-unit column to the right, with one 69-unit row per state. logoRect and iconRect compute
 * those places, and paintPictureSheet draws each picture into them.
 */
#include "ProgramPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace fli {

namespace {

constexpr int kLogoWidth = 140;
constexpr int kLogoHeight = 69;

} // namespace

// A green tile with a rising line of growth and a coin.
QImage paintProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The corners outside the rounded tile stay transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QLinearGradient tile(0, 0, 0, s);
    tile.setColorAt(0, QColor(46, 160, 67));
    tile.setColorAt(1, QColor(0, 100, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    // The half-pixel inset keeps the antialiased edge inside the image; the corner radius is 18%
    // of the size.
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.18, s * 0.18);

    // The pen width scales with the size but never drops below 1: for example, 2 for a 24-pixel
    // icon and 1 for an 8-pixel one.
    QPen line(Qt::white, std::max(1.0, s / 12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    QPainterPath growth;
    growth.moveTo(s * 0.16, s * 0.78);
    growth.lineTo(s * 0.38, s * 0.60);
    growth.lineTo(s * 0.56, s * 0.66);
    growth.lineTo(s * 0.84, s * 0.26);
    p.drawPath(growth);

    p.setPen(QPen(QColor(150, 110, 0), std::max(1.0, s / 32)));
    p.setBrush(QColor(255, 204, 0));
    p.drawEllipse(QPointF(s * 0.30, s * 0.30), s * 0.15, s * 0.15);
    return image;
}

LogoWords sourceLogoWords() {
    return {QString::fromUtf8(kLogoName), QString::fromUtf8(kLogoSubtitle)};
}

QImage paintLogo(LogoState state, const LogoWords& words, int scale) {
    QImage image(kLogoWidth * scale, kLogoHeight * scale, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    // Drawn in the logo's own 140 x 69 units at every scale.
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QColor top(62, 170, 84), bottom(0, 96, 32);
    if (state == LogoState::Hover) {
        top = QColor(96, 200, 116);
        bottom = QColor(0, 128, 44);
    } else if (state == LogoState::Pressed) {
        top = QColor(0, 96, 32);
        bottom = QColor(40, 140, 64);
    }
    QLinearGradient background(0, 0, 0, kLogoHeight);
    background.setColorAt(0, top);
    background.setColorAt(1, bottom);
    p.fillRect(image.rect(), background);

    // Pressed, the picture moves one pixel down and right, as a pushed button does.
    const int shift = state == LogoState::Pressed ? 1 : 0;
    p.translate(shift, shift);

    // A faint growth line behind the text.
    p.setPen(QPen(QColor(255, 255, 255, 70), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const std::array<QPointF, 5> curve = {QPointF(8, 60), QPointF(40, 50), QPointF(70, 52),
                                          QPointF(100, 30), QPointF(132, 10)};
    p.drawPolyline(curve.data(), int(curve.size()));

    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(26);
    title.setBold(true);
    p.setFont(title);
    const QRect titleBox(0, 6, kLogoWidth, 36);
    const QString& name = words.name;
    p.setPen(QColor(0, 40, 10, 160));
    // A dark translucent copy, one unit down and right, serves as the title's shadow.
    p.drawText(titleBox.translated(1, 1), Qt::AlignCenter, name);
    p.setPen(state == LogoState::Hover ? QColor(255, 236, 120) : QColor(255, 255, 255));
    p.drawText(titleBox, Qt::AlignCenter, name);

    QFont subtitle(QStringLiteral("Arial"));
    subtitle.setPixelSize(11);
    p.setFont(subtitle);
    p.setPen(QColor(230, 245, 230));
    p.drawText(QRect(0, 42, kLogoWidth, 18), Qt::AlignCenter, words.subtitle);

    // Undoing the shift keeps the edge at the image's border in every state.
    p.translate(-shift, -shift);
    // A thin raised edge, one unit wide; pressed it turns sunken.
    const QColor light(255, 255, 255, 150), dark(0, 0, 0, 120);
    const QColor& topLeft = state == LogoState::Pressed ? dark : light;
    const QColor& bottomRight = state == LogoState::Pressed ? light : dark;
    // Antialiasing is off so the one-unit edge bars stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, kLogoWidth, 1), topLeft);
    p.fillRect(QRect(0, 0, 1, kLogoHeight), topLeft);
    p.fillRect(QRect(0, kLogoHeight - 1, kLogoWidth, 1), bottomRight);
    p.fillRect(QRect(kLogoWidth - 1, 0, 1, kLogoHeight), bottomRight);
    return image;
}

QRect logoRect(LogoState state, int logo, int scale) {
    // x = scale × (last icon size + logo × 140) and y = scale × state × 69; for example, at scale
    // 1, a state whose value is 2 starts at y = 138.
    return {scale * (kWindowIconSizes.back() + logo * kLogoWidth), scale * int(state) * kLogoHeight,
            scale * kLogoWidth, scale * kLogoHeight};
}

QRect iconRect(int size, int scale) {
    // Icons stack downward in kWindowIconSizes order, each starting where the previous one ended;
    // a size not in the list gives an empty rect.
    int top = 0;
    for (int s : kWindowIconSizes) {
        if (s == size) return {0, scale * top, scale * size, scale * size};
        top += s;
    }
    return {};
}

QImage paintPictureSheet(const std::vector<LogoWords>& logos, int scale) {
    // QRect's bottom is inclusive, so adding 1 gives the icon column's full height.
    const int iconColumnHeight = iconRect(kWindowIconSizes.back(), scale).bottom() + 1;
    QImage sheet(scale * (kWindowIconSizes.back() + int(logos.size()) * kLogoWidth),
                 std::max(scale * 3 * kLogoHeight, iconColumnHeight),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    // Source mode copies each picture's pixels, alpha included, instead of blending them over the
    // transparent fill.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int logo = 0; logo < int(logos.size()); ++logo)
        for (LogoState state : {LogoState::Normal, LogoState::Hover, LogoState::Pressed})
            p.drawImage(logoRect(state, logo, scale).topLeft(),
                        paintLogo(state, logos[std::size_t(logo)], scale));
    for (int size : kWindowIconSizes)
        p.drawImage(iconRect(size, scale).topLeft(), paintProgramIcon(scale * size));
    return sheet;
}

} // namespace fli
