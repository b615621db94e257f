#pragma once

#include <QColor>
#include <QPalette>

class QImage;

// What of a button's state its XP face shows.
struct XpFaceState {
    bool enabled = true;
    bool hovered = false;
    bool down = false;
    // Focus reached by the keyboard, which a double outline in the text
    // colour shows.
    bool keyboardFocus = false;
};

// Draws the face of a push button in the XP look, as Qt's Fusion style draws
// it, into the whole of face (premultiplied ARGB, at its device pixel
// ratio): a rounded frame around a gradient of the given colour, and
// transparent where the frame rounds off. Unlike the style, which draws
// every colour anew and keeps an image of each, only the frame's shapes are
// kept, once per size, and the colour is filled in at every paint; a bar of
// many colours costs no more than one of a single colour. The palette gives
// the colours of the window and of the text.
void drawXpFace(QImage& face, const QColor& color, const QPalette& palette,
                const XpFaceState& state);
