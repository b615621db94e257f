#pragma once

#include <QString>

// A shortcut's link cut into what the shell opens and what it passes on.
struct LinkParts {
    QString file;
    QString parameters;
};

namespace settings {

// Splits at the first "/": the parameters run from it to the end, and the
// file part loses the one character before it too (the blank that usually
// stands there). A link that begins with "/" has nothing before it to cut
// off: both parts then hold the whole link, and the system says what such a
// link is.
LinkParts splitLink(const QString& link);

} // namespace settings
