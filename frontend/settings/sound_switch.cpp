/*
 * Maps a stored integer to an optional, which callers must test before reading: 2, say, comes back
 * empty, not as off.
 */
#include "frontend/settings/sound_switch.h"

#include <string>

#include "platform/diag/log.h"

namespace pd::sound_switch {

std::optional<bool> read(const char* key, int stored) {
  if (stored == 0 || stored == 1) return stored == 1;
  log::warning("sound",
               std::string("stored \"") + key + "\" " + std::to_string(stored) + " is neither on (1) nor off (0)");
  return std::nullopt;
}

}  // namespace pd::sound_switch
