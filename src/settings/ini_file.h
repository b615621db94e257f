#pragma once

#include "settings/colors.h"
#include "settings/keys.h"
#include "settings/profile_changes.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <string>

// A write that the settings file refused; the message names the file.
class SettingsWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A commit that found the file changed since the access read it, by another
// instance or by hand; nothing was written. Made anew over the file as it
// now is, the access can land.
class SettingsChangedError : public SettingsWriteError {
public:
    using SettingsWriteError::SettingsWriteError;
};

// The most characters that a text value reads back with, as the Windows
// profile functions give it back in a buffer of 2048 with its closing zero;
// the reader cuts a longer one. A character counts once, whatever bytes it
// takes in the file.
inline constexpr qsizetype MaxTextLength = 2047;

namespace settings {

// Whether text reads back from the file no shorter than it was written.
bool readsBackWhole(const QString& text);

} // namespace settings

// One access to the settings file: the reads see the file as it was at the
// access's first look, with the access's own writes;
// the writes land together, with one atomic replace, at commit.
//
// A write that the file cannot take now (read-only, folder not writable)
// raises SettingsWriteError at that write. An access that writes ends with
// commit(); one left before it, by an exception, writes nothing.
//
// What an access writes may follow from what it read, so an access that has
// read lands only on the file it read: where the file changed in between,
// commit raises SettingsChangedError. An access that only writes lands on
// the file as it then is, keeping the other writes.
class IniFile {
public:
    explicit IniFile(std::string path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    QString readText(const Key& key, const QString& fallback) const;
    std::int32_t readInteger(const Key& key, std::int32_t fallback) const;
    bool readFlag(const Key& key, bool fallback) const;

    void writeText(const Key& key, const QString& value);
    void writeInteger(const Key& key, std::int32_t value);
    void writeFlag(const Key& key, bool value);

    // Puts every write of this access into the file at once, or raises
    // SettingsWriteError and leaves the file as it was. Either way the
    // writes so far are done with.
    void commit();

    const std::string& path() const { return path_; }

private:
    // The access's writes over the file as it first saw it, taken at its
    // first read or write.
    settings::Changes& view() const;
    std::optional<std::string_view> stored(const Key& key) const;

    std::string path_;
    mutable std::optional<settings::Changes> view_;
    // Whether the access has read the file since its last commit.
    mutable bool hasRead_ = false;
    // Whether the file has shown that it takes writes.
    bool writable_ = false;
    // Exceptions under way when the access began, to tell a forgotten
    // commit from an access left by an error.
    [[maybe_unused]] int exceptionsAtOpen_;
};
