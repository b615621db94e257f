#pragma once

#include "settings/colors.h"

#include <QPalette>
#include <QString>

// What a stored colour is called to a screen reader. Qt's colour dialog names
// no colour, so a colour is called by the values that the dialog shows for
// it, under the dialog's names ("Rot 255, Grün 128, Blau 0"); the face colour
// and no colour have names of their own.
QString colorName(StoredColor color, const QPalette& palette);
