#pragma once

class QImage;
class QWidget;

// The image a control of the bar is put together in before it goes onto the
// window, of the control's size in device pixels, shared by all controls.
// In an image of its own size, text needs no clipping data for the whole
// window: Qt's raster engine sets that up anew for every control that draws
// text on the window, in proportion to the window's height.
QImage& controlImage(const QWidget& control);

// Whether a control is drawn on whole device pixels, where its image lines
// up with the window's pixels; between them, only drawing on the window
// itself keeps the control in step with them.
bool drawsOnWholePixels(const QWidget& control);
