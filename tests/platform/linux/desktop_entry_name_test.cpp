/*
 * Checks which name of a desktop entry is picked for a locale. Two tables feed localizedEntryName
 * with text in memory, one varying the locale over a fixed entry, the other varying the text under
 * a fixed German locale. The last test goes through desktopEntryName, which takes the text from a
 * file and the language from the environment. Where no name is found the result is nullopt, not an
 * empty string.
 */
#include "platform/linux/desktop_entry_name.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

// An entry that names itself in several languages.
const QByteArray manyLanguages = "[Desktop Entry]\n"
                                 "Type=Application\n"
                                 "Name=Calculator\n"
                                 "Name[de]=Rechner\n"
                                 "Name[de_AT]=Taschenrechner\n"
                                 "Name[sr@latin]=Kalkulator\n"
                                 "Name[sr]=Калкулатор\n"
                                 "Name[pt_BR@x]=Calculadora X\n"
                                 "Exec=calc\n";

// The narrow key is tried before the wide one. de_AT.UTF-8 loses its encoding and finds
// Name[de_AT]; de_DE has no key of its own and falls back to Name[de]; fr_FR finds neither and
// gets the plain Name. A modifier goes before the bare language, so sr_RS.UTF-8@latin takes
// Name[sr@latin], while @euro, which the entry lacks, is dropped.
TEST(DesktopEntryName, TheBestNameForTheLocale) {
    const struct {
        const char* locale;
        std::optional<QString> name;
    } cases[] = {
        {"de_DE.UTF-8", "Rechner"},
        {"de", "Rechner"},
        {"de_AT.UTF-8", "Taschenrechner"},
        {"de_AT", "Taschenrechner"},
        {"de_DE.UTF-8@euro", "Rechner"},
        {"sr_RS.UTF-8@latin", "Kalkulator"},
        {"sr_RS.UTF-8", "Калкулатор"},
        {"sr@latin", "Kalkulator"},
        // A country of the entry's that the locale does not name is no match.
        {"pt.UTF-8", "Calculator"},
        {"pt_BR@x", "Calculadora X"},
        {"pt_BR", "Calculator"},
        {"fr_FR.UTF-8", "Calculator"},
        {"C.UTF-8", "Calculator"},
        {"POSIX", "Calculator"},
        {"", "Calculator"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure, since all rows share one check.
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(platform::localizedEntryName(manyLanguages, QString::fromUtf8(c.locale)), c.name);
    }
}

TEST(DesktopEntryName, ReadsTheNameOfTheDesktopEntryGroupAsWritten) {
    const struct {
        const char* name;
        QByteArray text;
        std::optional<QString> found;
    } cases[] = {
        {"blanks around the equals sign", "[Desktop Entry]\nName = Rechner \n", "Rechner"},
        {"line ends of Windows", "[Desktop Entry]\r\nName[de]=Rechner\r\nName=Calc\r\n", "Rechner"},
        {"comments and blank lines", "# Rechner\n\n[Desktop Entry]\n# Name=Nein\nName=Ja\n", "Ja"},
        {"escapes", "[Desktop Entry]\nName=Mein\\sRechner\\\\2\\;x\n", "Mein Rechner\\2;x"},
        {"a backslash at the end", "[Desktop Entry]\nName=Rechner\\\n", "Rechner\\"},
        {"UTF-8", "[Desktop Entry]\nName[de]=Größenänderung\n", "Größenänderung"},
        {"the first of two", "[Desktop Entry]\nName[de]=Eins\nName[de]=Zwei\n", "Eins"},
        {"an empty localized name", "[Desktop Entry]\nName[de]=\nName=Calc\n", "Calc"},
        {"names of another group only",
         "[Desktop Entry]\nType=Application\n[Desktop Action neu]\nName[de]=Neues Fenster\n",
         std::nullopt},
        {"another group first",
         "[Desktop Action neu]\nName=Neues Fenster\n[Desktop Entry]\nName=Rechner\n", "Rechner"},
        {"a key that only starts alike", "[Desktop Entry]\nNameX=Nein\nGenericName=Nein\n",
         std::nullopt},
        {"no group", "Name=Rechner\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The locale is German for each row, so Name[de] goes before Name wherever both have a
        // value, whichever stands first.
        EXPECT_EQ(platform::localizedEntryName(c.text, QStringLiteral("de_DE.UTF-8")), c.found);
    }
}

// The desktop's language is that of its messages: LC_ALL before
// LC_MESSAGES before LANG.
TEST(DesktopEntryName, ReadsTheFileInTheDesktopsLanguage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rechner.desktop"));
    std::ofstream(path.toStdString()) << manyLanguages.toStdString();
    const struct {
        const char* allCategories;
        const char* messages;
        const char* lang;
        QString name;
    } cases[] = {
        {"de_DE.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8", "Rechner"},
        {"", "de_AT.UTF-8", "fr_FR.UTF-8", "Taschenrechner"},
        {"", "", "sr_RS.UTF-8@latin", "Kalkulator"},
        {"", "", "", "Calculator"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // Each row sets all three variables, so nothing from the caller or the row before shows
        // through. An empty value counts as unset: "", de_AT, fr_FR gives the Austrian name.
        qputenv("LC_ALL", c.allCategories);
        qputenv("LC_MESSAGES", c.messages);
        qputenv("LANG", c.lang);
        EXPECT_EQ(platform::desktopEntryName(path), c.name);
    }
    // A missing file gives no name at all, not a fallback made from its file name.
    EXPECT_EQ(platform::desktopEntryName(dir.filePath(QStringLiteral("fehlt.desktop"))),
              std::nullopt);
}

} // namespace
