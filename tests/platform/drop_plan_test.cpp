/*
 * Checks how dropped data is turned into captions and links for new entries. A table pairs MIME
 * data with surroundings, meaning an optional opener program and a lookup for the names of desktop
 * entries, and with the expected entries or none. One loop passes each pair to planDrop() and
 * compares the results. The lookup is a fake with two known paths, so the outcome does not depend
 * on the desktop entries installed on the machine.
 */
#include "platform/drop_plan.h"

#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace platform {
// Stands in namespace platform so that argument-dependent lookup finds it when std::optional and
// std::vector compare their elements; in the unnamed namespace below it would not be found.
// PrintTo is here for the same reason, so that a failure prints readable entries.
bool operator==(const DroppedEntry& a, const DroppedEntry& b) {
    return a.caption == b.caption && a.link == b.link;
}
void PrintTo(const DroppedEntry& entry, std::ostream* out) {
    *out << '"' << entry.caption.toStdString() << "\" -> \"" << entry.link.toStdString() << '"';
}
} // namespace platform

namespace {

using platform::DroppedEntry;
using Entries = std::optional<std::vector<DroppedEntry>>;

// Desktop entries whose names the fake desktop knows; any other has none.
std::optional<QString> knownEntryName(const QString& path) {
    // Paths arrive decoded and unescaped: the second one is matched with real blanks, not with %20
    // or backslashes.
    if (path == QLatin1String("/usr/share/applications/org.example.Rechner.desktop"))
        return QStringLiteral("Rechner");
    if (path == QLatin1String("/home/anna/Meine Starter/Mein Editor.desktop"))
        return QStringLiteral("Mein Editor");
    // Without a name the caption falls back to the file name, as the case "namenlos.desktop"
    // expects.
    return std::nullopt;
}

const platform::DropSurroundings withOpener{QStringLiteral("/usr/bin/xdg-open"), knownEntryName};
const platform::DropSurroundings withoutOpener{std::nullopt, knownEntryName};

// The caller owns the returned object; the loop at the end of the test deletes it.
QMimeData* urls(const QStringList& addresses) {
    auto* data = new QMimeData;
    QList<QUrl> list;
    for (const QString& address : addresses)
        list << QUrl(address);
    data->setUrls(list);
    return data;
}

// Sets text and no URLs, so even a text that looks like a path must yield no entries.
QMimeData* text(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

// Local paths lose their URL encoding and get backslashes before blanks, quotes and backslashes,
// while umlauts stay as they are. A folder loses its closing slash, but the root stays "/". Web
// addresses take the host without its port as caption and need the opener in front of the link;
// mailto addresses are their own link and work without one.
TEST(DropPlan, EachKindOfItemMakesItsCaptionAndLink) {
    const struct {
        const char* kind;
        QMimeData* data;
        const platform::DropSurroundings& surroundings;
        // No value means that the whole drop is refused: one sftp address beside a local file
        // leaves no entry for either. In the expected values, the nested braces stand for the
        // optional, the vector and the entry.
        Entries entries;
    } cases[] = {
        {"desktop entry",
         urls({"file:///usr/share/applications/org.example.Rechner.desktop"}),
         withOpener,
         {{{"Rechner", "/usr/share/applications/org.example.Rechner.desktop"}}}},
        {"desktop entry in a folder with a blank",
         urls({"file:///home/anna/Meine%20Starter/Mein%20Editor.desktop"}),
         withOpener,
         {{{"Mein Editor", "/home/anna/Meine\\ Starter/Mein\\ Editor.desktop"}}}},
        {"desktop entry without a name",
         urls({"file:///tmp/namenlos.desktop"}),
         withOpener,
         {{{"namenlos.desktop", "/tmp/namenlos.desktop"}}}},
        {"file",
         urls({"file:///home/anna/Briefe/Antrag.odt"}),
         withOpener,
         {{{"Antrag.odt", "/home/anna/Briefe/Antrag.odt"}}}},
        {"file with blanks, quotes and a backslash",
         urls({"file:///home/anna/Meine%20Briefe/Anna's%20%22Brief%22%5C2.odt"}),
         withOpener,
         {{{"Anna's \"Brief\"\\2.odt",
            "/home/anna/Meine\\ Briefe/Anna\\'s\\ \\\"Brief\\\"\\\\2.odt"}}}},
        {"file with umlauts",
         urls({"file:///home/anna/%C3%9Cbersicht.txt"}),
         withOpener,
         {{{"Übersicht.txt", "/home/anna/Übersicht.txt"}}}},
        {"file of this host by name",
         urls({"file://localhost/home/anna/a.txt"}),
         withOpener,
         {{{"a.txt", "/home/anna/a.txt"}}}},
        {"folder",
         urls({"file:///home/anna/Meine%20Bilder/"}),
         withOpener,
         {{{"Meine Bilder", "/home/anna/Meine\\ Bilder"}}}},
        {"the root folder", urls({"file:///"}), withOpener, {{{"/", "/"}}}},
        {"web address",
         urls({"https://www.example.org/seite?q=1#teil"}),
         withOpener,
         {{{"www.example.org", "/usr/bin/xdg-open https://www.example.org/seite?q=1#teil"}}}},
        {"web address with a blank and a quote",
         urls({"http://example.org/a b/it's"}),
         withOpener,
         {{{"example.org", "/usr/bin/xdg-open http://example.org/a%20b/it\\'s"}}}},
        {"web address with a port",
         urls({"http://localhost:8080/"}),
         withOpener,
         {{{"localhost", "/usr/bin/xdg-open http://localhost:8080/"}}}},
        {"e-mail address",
         urls({"mailto:anna@example.org"}),
         withOpener,
         {{{"mailto:anna@example.org", "mailto:anna@example.org"}}}},
        {"e-mail address with a subject",
         urls({"mailto:anna@example.org?subject=Hallo Welt"}),
         withOpener,
         {{{"mailto:anna@example.org?subject=Hallo%20Welt",
            "mailto:anna@example.org?subject=Hallo%20Welt"}}}},
        {"e-mail address without an opener",
         urls({"mailto:anna@example.org"}),
         withoutOpener,
         {{{"mailto:anna@example.org", "mailto:anna@example.org"}}}},
        {"several items, in their order",
         urls({"file:///home/anna/a.txt", "https://example.org", "file:///home/anna/b%20c"}),
         withOpener,
         {{{"a.txt", "/home/anna/a.txt"},
           {"example.org", "/usr/bin/xdg-open https://example.org"},
           {"b c", "/home/anna/b\\ c"}}}},
        {"plain text", text("/home/anna/a.txt"), withOpener, std::nullopt},
        {"no items", urls({}), withOpener, std::nullopt},
        {"web address without an opener", urls({"https://example.org/"}), withoutOpener,
         std::nullopt},
        {"remote file", urls({"sftp://server/home/anna/a.txt"}), withOpener, std::nullopt},
        {"file on another host", urls({"file://server/home/anna/a.txt"}), withOpener, std::nullopt},
        {"remote folder", urls({"smb://server/freigabe/"}), withOpener, std::nullopt},
        {"an address without a scheme", urls({"Briefe/Antrag.odt"}), withOpener, std::nullopt},
        {"one remote file among local ones",
         urls({"file:///home/anna/a.txt", "sftp://server/b.txt"}), withOpener, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A failed EXPECT goes on to the delete below; an ASSERT would leave the test and skip it
        // for this case and those after it.
        EXPECT_EQ(platform::planDrop(*c.data, c.surroundings), c.entries);
        delete c.data;
    }
}

} // namespace
