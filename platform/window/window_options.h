#pragma once
// How the desktop window runs: its size, a frame clock that is either the
// wall clock or a fixed step, an optional screenshot at the end, and
// whether it plays sound.
#include <string>
#include <vector>

namespace pd {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "partyduel";
  // Game seconds to run; negative runs until the window is closed.
  float seconds = -1;
  // Written as PNG after `seconds` (a screenshot run needs seconds >= 0).
  std::string screenshotPath;
  // 0 feeds wall time to the engine; a screenshot run defaults to 1/60.
  float frameSeconds = 0;
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  bool vsync = true;
  // Through the sound card; a screenshot run is always silent.
  bool sound = true;
};

// Removes the window's own flags ("--screenshot FILE", "--size WxH",
// "--no-sound") from
// `args` and stores them in `out`; false with `error` set on a bad value.
bool takeWindowArguments(std::vector<std::string>& args, WindowOptions& out, std::string& error);

}  // namespace pd
