#include "profile_input.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Every seed and every input the fuzzer once failed on, through the fuzzer's
// own entry point.
TEST(FuzzInputs, AllKeptInputsHoldTheReaderRules) {
    int inputs = 0;
    for (const char* folder : {LANYX_FUZZ_DIR "/corpus", LANYX_FUZZ_DIR "/regressions"}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_EQ(profileInputFault(fileBytes(entry.path())), "") << entry.path().filename();
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0) << "no kept inputs found";
}

} // namespace
