// Test helper: one running instance whose options window adds entries to
// the settings file in FOLDER, as the user does: text, link and colour in
// the fields, then "&Hinzufügen". Prints "bereit", waits for a line on its
// input so that two instances start at once, then prints, per entry, the
// number it took, as the list shows it once the add is done, and its text.
#include "program_windows.h"
#include "support/options_controls.h"
#include "support/program_in.h"

#include <QApplication>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "add_entries FOLDER PREFIX COUNT COLOUR\n";
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ProgramIn services(argv[1]);
    const std::string prefix = argv[2];
    const int count = std::stoi(argv[3]);
    const StoredColor colour = std::stoi(argv[4]);

    ProgramWindows windows;
    OptionsWindow& options = windows.options();
    std::cout << "bereit" << std::endl;
    std::string go;
    std::getline(std::cin, go);

    for (int i = 1; i <= count; ++i) {
        const QString text = QString::fromStdString(prefix + std::to_string(i));
        controls(options).captionEdit->setText(text);
        controls(options).linkEdit->setText(text + QStringLiteral(".exe"));
        controls(options).colorSwatch->setColor(colour);
        controls(options).addEntryButton->click();
        if (!services.errors.empty()) {
            std::cerr << services.errors.front().toStdString() << '\n';
            return 1;
        }
        // Entries are only added, so the row the list shows the entry in
        // after the add is the number it took; 0 when it is not listed.
        const auto listed = controls(options).entryList->findItems(text, Qt::MatchExactly);
        const int n = listed.size() == 1 ? controls(options).entryList->row(listed.front()) + 1 : 0;
        std::cout << n << ' ' << text.toStdString() << std::endl;
    }
    return 0;
}
