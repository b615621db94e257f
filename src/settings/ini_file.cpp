#include "ini_file.h"

#include "ini_integer.h"
#include "profile.h"
#include "text_encoding.h"

namespace {

// The most characters a value reads back with, as the Windows profile
// functions return it in a buffer of 2048 bytes with its closing zero.
constexpr qsizetype MaxTextLength = 2047;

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

std::string bytesOf(const QString& name) {
    return name.toUtf8().toStdString();
}

} // namespace

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {}

TIniFile::~TIniFile() {
    profile::flush(path_);
}

std::optional<std::string> TIniFile::stored(const Key& key) const {
    // An access looks at the file once; another program's change shows at
    // the next access.
    const auto source = looked_ ? profile::Source::Remembered : profile::Source::Disk;
    looked_ = true;
    return profile::read(path_, bytesOf(key.section), bytesOf(key.name), source);
}

QString TIniFile::readText(const Key& key, const QString& fallback) const {
    const auto text = stored(key);
    return firstCharacters(text ? decodeStoredText(*text) : fallback, MaxTextLength);
}

std::int32_t TIniFile::readInteger(const Key& key, std::int32_t fallback) const {
    // A missing key converts like an empty value: to the fallback.
    const auto text = stored(key);
    return parseIniInteger(std::string_view(text.value_or("")).substr(0, MaxTextLength), fallback);
}

bool TIniFile::readFlag(const Key& key, bool fallback) const {
    return readInteger(key, fallback ? 1 : 0) != 0;
}

void TIniFile::writeText(const Key& key, const QString& value) {
    try {
        profile::write(path_, bytesOf(key.section), bytesOf(key.name), bytesOf(value));
        looked_ = true;
    } catch (const profile::WriteRefused&) {
        throw EIniFileException("In " + path_ + " kann nicht geschrieben werden");
    }
}

void TIniFile::writeInteger(const Key& key, std::int32_t value) {
    writeText(key, QString::number(value));
}

void TIniFile::writeFlag(const Key& key, bool value) {
    writeText(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
