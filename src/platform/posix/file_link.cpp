#include "platform/file_link.h"

#include "platform/posix/shell_words.h"

namespace platform {

// A link that begins with "/" is read as a command line, so a path with a
// blank, quote or backslash is escaped to stay one word. The escape keeps
// the leading "/" in front, which is what makes the link a command line.
QString linkToFile(const QString& path) {
    return QString::fromStdString(platform::escapeWord(path.toStdString()));
}

QString linkToFileWith(const QString& path, const QString& parameter) {
    return linkToFile(path) + u' ' +
           QString::fromStdString(platform::escapeWord(parameter.toStdString()));
}

} // namespace platform
