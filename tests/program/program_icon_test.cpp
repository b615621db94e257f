#include "program_icon.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// The icon built into the program shows each drawn size as the picture
// shows it, pixel for pixel: no channel swapped, no row shifted, no size
// scaled from another.
TEST(ProgramIcon, EachSizeIsItsPicture) {
    const QIcon icon = programIcon();
    ASSERT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
    for (const int size : {16, 32, 64}) {
        SCOPED_TRACE(size);
        const QImage picture = QImage(QStringLiteral(LANYX_ICON_DIR "/lanyx-%1.png").arg(size))
                                   .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull());
        const QImage shown =
            icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, picture);
    }
}

} // namespace
