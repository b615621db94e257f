// Test helper: one running instance adding entries to the settings file
// with the writes of the options window's add, its list reloaded from the
// file after each add. Prints "bereit", waits for a line on its input so that
// two instances start at once, then prints, per entry, the number it took
// and its text.
#include "entry.h"
#include "ini_file.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "add_entries FILE PREFIX COUNT COLOUR\n";
        return 2;
    }
    const std::string path = argv[1];
    const std::string prefix = argv[2];
    const int count = std::stoi(argv[3]);
    const TColor colour = std::stoi(argv[4]);

    std::cout << "bereit" << std::endl;
    std::string go;
    std::getline(std::cin, go);

    try {
        for (int i = 1; i <= count; ++i) {
            const QString text = QString::fromStdString(prefix + std::to_string(i));
            TIniFile ini(path);
            const int n = placedEntryCount(ini.readInteger(keys::Anzahl, 0)) + 1;
            ini.writeText(keys::entryText(n), text);
            ini.writeText(keys::entryLink(n), text + QStringLiteral(".exe"));
            ini.writeInteger(keys::Anzahl, n);
            ini.writeInteger(keys::entryColor(n), colour);
            std::cout << n << ' ' << text.toStdString() << std::endl;
        }
    } catch (const EIniFileException& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
