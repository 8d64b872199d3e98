#pragma once
// Playing in a desktop window. The caller checks displayAvailable() first
// and, when there is none, says so in one log line and runs headless.
#include <functional>

#include "platform/core/engine.h"
#include "platform/window/window_options.h"

namespace pd {

// True when SDL can reach a real display (an X11 or Wayland server).
bool displayAvailable();

// Returned by runWindowed when no window could be opened after all.
inline constexpr int kWindowUnavailable = -1;

// Runs the engine in a window until it is closed or options.seconds of game
// time have passed, calling `afterFrame` after every engine frame; with a
// screenshot path, the last frame is also written as PNG. Returns 0, 1 when
// the screenshot could not be written, or kWindowUnavailable.
int runWindowed(Engine& engine, const WindowOptions& options, const std::function<void()>& afterFrame = {});

}  // namespace pd
