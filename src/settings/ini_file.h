#pragma once

#include "colors.h"
#include "keys.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <string>

// A write that the settings file refused; the message names the file.
class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One access to the settings file: open records the path, every read and
// write goes to the file at once, and the end of the access flushes it.
class TIniFile {
public:
    explicit TIniFile(std::string path);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    QString readText(const Key& key, const QString& fallback) const;
    std::int32_t readInteger(const Key& key, std::int32_t fallback) const;
    bool readFlag(const Key& key, bool fallback) const;

    void writeText(const Key& key, const QString& value);
    void writeInteger(const Key& key, std::int32_t value);
    void writeFlag(const Key& key, bool value);

    const std::string& path() const { return path_; }

private:
    std::optional<std::string> stored(const Key& key) const;

    std::string path_;
    // Whether this access has looked at the file on disk yet.
    mutable bool looked_ = false;
};
