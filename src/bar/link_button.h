#pragma once

#include "controls/look_button.h"

// A shortcut's button on the bar. It keeps the link it was made with and
// opens that when clicked; the tooltip only shows it.
class LinkButton : public LookButton {
public:
    LinkButton(const QString& caption, const QString& link, ButtonLook look, QWidget* parent);

    const QString& link() const { return link_; }

private:
    QString link_;
};
