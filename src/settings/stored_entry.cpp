#include "settings/stored_entry.h"

#include "settings/entry.h"

namespace settings {

StoredEntry readEntry(const IniFile& ini, int n, StoredColor colorFallback) {
    const StoredCaption caption = readCaption(ini, n);
    return {caption.text, caption.link, ini.readInteger(keys::entryColor(n), colorFallback)};
}

StoredCaption readCaption(const IniFile& ini, int n) {
    return {ini.readText(keys::entryText(n), MissingValue),
            ini.readText(keys::entryLink(n), MissingValue)};
}

void writeEntry(IniFile& ini, int n, const StoredEntry& entry) {
    ini.writeText(keys::entryText(n), entry.text);
    ini.writeText(keys::entryLink(n), entry.link);
    // Without a colour this call leaves any stored colour key alone.
    if (entry.color)
        ini.writeInteger(keys::entryColor(n), *entry.color);
}

} // namespace settings
