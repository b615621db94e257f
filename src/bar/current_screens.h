#pragma once

#include "bar/screen_fit.h"

#include <vector>

// The screens as they are now, the primary one first.
std::vector<Screen> currentScreens();
