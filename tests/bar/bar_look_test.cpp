#include "bar_fixture.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Two columns of shortcuts in plain, desktop and no colours, with
// captions of one and of several words and an accelerator, and a
// separator with and one without a colour of its own.
std::string settings(bool xp) {
    return std::string("[Ansicht]\nFBreite=80\nBBreite=60\nXPStyle=") + (xp ? "1" : "0") +
           "\n[Buttons]\nAnzahl=12\n"
           "[Button_1]\nText=Rot\nLink=/bin/true\nColor=255\n"
           "[Button_2]\nText=&Grün\nLink=/bin/true\nColor=65280\n"
           "[Button_3]\nText=Blau lang\nLink=/bin/true\nColor=16711680\n"
           "[Button_4]\nText=Gruppe\nLink=L_Separator\nColor=8454143\n"
           "[Button_5]\nText=Weiß\nLink=/bin/true\nColor=16777215\n"
           "[Button_6]\nText=Schwarz\nLink=/bin/true\nColor=0\n"
           "[Button_7]\nText=Neue Spalte\nLink=S_Separator\n"
           "[Button_8]\nText=Fläche\nLink=/bin/true\nColor=-16777201\n"
           "[Button_9]\nText=Keine\nLink=/bin/true\nColor=536870911\n"
           "[Button_10]\nText=Trennung\nLink=L_Separator\n"
           "[Button_11]\nText=Grau\nLink=/bin/true\nColor=12632256\n"
           "[Button_12]\nText=Orange\nLink=/bin/true\nColor=33023\n";
}

// The largest difference of one colour channel between the two pictures;
// -1 when their sizes differ.
int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// The bar of both looks as it was drawn by Qt's Fusion and Windows styles
// themselves, with a shortcut under the mouse, one held down and one
// focused from the keyboard: the buttons' own drawing keeps that look.
// Their gradients and rounded corners may differ by the rounding of a
// colour step or two.
TEST(BarLook, StaysAsTheStylesDrewIt) {
    struct Case {
        const char* name;
        bool xp;
        const char* picture;
    };
    const std::vector<Case> cases{
        {"XP look", true, LANYX_TEST_DATA "/bar_look_xp.png"},
        {"classic look", false, LANYX_TEST_DATA "/bar_look_classic.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuiltBar built(settings(c.xp));
        BarWindow& bar = *built.bar;
        bar.show();
        bar.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
        const std::vector<LookButton*> buttons = shortcutButtons(bar);
        const auto shortcut = [&buttons](const char* caption) {
            const auto found = std::find_if(buttons.begin(), buttons.end(), [caption](auto* b) {
                return b->caption() == QString::fromUtf8(caption);
            });
            return found == buttons.end() ? nullptr : *found;
        };
        LookButton* const hovered = shortcut("Rot");
        LookButton* const held = shortcut("Blau lang");
        LookButton* const focused = shortcut("Weiß");
        ASSERT_TRUE(hovered && held && focused);
        hovered->setAttribute(Qt::WA_UnderMouse);
        held->setDown(true);
        bar.setAttribute(Qt::WA_KeyboardFocusChange);
        focused->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(focused->hasFocus());

        const QImage drawn = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected =
            QImage(QString::fromUtf8(c.picture)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(drawn.size(), expected.size());
        const int difference = largestDifference(drawn, expected);
        EXPECT_GE(difference, 0);
        EXPECT_LE(difference, 2);
    }
}

} // namespace
