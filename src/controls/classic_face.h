#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

// Draws the face of a push button in the classic look, as Qt's "Windows"
// style draws it: a bevel two (device) pixels wide, raised or sunken, around
// a fill of the given colour, which also lights the bevel's inner edge. The
// palette gives the bevel's light and shadow colours.
void drawClassicFace(QPainter& painter, const QRect& rect, const QColor& color,
                     const QPalette& palette, bool sunken);
