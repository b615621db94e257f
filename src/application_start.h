#pragma once

#include <QApplication>

#include <memory>

// Makes the application on the desktop's display. Where no display can be
// reached (a start outside a graphical session), says so in German on the
// error output and ends the program with status 1, instead of Qt's abort
// with its advice to reinstall. Qt's messages while it looks for a display
// are held back, and passed on once it has found one. argc must outlive
// the application.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);
