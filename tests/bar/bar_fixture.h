#pragma once

#include "bar/bar_window.h"
#include "platform/services.h"
#include "support/bar_controls.h"
#include "support/fake_services.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A bar built by its creation handler from the test's own settings file.
struct BuiltBar {
    FakeServices fake;
    // What the options window's "Fenster&position merken" would answer.
    bool positionRemembered = true;
    EntryStore store{platform::settingsPath};
    std::unique_ptr<BarWindow> bar;

    explicit BuiltBar(const std::optional<std::string>& settings = std::nullopt) {
        if (settings)
            fake.writeSettings(*settings);
        bar = std::make_unique<BarWindow>(store, [this] { return positionRemembered; });
        bar->load();
    }

    std::vector<QWidget*> placed() const { return entryControls(*bar); }
};
