#include "controls/xp_face.h"

#include <QImage>
#include <QPainter>
#include <QRgba64>
#include <QVarLengthArray>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace {

constexpr qreal cornerRadius = 2.0;

// The colour the face starts from: the button's colour made lighter the
// darker it is, and less saturated.
QColor faceBase(const QColor& color) {
    const int gray = qGray(color.rgb());
    QColor base = color.lighter(100 + std::max(1, (180 - gray) / 6));
    base.setHsv(base.hue(), static_cast<int>(base.saturation() * 0.75), base.value());
    return base;
}

// A button that has the keyboard's focus is outlined in the text colour,
// two pixels wide: a faint outline is lost on a coloured face.
QColor outlineColor(const QPalette& palette, const XpFaceState& state) {
    const QColor outline = state.keyboardFocus ? palette.color(QPalette::ButtonText)
                                               : palette.color(QPalette::Window).darker(140);
    return state.enabled ? outline : outline.lighter(115);
}

// The frame is drawn half a pixel right of and above the button's pixels,
// one pixel narrower and shorter than the button, which gives the face its
// soft edges.
void placeFrame(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, -0.5);
}

QRect frameRect(const QSize& size) {
    return QRect(0, 1, size.width() - 1, size.height() - 1);
}

QImage transparentImage(const QSize& deviceSize, qreal ratio) {
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// Pixels of a face, side by side in a row, that are not simply their row's
// colour: at the edge of the fill, or under the outline or the light line
// inside it, all alike. The outline's straight sides make most of them long
// runs, whose colour is worked out once.
struct EdgeRun {
    int x;
    int y;
    int length;
    // How much of each pixel the fill covers, 0 to 255.
    uint fillCoverage;
    // The outline and light line over each pixel, premultiplied.
    QRgb lines;
};

// What of a face does not depend on its colour, drawn with antialiasing
// once: the pixels where the frame meets the fill.
struct FrameShapes {
    std::vector<EdgeRun> edge;
};

FrameShapes drawFrameShapes(const QSize& deviceSize, qreal ratio, const QColor& outline,
                            bool focusMark) {
    QImage fill = transparentImage(deviceSize, ratio);
    QImage lines = transparentImage(deviceSize, ratio);
    const QRect frame = frameRect(fill.deviceIndependentSize().toSize());
    {
        QPainter painter(&fill);
        placeFrame(painter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(frame, cornerRadius, cornerRadius);
    }
    {
        QPainter painter(&lines);
        placeFrame(painter);
        painter.setPen(outline);
        painter.drawRoundedRect(frame, cornerRadius, cornerRadius);
        painter.setPen(focusMark ? outline : QColor(255, 255, 255, 30));
        painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), cornerRadius, cornerRadius);
    }
    FrameShapes shapes;
    for (int y = 0; y < deviceSize.height(); ++y) {
        const auto* coverage = reinterpret_cast<const QRgb*>(fill.constScanLine(y));
        const auto* line = reinterpret_cast<const QRgb*>(lines.constScanLine(y));
        for (int x = 0; x < deviceSize.width(); ++x) {
            const uint fillCoverage = qAlpha(coverage[x]);
            if (fillCoverage == 255 && line[x] == 0)
                continue;
            EdgeRun* const last = shapes.edge.empty() ? nullptr : &shapes.edge.back();
            if (last && last->y == y && last->x + last->length == x &&
                last->fillCoverage == fillCoverage && last->lines == line[x])
                ++last->length;
            else
                shapes.edge.push_back({x, y, 1, fillCoverage, line[x]});
        }
    }
    return shapes;
}

// The shapes for one size and outline. A program has few of either (the
// bar's column width and its own width, the options window's buttons; an
// outline for rest, focus and disabled), so they are kept for good.
const FrameShapes& frameShapes(const QSize& deviceSize, qreal ratio, const QColor& outline,
                               bool focusMark) {
    static std::map<std::tuple<int, int, qreal, QRgb, bool>, FrameShapes> kept;
    const auto key =
        std::make_tuple(deviceSize.width(), deviceSize.height(), ratio, outline.rgba(), focusMark);
    auto found = kept.find(key);
    if (found == kept.end())
        found = kept.emplace(key, drawFrameShapes(deviceSize, ratio, outline, focusMark)).first;
    return found->second;
}

// Each byte of a premultiplied pixel times alpha / 255, rounded as Qt's
// raster engine rounds it.
QRgb scaled(QRgb pixel, uint alpha) {
    uint redBlue = (pixel & 0xFF00FFu) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
    uint alphaGreen = ((pixel >> 8) & 0xFF00FFu) * alpha;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
    return alphaGreen | redBlue;
}

// The edge pixels of a run in a face whose rows are of the given colour:
// what the fill covers of them, under their lines. Qt's raster engine
// composes them so.
QRgb edgeColor(const EdgeRun& run, QRgb rowColor) {
    const uint through = 255 - qAlpha(run.lines);
    if (through == 0)
        return run.lines;
    const QRgb fill = run.fillCoverage == 255 ? rowColor : scaled(rowColor, run.fillCoverage);
    return run.lines + scaled(fill, through);
}

// A 16-bit channel value as an 8-bit one.
int toByte(quint64 value) {
    return static_cast<int>((value - (value >> 8) + 0x80) >> 8);
}

// One channel of a gradient from start to end (16-bit values) at position
// t, as an 8-bit value, taken as Qt takes it: from a table of 1,024 steps.
int gradientChannel(quint64 start, quint64 end, double t) {
    const int step = std::clamp(static_cast<int>(t * 1023 + 0.5), 0, 1023);
    if (step == 0)
        return toByte(start);
    const auto weight = static_cast<quint64>(65536 * ((step + 0.5) / 1024));
    return toByte((start * (65536 - weight) + end * weight) >> 16);
}

// The colour of each device row of the fill: a gradient from light at the
// top to the face's colour at the bottom, or the colour darkened while the
// button is down. The gradient runs from the frame's top to its bottom,
// half a pixel above the button's first and last rows.
QVarLengthArray<QRgb, 64> fillRows(const QColor& base, int deviceHeight, qreal ratio,
                                   const XpFaceState& state) {
    QVarLengthArray<QRgb, 64> rows(deviceHeight);
    const qreal height = deviceHeight / ratio;
    if (state.down) {
        std::fill(rows.begin(), rows.end(), base.darker(110).rgb());
        return rows;
    }
    const QColor middle = state.enabled && state.hovered ? base : base.darker(104);
    const QRgba64 top = middle.lighter(124).rgba64();
    const QRgba64 bottom = middle.lighter(102).rgba64();
    for (int y = 0; y < deviceHeight; ++y) {
        const double t = height > 1 ? ((y + 0.5) / ratio + 0.5) / (height - 1) : 1.0;
        rows[y] = qRgb(gradientChannel(top.red(), bottom.red(), t),
                       gradientChannel(top.green(), bottom.green(), t),
                       gradientChannel(top.blue(), bottom.blue(), t));
    }
    return rows;
}

} // namespace

void drawXpFace(QImage& face, const QColor& color, const QPalette& palette,
                const XpFaceState& state) {
    if (face.isNull())
        return;
    const qreal ratio = face.devicePixelRatio();
    const QSize deviceSize = face.size();
    const QColor outline = outlineColor(palette, state);
    const FrameShapes& shapes = frameShapes(deviceSize, ratio, outline, state.keyboardFocus);
    const auto rows = fillRows(faceBase(color), deviceSize.height(), ratio, state);
    uchar* const bits = face.bits();
    const auto pixelRow = [bits, stride = face.bytesPerLine()](int y) {
        return reinterpret_cast<QRgb*>(bits + y * stride);
    };
    for (int y = 0; y < deviceSize.height(); ++y)
        std::fill_n(pixelRow(y), deviceSize.width(), rows[y]);
    for (const EdgeRun& run : shapes.edge)
        std::fill_n(pixelRow(run.y) + run.x, run.length, edgeColor(run, rows[run.y]));
}
