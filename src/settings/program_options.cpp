#include "settings/program_options.h"

#include "settings/ini_file.h"
#include "settings/keys.h"

namespace settings {

namespace {

struct NumberOption {
    std::int32_t ProgramOptions::*field;
    const Key& key;
    std::int32_t fallback;
    // A width of 0 or less would leave the bar's buttons unclickable, with
    // no way back but a text editor, so it reads as missing.
    bool positiveOnly;
};

struct FlagOption {
    bool ProgramOptions::*field;
    const Key& key;
    bool fallback;
};

// The options window's own defaults: the bar reads some of these keys with
// others.
const NumberOption numberOptions[] = {
    {&ProgramOptions::columnWidth, keys::columnWidth, 50, true},
    {&ProgramOptions::buttonsPerColumn, keys::buttonsPerColumn, 50, false},
};
const FlagOption flagOptions[] = {
    {&ProgramOptions::rememberPosition, keys::rememberPosition, true},
    {&ProgramOptions::xpLook, keys::xpLook, true},
};

} // namespace

ProgramOptions readProgramOptions(const IniFile& ini) {
    ProgramOptions options{};
    for (const NumberOption& option : numberOptions) {
        const std::int32_t stored = ini.readInteger(option.key, option.fallback);
        options.*option.field = option.positiveOnly && stored <= 0 ? option.fallback : stored;
    }
    for (const FlagOption& option : flagOptions)
        options.*option.field = ini.readFlag(option.key, option.fallback);
    return options;
}

void writeProgramOptions(IniFile& ini, const ProgramOptions& options) {
    // One field is both the bar's width before any column break and the
    // width of its buttons and columns.
    ini.writeInteger(keys::barWidth, options.columnWidth);
    for (const NumberOption& option : numberOptions)
        ini.writeInteger(option.key, options.*option.field);
    for (const FlagOption& option : flagOptions)
        ini.writeFlag(option.key, options.*option.field);
}

} // namespace settings
