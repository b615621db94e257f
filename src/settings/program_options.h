#pragma once

#include <cstdint>

class IniFile;

// The options as the options window edits them.
struct ProgramOptions {
    std::int32_t columnWidth;
    std::int32_t buttonsPerColumn;
    bool rememberPosition;
    bool xpLook;
};

namespace settings {

// Each option from its key, or the options window's default where the file
// has none.
ProgramOptions readProgramOptions(const IniFile& ini);
// Writes each option to its key, and the column width as the bar's width too.
void writeProgramOptions(IniFile& ini, const ProgramOptions& options);

} // namespace settings
