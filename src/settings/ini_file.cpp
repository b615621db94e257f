#include "settings/ini_file.h"

#include "settings/ini_integer.h"
#include "settings/profile.h"
#include "settings/stored_text.h"

#include <cassert>
#include <exception>
#include <utility>

namespace {

// The first limit characters of text, a character made of two UTF-16 units
// counted once and never split.
QString firstCharacters(const QString& text, qsizetype limit) {
    qsizetype units = 0;
    for (qsizetype count = 0; count < limit && units < text.size(); ++count)
        units += text[units].isHighSurrogate() && units + 1 < text.size() &&
                         text[units + 1].isLowSurrogate()
                     ? 2
                     : 1;
    return text.left(units);
}

std::string bytesOf(const QString& text) {
    // Names and most values are plain ASCII, which needs no conversion.
    std::string bytes(static_cast<std::size_t>(text.size()), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= 0x80)
            return text.toUtf8().toStdString();
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(unit);
    }
    return bytes;
}

SettingsWriteError refusal(const std::string& path) {
    return SettingsWriteError("In " + path + " kann nicht geschrieben werden");
}

} // namespace

bool settings::readsBackWhole(const QString& text) {
    return firstCharacters(text, MaxTextLength).size() == text.size();
}

IniFile::IniFile(std::string path)
    : path_(std::move(path)), exceptionsAtOpen_(std::uncaught_exceptions()) {}

IniFile::~IniFile() {
    assert(!view_ || view_->empty() || std::uncaught_exceptions() > exceptionsAtOpen_);
}

settings::Changes& IniFile::view() const {
    // An access looks at the file once; another program's change shows at
    // the next access.
    if (!view_)
        view_.emplace(settings::current(path_));
    return *view_;
}

std::optional<std::string_view> IniFile::stored(const Key& key) const {
    hasRead_ = true;
    return view().value(bytesOf(key.section), bytesOf(key.name));
}

QString IniFile::readText(const Key& key, const QString& fallback) const {
    const auto text = stored(key);
    return firstCharacters(text ? settings::decodeStoredText(*text) : fallback, MaxTextLength);
}

std::int32_t IniFile::readInteger(const Key& key, std::int32_t fallback) const {
    // A missing key converts like an empty value: to the fallback.
    const auto text = stored(key);
    return settings::parseIniInteger(std::string_view(text.value_or("")).substr(0, MaxTextLength),
                                     fallback);
}

bool IniFile::readFlag(const Key& key, bool fallback) const {
    return readInteger(key, fallback ? 1 : 0) != 0;
}

void IniFile::writeText(const Key& key, const QString& value) {
    // The writes of one access follow each other within moments; the
    // commit finds a file that turned read-only after the first.
    if (!writable_) {
        try {
            settings::checkWritable(path_);
        } catch (const settings::WriteRefused&) {
            throw refusal(path_);
        }
        writable_ = true;
    }
    view().set(bytesOf(key.section), bytesOf(key.name), bytesOf(value));
}

void IniFile::writeInteger(const Key& key, std::int32_t value) {
    writeText(key, QString::number(value));
}

void IniFile::writeFlag(const Key& key, bool value) {
    writeText(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::commit() {
    // The writes end here, whether they land or not; reads after the commit
    // see the file as it then is.
    const std::optional<settings::Changes> changes = std::exchange(view_, std::nullopt);
    const bool hasRead = std::exchange(hasRead_, false);
    if (!changes)
        return;
    try {
        settings::commit(path_, *changes,
                         hasRead ? settings::IfChanged::Refuse : settings::IfChanged::Merge);
    } catch (const settings::ChangedSinceRead&) {
        throw SettingsChangedError("In " + path_ +
                                   " kann nicht geschrieben werden: die Datei wird laufend "
                                   "von anderer Seite geändert");
    } catch (const settings::WriteRefused&) {
        throw refusal(path_);
    }
}
