#pragma once
// Playing partyduel in a desktop window, with the same match report as a
// headless run.
#include <functional>
#include <optional>

#include "platform/window/run_windowed.h"

namespace pd {

class MatchReporter;

// Runs until the window closes, or for `seconds` of game time when given,
// calling `afterFrame` after every frame. Returns the process exit code, or
// kWindowUnavailable when no window opened (the caller then runs headless).
int playInWindow(Engine& engine, MatchReporter& reporter, WindowOptions options, std::optional<float> seconds,
                 const std::function<void()>& afterFrame);

}  // namespace pd
