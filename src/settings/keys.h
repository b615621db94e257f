#pragma once

#include <QString>

// Every key of the settings file in one place. Readers of one key may pass
// different defaults, so the defaults stay at each call.
struct Key {
    QString section;
    QString name;
};

namespace keys {

inline const Key Anzahl{"Buttons", "Anzahl"};
inline const Key FBreite{"Ansicht", "FBreite"};
inline const Key BBreite{"Ansicht", "BBreite"};
inline const Key BpS{"Ansicht", "BpS"};
inline const Key Position{"Ansicht", "Position"};
inline const Key XPStyle{"Ansicht", "XPStyle"};
inline const Key X{"Position", "x"};
inline const Key Y{"Position", "y"};

Key entryText(int n);
Key entryLink(int n);
Key entryColor(int n);

} // namespace keys
