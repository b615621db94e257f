#include "settings/link_split.h"

namespace settings {

LinkParts splitLink(const QString& link) {
    const qsizetype slash = link.indexOf(u'/');
    if (slash < 0)
        return {link, QString()};
    if (slash == 0)
        return {link, link};
    // The character before the slash goes with it; a character outside the
    // basic plane is two code units, and half of one is no character at all.
    qsizetype fileEnd = slash - 1;
    if (fileEnd > 0 && link.at(fileEnd).isLowSurrogate() && link.at(fileEnd - 1).isHighSurrogate())
        --fileEnd;
    return {link.left(fileEnd), link.mid(slash)};
}

} // namespace settings
