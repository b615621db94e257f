#include "controls/xp_face.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

const QColor textColor(0x20, 0x20, 0x90);

QImage face(const QColor& color, bool keyboardFocus) {
    QImage image(60, 20, QImage::Format_ARGB32_Premultiplied);
    QPalette palette(Qt::lightGray);
    palette.setColor(QPalette::ButtonText, textColor);
    XpFaceState state;
    state.keyboardFocus = keyboardFocus;
    drawXpFace(image, color, palette, state);
    return image;
}

// The focus mark shows on any face colour: two pixels of the text colour
// around the face, in the middle of each side; at rest the
// second pixel is the face's own.
TEST(XpFace, FocusIsMarkedTwoPixelsWideInTheTextColour) {
    const struct {
        const char* side;
        QPoint outer;
        QPoint inner;
    } sides[] = {
        {"left", {0, 10}, {1, 10}},
        {"right", {59, 10}, {58, 10}},
        {"top", {30, 0}, {30, 1}},
        {"bottom", {30, 19}, {30, 18}},
    };
    for (const QColor color : {QColor(Qt::red), QColor(0, 0, 128), QColor(Qt::white)}) {
        const QImage focused = face(color, true);
        const QImage atRest = face(color, false);
        for (const auto& side : sides) {
            SCOPED_TRACE(std::string(side.side) + " of " + color.name().toStdString());
            EXPECT_EQ(focused.pixelColor(side.outer), textColor);
            EXPECT_EQ(focused.pixelColor(side.inner), textColor);
            EXPECT_NE(atRest.pixelColor(side.inner), textColor);
        }
    }
}

} // namespace
