/*
 * Builds the keys of a numbered entry, which share one section and differ only in name.
 */
#include "settings/keys.h"

namespace settings::keys {

namespace {

// n goes in unpadded and unchecked: 3 gives section "Button_3".
Key entryKey(int n, const QString& name) {
    return {QStringLiteral("Button_") + QString::number(n), name};
}

} // namespace

Key entryText(int n) {
    return entryKey(n, QStringLiteral("Text"));
}
Key entryLink(int n) {
    return entryKey(n, QStringLiteral("Link"));
}
Key entryColor(int n) {
    return entryKey(n, QStringLiteral("Color"));
}

} // namespace settings::keys
