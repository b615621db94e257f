#pragma once

#include <string>
#include <string_view>

// A settings file whose entries are named by letters: entry "B" is text B,
// link b.exe and colour 2. Writes replace values in place, so the file after
// a move or delete is again of this form, but for a section left behind.
inline std::string letteredEntries(int count, std::string_view letters) {
    std::string text = "[Buttons]\r\nAnzahl=" + std::to_string(count) + "\r\n";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char letter = letters[i];
        text += "[Button_" + std::to_string(i + 1) + "]\r\nText=" + letter +
                "\r\nLink=" + char(letter - 'A' + 'a') +
                ".exe\r\nColor=" + std::to_string(letter - 'A' + 1) + "\r\n";
    }
    return text;
}
