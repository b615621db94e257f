/*
 * Checks that what qtTranslations returns for a locale makes Qt's own dialog texts appear in
 * German or stay English.
 */
#include "qt_translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(QtTranslations, QtsDialogsSpeakTheDesktopsLanguage) {
    struct Case {
        const char* locale;
        const char* colorDialogTitle;
        const char* cancel;
    };
    const std::vector<Case> cases{
        {"de_DE", "Farbauswahl", "Abbrechen"},
        {"de_AT", "Farbauswahl", "Abbrechen"},
        {"en_US", "Select Color", "Cancel"},
        {"C", "Select Color", "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const auto translations = qtTranslations(QLocale(QString::fromLatin1(c.locale)));
        // No translator may come back, and then the source text stands. QTranslator's destructor
        // takes it out of the application, so German from one case cannot linger into the English
        // ones.
        if (translations)
            QCoreApplication::installTranslator(translations.get());
        EXPECT_EQ(QCoreApplication::translate("QColorDialog", "Select Color"),
                  QString::fromUtf8(c.colorDialogTitle));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.cancel));
    }
}

} // namespace
