#include "platform/linux/desktop_entry_name.h"

#include <QFile>
#include <QList>

#include <cstdlib>
#include <map>

namespace platform {

namespace {

// The keys that may give the name for locale, the best first.
QList<QByteArray> nameKeys(const QString& locale) {
    QString rest = locale;
    QString modifier;
    if (const qsizetype at = rest.indexOf(u'@'); at >= 0) {
        modifier = rest.mid(at + 1);
        rest.truncate(at);
    }
    if (const qsizetype dot = rest.indexOf(u'.'); dot >= 0)
        rest.truncate(dot);
    QString country;
    if (const qsizetype underscore = rest.indexOf(u'_'); underscore >= 0) {
        country = rest.mid(underscore + 1);
        rest.truncate(underscore);
    }
    const QString& lang = rest;

    QList<QByteArray> keys;
    const auto add = [&keys](const QString& name) {
        keys << QByteArray("Name[") + name.toUtf8() + ']';
    };
    // "C" and "POSIX" name no language; their entries have the plain name.
    if (!lang.isEmpty() && lang != u"C" && lang != u"POSIX") {
        if (!country.isEmpty() && !modifier.isEmpty())
            add(lang + u'_' + country + u'@' + modifier);
        if (!country.isEmpty())
            add(lang + u'_' + country);
        if (!modifier.isEmpty())
            add(lang + u'@' + modifier);
        add(lang);
    }
    keys << QByteArray("Name");
    return keys;
}

// A value with the escapes of the desktop entry rules undone.
QString unescaped(const QByteArray& value) {
    QByteArray out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value.at(i);
        if (c != '\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        switch (const char next = value.at(++i)) {
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            out += next;
        }
    }
    return QString::fromUtf8(out);
}

// The keys and values of the group "[Desktop Entry]", each key with its
// first value.
std::map<QByteArray, QByteArray> desktopEntryGroup(const QByteArray& text) {
    std::map<QByteArray, QByteArray> values;
    bool inGroup = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            // The group may appear once; what follows it belongs to others.
            if (inGroup)
                break;
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inGroup || equals < 0)
            continue;
        values.emplace(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return values;
}

// The locale whose language the desktop's texts are in, as the C library
// picks it for messages.
QString messagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return QString::fromLocal8Bit(value);
    return {};
}

} // namespace

std::optional<QString> localizedEntryName(const QByteArray& text, const QString& locale) {
    const auto values = desktopEntryGroup(text);
    for (const QByteArray& key : nameKeys(locale))
        if (const auto found = values.find(key); found != values.end() && !found->second.isEmpty())
            return unescaped(found->second);
    return std::nullopt;
}

std::optional<QString> desktopEntryName(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return localizedEntryName(file.readAll(), messagesLocale());
}

} // namespace platform
