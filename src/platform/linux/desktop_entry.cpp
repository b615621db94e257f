#include "desktop_entry.h"

// GIO follows the desktop entry rules that users' entries rely on: field
// codes, Terminal, Path, TryExec, and entries hidden in the user's folder.
#include <gio/gdesktopappinfo.h>

#include <memory>

namespace launch {

namespace {

template <typename T> struct Unref {
    void operator()(T* object) const { g_object_unref(object); }
};
template <typename T> using Owned = std::unique_ptr<T, Unref<T>>;

// The entry as GIO reads it; nothing when it is missing, unreadable,
// hidden, or names a TryExec program that is not there.
Owned<GDesktopAppInfo> readEntry(const std::string& entry) {
    if (entry.find('/') != std::string::npos)
        return Owned<GDesktopAppInfo>(g_desktop_app_info_new_from_filename(entry.c_str()));
    return Owned<GDesktopAppInfo>(g_desktop_app_info_new(entry.c_str()));
}

} // namespace

std::optional<EntryFailure> startDesktopEntry(const std::string& entry,
                                              const std::vector<std::string>& words) {
    const auto info = readEntry(entry);
    if (!info)
        return EntryFailure{true, {}};

    std::vector<Owned<GFile>> files;
    GList* list = nullptr;
    for (const auto& word : words) {
        files.emplace_back(g_file_new_for_commandline_arg(word.c_str()));
        list = g_list_append(list, files.back().get());
    }
    GError* error = nullptr;
    const bool started = g_app_info_launch(G_APP_INFO(info.get()), list, nullptr, &error);
    g_list_free(list);
    if (started)
        return std::nullopt;
    EntryFailure failure{false, error->message};
    g_error_free(error);
    return failure;
}

} // namespace launch
