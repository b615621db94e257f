#pragma once

#include "tform1.h"
#include "tform2.h"

#include <memory>

// The bar and the options window as the program starts them, with the few
// places where the two meet wired together.
class ProgramWindows {
public:
    ProgramWindows();

    TForm1& bar() { return *bar_; }
    TForm2& options() { return *options_; }

private:
    // Declared in the order of making; the options window goes first at the end.
    std::unique_ptr<TForm1> bar_;
    std::unique_ptr<TForm2> options_;
};
