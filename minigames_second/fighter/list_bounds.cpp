/*
 * Clamps a scene-set count to the length of its list and logs one warning per field: 5 over 3
 * entries gives 3, and -1 gives 0.
 */
#include "minigames_second/fighter/list_bounds.h"

#include "platform/diag/log.h"

namespace pd {

int ListBounds::within(int count, size_t size, const char* field) {
  const int length = static_cast<int>(size);
  if (count <= length && count >= 0) return count;
  if (said_.insert(field).second)
    log::warning("fighter", owner_ + ": " + field + " " + std::to_string(count) + " is beyond its list of " +
                                std::to_string(length) + "; using " + std::to_string(count < 0 ? 0 : length));
  return count < 0 ? 0 : length;
}

}  // namespace pd
