/*
 * Turns the refusal in an OperationResult into something the user sees. A result that is done
 * shows nothing, a failed write goes to the error display with its writeError, and the other
 * refusals get a German text and caption from messageFor, shown through the platform's services.
 */
#include "controls/refusal_report.h"

#include "platform/services.h"
#include "settings/entry.h"
#include "settings/ini_file.h"

#include <QLocale>

namespace {

// Groups digits the German way whatever the system's locale, to suit the German sentences: 12345
// becomes "12.345".
QString number(std::int64_t n) {
    return QLocale(QLocale::German).toString(n);
}

struct Message {
    QString text;
    QString caption;
};

// Needs a result that holds a refusal, as it is dereferenced unchecked; reportRefusal returns
// early for one that is done.
Message messageFor(const OperationResult& result) {
    const QString error = QStringLiteral("Fehler");
    const QString impossible = QStringLiteral("Nicht möglich");
    switch (*result.refusal) {
    case Refusal::NothingSelected:
        return {QStringLiteral("Bitte wählen Sie erst einen Button aus!"), error};
    case Refusal::CaptionMissing:
        return {QStringLiteral("Bitte füllen Sie erst das Formular aus!"), error};
    case Refusal::AlreadyAtTop:
        return {QStringLiteral("Dieser Button ist bereits ganz Oben!"), impossible};
    case Refusal::AlreadyAtBottom:
        return {QStringLiteral("Dieser Button ist bereits ganz Unten!"), impossible};
    case Refusal::FileBeyondList:
        // Both numbers go into one arg call, which fills %1 and %2 in a single pass.
        return {QStringLiteral("Die Einstellungsdatei zählt %1 Buttons, die Liste zeigt aber "
                               "höchstens %2. Damit keiner davon verloren geht, wird nichts "
                               "hinzugefügt, verschoben oder gelöscht.")
                    .arg(number(result.storedCount), number(MaxEntries)),
                impossible};
    case Refusal::ListFull:
        return {QStringLiteral("Die Liste zeigt höchstens %1 Buttons und ist voll. Ein weiterer "
                               "Button wird nicht hinzugefügt.")
                    .arg(number(MaxEntries)),
                impossible};
    case Refusal::TextTooLong:
        return {QStringLiteral("Text und Link dürfen jeweils höchstens %1 Zeichen lang sein.")
                    .arg(number(MaxTextLength)),
                error};
    case Refusal::LineBreak:
        return {QStringLiteral("Text und Link dürfen keinen Zeilenumbruch enthalten."), error};
    // reportRefusal deals with this one before calling here. It is still listed because the switch
    // has no default, which lets a compiler warn of a Refusal without a case.
    case Refusal::Unwritable:
        break;
    }
    return {};
}

} // namespace

void reportRefusal(QWidget* owner, const OperationResult& result) {
    if (result.done())
        return;
    // A file that cannot be written goes to the application's error report,
    // as every other error does.
    if (result.refusal == Refusal::Unwritable)
        return platform::services().showError(owner, result.writeError);
    const Message message = messageFor(result);
    platform::services().showMessage(owner, message.text, message.caption);
}
