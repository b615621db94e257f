#include "bar/link_button.h"

LinkButton::LinkButton(const QString& caption, const QString& link, ButtonLook look,
                       QWidget* parent)
    : LookButton(caption, look, parent, KeptCaption{}), link_(link) {
    setToolTip(link);
    // A button without a caption is called by what it opens.
    if (caption.isEmpty())
        setAccessibleName(link);
}
