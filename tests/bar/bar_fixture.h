#pragma once

#include "bar_controls.h"
#include "fake_services.h"
#include "tform1.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A bar built by its creation handler from the test's own settings file.
struct BuiltBar {
    FakeServices fake;
    // What the options window's "Fenster&position merken" would answer.
    bool placeRemembered = true;
    std::unique_ptr<TForm1> bar;

    explicit BuiltBar(const std::optional<std::string>& settings = std::nullopt) {
        if (settings)
            fake.writeSettings(*settings);
        bar = std::make_unique<TForm1>([this] { return placeRemembered; });
        bar->FormCreate();
    }

    std::vector<QWidget*> placed() const { return entryControls(*bar); }
};
