#pragma once

#include "support/fake_services.h"

#include <string>
#include <utility>

// The desktop of a program that lies in folder, for a helper process that
// works on a test's settings file.
class ProgramIn : public FakeServices {
public:
    explicit ProgramIn(std::string folder) : folder_(std::move(folder)) {}
    std::string programPath() override { return folder_ + "/lx"; }

private:
    std::string folder_;
};
