#include "bar/layer_surface_frame.h"

#include "controls/title_bar.h"
#include "platform/layer_shell.h"

#include <QVBoxLayout>

LayerSurfaceFrame::LayerSurfaceFrame(QWidget& content) {
    setObjectName(QStringLiteral("layerSurfaceFrame"));
    setWindowTitle(content.windowTitle());
    titleBar_ = new TitleBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The frame is as large as the title bar and content together, and
    // follows content's size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(titleBar_);
    layout->addWidget(&content);
    connect(titleBar_, &TitleBar::closeClicked, &content, &QWidget::close);
    connect(titleBar_, &TitleBar::dragged, this, &LayerSurfaceFrame::moveBy);
    platform::makeLayerSurface(*this);
}

void LayerSurfaceFrame::moveBy(QPoint distance) {
    platform::moveWindow(*this, platform::outerGeometry(*this).topLeft() + distance);
}
