#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Describes a LookButton to assistive tools as Qt describes a push button,
// named by its caption. A shortcut button of the bar keeps its caption from
// Qt, whose setText would describe every button at once, before anyone asks;
// this description reads the caption where Qt would read its text. Asked for
// by Qt's accessibility for each class of an object, most derived first.
QAccessibleInterface* lookButtonInterface(const QString& className, QObject* object);
