/*
 * Runs profileInputFault on each fuzz input and ends the process when it describes a fault.
 */
#include "profile_input.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault =
        profileInputFault(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        // Aborting makes libFuzzer report a crash and save the input.
        std::abort();
    }
    return 0;
}
