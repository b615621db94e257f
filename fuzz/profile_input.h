#pragma once

#include <string>
#include <string_view>

// Reads a settings file's bytes the way the program does, writes a few values
// chosen by the input, and checks what must hold for any file. Returns a
// description of the first broken rule, or an empty text when all hold.
std::string profileInputFault(std::string_view input);
