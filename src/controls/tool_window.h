#pragma once

#include <Qt>

// Both windows are tool windows above all others, with a close box only.
inline constexpr Qt::WindowFlags toolWindowFlags = Qt::Tool | Qt::WindowStaysOnTopHint |
                                                   Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                   Qt::WindowCloseButtonHint;
