#pragma once

#include "bar/bar_window.h"
#include "bar/layer_surface_frame.h"
#include "options/options_window.h"
#include "settings/entry_store.h"

#include <memory>

// The bar and the options window as the program starts them, over one
// entry store, with the few places where the two meet wired together.
class ProgramWindows {
public:
    ProgramWindows();

    BarWindow& bar() { return *bar_; }
    // Made on first use.
    OptionsWindow& options();

private:
    void showOptions();
    bool remembersPosition() const;
    void restart();

    EntryStore store_;
    // Holds the bar on the layer shell; it goes last, once the bar it holds
    // has gone.
    std::unique_ptr<LayerSurfaceFrame> layerFrame_;
    // Declared in the order of making; the options window goes first at the end.
    std::unique_ptr<BarWindow> bar_;
    std::unique_ptr<OptionsWindow> options_;
    bool optionsShownBefore_ = false;
};
