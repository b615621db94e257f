// Prints the program path that the desktop services find for this program,
// so that a test can run it through a symbolic link.
#include "platform/desktop_services.h"

#include <iostream>

int main() {
    platform::DesktopServices services;
    std::cout << services.programPath();
}
