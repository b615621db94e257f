// Test helper: one running instance on the settings file in FOLDER whose
// options window selects ROW and, on a line on its input, clicks "&Löschen"
// (delete) or "R&unter" (down) as the user does. Prints "bereit" once the
// windows stand, "fertig" once the click's handling has ended, and then
// waits to be ended.
#include "program_windows.h"
#include "support/options_controls.h"
#include "support/program_in.h"

#include <QApplication>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const std::string operation = argc == 4 ? argv[3] : "";
    if (operation != "delete" && operation != "down") {
        std::cerr << "click_operation FOLDER ROW delete|down\n";
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ProgramIn services(argv[1]);
    ProgramWindows windows;
    OptionsWindow& options = windows.options();
    controls(options).entryList->setCurrentRow(std::stoi(argv[2]));
    std::cout << "bereit" << std::endl;

    std::string line;
    std::getline(std::cin, line);
    (operation == "delete" ? controls(options).deleteButton : controls(options).moveDownButton)
        ->click();
    std::cout << "fertig" << std::endl;

    std::getline(std::cin, line);
    return services.errors.empty() ? 0 : 1;
}
