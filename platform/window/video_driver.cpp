/*
 * Judges by the name of SDL's current video driver; having none counts as not visible.
 */
#include "platform/window/video_driver.h"

#include <SDL.h>

#include <string_view>

namespace pd::window {

bool onVisibleDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

}  // namespace pd::window
