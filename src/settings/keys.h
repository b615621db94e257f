#pragma once

#include <QString>

// Every key of the settings file in one place. Readers of one key may pass
// different defaults, so the defaults stay at each call.
struct Key {
    QString section;
    QString name;
};

namespace settings::keys {

inline const Key entryCount{"Buttons", "Anzahl"};
inline const Key barWidth{"Ansicht", "FBreite"};
inline const Key columnWidth{"Ansicht", "BBreite"};
inline const Key buttonsPerColumn{"Ansicht", "BpS"};
inline const Key rememberPosition{"Ansicht", "Position"};
inline const Key xpLook{"Ansicht", "XPStyle"};
inline const Key left{"Position", "x"};
inline const Key top{"Position", "y"};

Key entryText(int n);
Key entryLink(int n);
Key entryColor(int n);

} // namespace settings::keys
