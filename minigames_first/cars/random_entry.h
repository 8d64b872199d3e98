#pragma once
// A random entry of a scene list, drawn from the game's stream; none when
// the list is empty, so a short list skips what needed it.
#include <vector>

#include "platform/math/random.h"

namespace pd {

template <class T>
const T* randomEntry(Random& r, const std::vector<T>& list) {
  if (list.empty()) return nullptr;
  return &list[static_cast<size_t>(r.rangeInt(0, static_cast<int>(list.size())))];
}

}  // namespace pd
