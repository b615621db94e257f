#pragma once

#include <QString>

#include <string>

// The texts that tell the user why a link could not be opened; targets and
// programs stand in them as the link names them.
namespace platform {

QString programNotStarted(const std::string& program, const std::string& reason);
QString entryUnreadable(const std::string& entry);
QString entryNotStarted(const std::string& entry, const std::string& reason);
QString targetNotOpened(const std::string& target);
QString targetNotFound(const std::string& target);
QString openerMissing(const std::string& target, const std::string& opener);
QString quoteNotClosed(const std::string& text);

} // namespace platform
