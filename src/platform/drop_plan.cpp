#include "platform/drop_plan.h"

#include "platform/file_link.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace platform {

namespace {

// The entry for a file, folder or desktop entry at the full path.
DroppedEntry localEntry(const QString& path, const DropSurroundings& surroundings) {
    const QString name = QFileInfo(path).fileName();
    QString caption = name.isEmpty() ? path : name;
    if (path.endsWith(QLatin1String(".desktop")))
        caption = surroundings.entryName(path).value_or(caption);
    return {caption, linkToFile(path)};
}

std::optional<DroppedEntry> entryFor(const QUrl& url, const DropSurroundings& surroundings) {
    // A file on another host has no path on this one.
    if (url.isLocalFile()) {
        if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
            return std::nullopt;
        const QString path = QDir::cleanPath(url.path());
        if (!path.startsWith(u'/'))
            return std::nullopt;
        return localEntry(path, surroundings);
    }
    const QString scheme = url.scheme();
    const QString address = url.toString(QUrl::FullyEncoded);
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (!surroundings.opener)
            return std::nullopt;
        const QString host = url.host();
        return DroppedEntry{host.isEmpty() ? address : host,
                            linkToFileWith(*surroundings.opener, address)};
    }
    // One letter before the ":" is a drive of Windows, not a scheme. Any
    // other address with a "/" names a place that only the desktop can
    // reach, such as a file on another computer.
    if (scheme.size() < 2 || address.contains(u'/'))
        return std::nullopt;
    return DroppedEntry{address, address};
}

} // namespace

std::optional<std::vector<DroppedEntry>> planDrop(const QMimeData& data,
                                                  const DropSurroundings& surroundings) {
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty())
        return std::nullopt;
    std::vector<DroppedEntry> entries;
    entries.reserve(urls.size());
    for (const QUrl& url : urls) {
        auto entry = entryFor(url, surroundings);
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace platform
