/*
 * Turns look indices into joystick skins and stored numbers into looks that exist.
 */
#include "frontend/wardrobe/look_index.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"

namespace pd::looks {

std::optional<int> joystickSkinFor(int look) {
  // Look 0 gives skin 1 and look 6 gives skin 7, so skin 0 is never the answer.
  if (look >= 0 && look <= kPlain) return look + 1;
  return std::nullopt;
}

int storedLook(const char* key) {
  const int v = prefs().getInt(key);
  if (v >= 0 && v <= kLast) return v;
  log::warning("wardrobe", std::string("stored \"") + key + "\" " + std::to_string(v) +
                               " is no look (0 to 22); the plain look is shown");
  return kPlain;
}

}  // namespace pd::looks
