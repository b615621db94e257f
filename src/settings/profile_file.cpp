#include "settings/profile.h"

#include "settings/disk_file.h"

#include <unordered_map>
#include <utility>

namespace settings {

namespace {

// A file as this process last read or wrote it.
struct CachedFile {
    FileVersion version;
    // Whether the cached version is this process's own last write.
    bool ownWrite = false;
    std::shared_ptr<const ProfileText> text = std::make_shared<const ProfileText>();
};

std::unordered_map<std::string, CachedFile>& cache() {
    static std::unordered_map<std::string, CachedFile> files;
    return files;
}

const std::shared_ptr<const ProfileText>& emptyText() {
    static const auto empty = std::make_shared<const ProfileText>();
    return empty;
}

// Whether file is the version of the file on disk that now is.
bool isCurrent(const CachedFile& file, const FileVersion& now) {
    return file.version.settled && now.identity == file.version.identity;
}

// The same for a writer that holds the lock. Every other instance replaces
// the file by a new one, so an unchanged identity of this process's own last
// write proves it current. Only another program's save of the same size in
// the same clock tick could hide behind it, and such a program ignores the
// lock anyway.
bool isCurrentUnderLock(const CachedFile& file, const FileVersion& now) {
    return isCurrent(file, now) || (file.ownWrite && now.identity == file.version.identity);
}

// Takes content into file, parsing it again unless its bytes are the cached
// ones.
void take(CachedFile& file, FileContent content) {
    if (content.bytes != file.text->fileBytes())
        file.text = std::make_shared<const ProfileText>(std::move(content.bytes));
    file.version = content.version;
    file.ownWrite = false;
}

} // namespace

std::shared_ptr<const ProfileText> current(const std::string& path) {
    const auto now = versionOf(path);
    if (!now) {
        cache().erase(path);
        return emptyText();
    }
    CachedFile& file = cache()[path];
    if (!isCurrent(file, *now)) {
        auto content = readFile(path);
        if (!content) {
            cache().erase(path);
            return emptyText();
        }
        take(file, std::move(*content));
    }
    return file.text;
}

void commit(const std::string& path, const Changes& changes, IfChanged ifChanged) {
    if (changes.empty())
        return;
    FileReplace replace(path);

    CachedFile& file = cache()[path];
    const auto existing = replace.existing();
    // Another instance may have written since this one last looked; its
    // values must survive this replace, or this access be made anew.
    if (existing && !isCurrentUnderLock(file, *existing)) {
        auto content = replace.read();
        if (!content)
            throw WriteRefused(path);
        take(file, std::move(*content));
    }
    const ProfileText& now = existing ? *file.text : *emptyText();
    if (ifChanged == IfChanged::Refuse && now.bytes() != changes.base().bytes())
        throw ChangedSinceRead(path);

    auto next = std::make_shared<const ProfileText>(now.applied(changes));
    file.version = replace.replace(next->fileBytes());
    file.text = std::move(next);
    file.ownWrite = true;
}

} // namespace settings
