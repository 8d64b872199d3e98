/*
 * Collects reset callbacks and runs them in registration order.
 */
#include "platform/core/statics.h"

#include <vector>

namespace pd::statics {

namespace {
std::vector<std::function<void()>>& resets() {
  // Built on first use, so static initialisers in other files can register in any order.
  static std::vector<std::function<void()>> list;
  return list;
}
}  // namespace

void onReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetAll() {
  for (auto& r : resets()) r();
}

}  // namespace pd::statics
