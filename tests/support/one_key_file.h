#pragma once

#include "settings/profile.h"
#include "support/fake_services.h"

#include <string>

// Writes value to key "k" of section "A" of the test's settings file, as
// one commit.
inline void writeKeyK(const FakeServices& fake, const std::string& value) {
    settings::Changes changes;
    changes.set("A", "k", value);
    settings::commit(fake.settingsFile(), changes);
}

// The file that holds nothing but key "k" of section "A" with value.
inline std::string fileWithKeyK(const std::string& value) {
    return "[A]\r\nk=" + value + "\r\n";
}
