#include "platform/launch_messages.h"

namespace platform {

namespace {

QString quoted(const std::string& text) {
    return QStringLiteral("„%1“").arg(QString::fromStdString(text));
}

} // namespace

QString programNotStarted(const std::string& program, const std::string& reason) {
    return QStringLiteral("%1 konnte nicht gestartet werden: %2")
        .arg(quoted(program), QString::fromStdString(reason));
}

QString entryUnreadable(const std::string& entry) {
    return QStringLiteral("Der Desktop-Eintrag %1 fehlt oder kann nicht gelesen werden.")
        .arg(quoted(entry));
}

QString entryNotStarted(const std::string& entry, const std::string& reason) {
    return QStringLiteral("Der Desktop-Eintrag %1 konnte nicht gestartet werden: %2")
        .arg(quoted(entry), QString::fromStdString(reason));
}

QString targetNotOpened(const std::string& target) {
    return QStringLiteral("Das Ziel %1 konnte nicht geöffnet werden.").arg(quoted(target));
}

QString targetNotFound(const std::string& target) {
    return QStringLiteral("Das Ziel %1 wurde nicht gefunden.").arg(quoted(target));
}

QString openerMissing(const std::string& target, const std::string& opener) {
    return QStringLiteral("%1 kann nicht geöffnet werden, denn das Programm %2 fehlt.")
        .arg(quoted(target), quoted(opener));
}

QString quoteNotClosed(const std::string& text) {
    return QStringLiteral("In %1 fehlt ein schließendes Anführungszeichen.").arg(quoted(text));
}

} // namespace platform
