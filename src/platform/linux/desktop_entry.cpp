#include "platform/posix/entry_start.h"

// GIO follows the desktop entry rules that users' entries rely on: field
// codes, Terminal, Path, TryExec, and entries hidden in the user's folder.
// Only its declarations are used here: the library is loaded by the first
// start of an entry, as it and what it pulls in (GObject, libmount,
// libselinux and more) would otherwise cost every start of the bar time and
// memory that only this launch needs.
#include <gio/gdesktopappinfo.h>

#include <dlfcn.h>

#include <memory>

namespace platform {

namespace {

// The functions of GIO, and of GLib beneath it, that starting an entry uses.
struct Gio {
    decltype(&g_desktop_app_info_new_from_filename) entryFromPath;
    decltype(&g_desktop_app_info_new) entryFromName;
    decltype(&g_file_new_for_commandline_arg) fileFromWord;
    decltype(&g_app_info_launch) launch;
    decltype(&g_list_append) listAppend;
    decltype(&g_list_free) listFree;
    decltype(&g_error_free) errorFree;
    decltype(&g_object_unref) unref;
};

template <typename Function> bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// GIO, loaded on the first call and kept to the end; or why it cannot be.
struct LoadedGio {
    std::optional<Gio> functions;
    std::string failure;
};

LoadedGio loadGio() {
    void* library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return {std::nullopt, dlerror()};
    Gio gio{};
    if (resolve(library, "g_desktop_app_info_new_from_filename", gio.entryFromPath) &&
        resolve(library, "g_desktop_app_info_new", gio.entryFromName) &&
        resolve(library, "g_file_new_for_commandline_arg", gio.fileFromWord) &&
        resolve(library, "g_app_info_launch", gio.launch) &&
        resolve(library, "g_list_append", gio.listAppend) &&
        resolve(library, "g_list_free", gio.listFree) &&
        resolve(library, "g_error_free", gio.errorFree) &&
        resolve(library, "g_object_unref", gio.unref))
        return {gio, {}};
    return {std::nullopt, dlerror()};
}

const LoadedGio& gio() {
    static const LoadedGio loaded = loadGio();
    return loaded;
}

struct Unref {
    decltype(&g_object_unref) unref;
    void operator()(void* object) const { unref(object); }
};
template <typename T> using Owned = std::unique_ptr<T, Unref>;

// The entry as GIO reads it; nothing when it is missing, unreadable,
// hidden, or names a TryExec program that is not there.
Owned<GDesktopAppInfo> readEntry(const Gio& gio, const std::string& entry) {
    if (entry.find('/') != std::string::npos)
        return {gio.entryFromPath(entry.c_str()), {gio.unref}};
    return {gio.entryFromName(entry.c_str()), {gio.unref}};
}

} // namespace

std::optional<EntryFailure> startDesktopEntry(const std::string& entry,
                                              const std::vector<std::string>& words) {
    if (!gio().functions)
        return EntryFailure{false, gio().failure};
    const Gio& g = *gio().functions;
    const auto info = readEntry(g, entry);
    if (!info)
        return EntryFailure{true, {}};

    std::vector<Owned<GFile>> files;
    GList* list = nullptr;
    for (const auto& word : words) {
        files.emplace_back(g.fileFromWord(word.c_str()), Unref{g.unref});
        list = g.listAppend(list, files.back().get());
    }
    GError* error = nullptr;
    // An entry is an application: its pointer is its GAppInfo's.
    const bool started = g.launch(reinterpret_cast<GAppInfo*>(info.get()), list, nullptr, &error);
    g.listFree(list);
    if (started)
        return std::nullopt;
    EntryFailure failure{false, error->message};
    g.errorFree(error);
    return failure;
}

} // namespace platform
