/*
 * Two checks to run before the list is changed; the one for adding builds on the general one, and
 * a refusal shows one message.
 */
#include "list_limit.h"

#include "entry.h"
#include "services.h"

#include <QLocale>

namespace {

// German grouping whatever the system's locale: 12345 reads "12.345".
QString number(std::int64_t n) {
    return QLocale(QLocale::German).toString(n);
}

void refuse(QWidget* owner, const QString& text) {
    platform::services().showMessage(owner, text, QStringLiteral("Nicht möglich"));
}

} // namespace

bool refusedBeyondList(QWidget* owner, std::int32_t storedCount) {
    if (storedCount <= MaxEntries)
        return false;
    refuse(owner, QStringLiteral("Die Einstellungsdatei zählt %1 Buttons, die Liste zeigt aber "
                                 "höchstens %2. Damit keiner davon verloren geht, wird nichts "
                                 "hinzugefügt, verschoben oder gelöscht.")
                      .arg(number(storedCount), number(MaxEntries)));
    return true;
}

bool addRefusedBeyondList(QWidget* owner, std::int32_t storedCount, int n) {
    // Comes first, so a file that counts too many gets the message about its hidden entries, even
    // if n is too large as well.
    if (refusedBeyondList(owner, storedCount))
        return true;
    // n equal to MaxEntries still fits as the last entry; MaxEntries + 1 is refused.
    if (n <= MaxEntries)
        return false;
    refuse(owner, QStringLiteral("Die Liste zeigt höchstens %1 Buttons und ist voll. Ein weiterer "
                                 "Button wird nicht hinzugefügt.")
                      .arg(number(MaxEntries)));
    return true;
}
