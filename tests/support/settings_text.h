#pragma once

#include <string>

// The file as the writer keeps it: every line ends in CRLF.
inline std::string crlf(std::string text) {
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.insert(at, 1, '\r');
    return text;
}

// Two shortcuts in the buttons' face colour.
inline const std::string twoShortcuts =
    crlf("[Buttons]\nAnzahl=2\n"
         "[Button_1]\nText=A\nLink=a\nColor=-16777201\n"
         "[Button_2]\nText=B\nLink=b\nColor=-16777201\n");
