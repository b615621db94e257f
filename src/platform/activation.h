#pragma once

#include <string>
#include <vector>

class QWindow;

namespace platform {

// A desktop hands the user's click over to the program that the click
// starts, so that the program's window may take the keyboard from the
// window that had it: on X11 as a startup-notification id that carries the
// time of the click. The bar takes the click over in the same way, from a
// desktop and from its own restart.

// Keeps the click this start was handed, for activateAsStarted, and keeps it
// from the programs that the bar starts. Call it before the application
// object is created, which reads the id too.
void takeStartActivation();

// Asks for window, just shown (where it has a native window yet), to get the keyboard as of the
// click that started the program; when the start was handed no click, asks that the window not be
// marked as wanting attention.
void activateAsStarted(QWindow* window);

// The environment for a program that the bar starts on the user's click,
// at once, handing that click over to it.
std::vector<std::string> environmentHandingOverClick();

} // namespace platform
