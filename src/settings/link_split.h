#pragma once

#include <QString>

// A shortcut's link cut into what the shell opens and what it passes on.
struct LinkParts {
    QString file;
    QString parameters;
    // The link began with "/": on this system a path, so the whole link is
    // a command line. Both parts then hold the whole link.
    bool commandLine = false;
};

// Splits at the first "/": the parameters run from it to the end, and the
// file part loses the one character before it too (the blank that usually
// stands there).
LinkParts splitLink(const QString& link);
