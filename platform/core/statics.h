#pragma once
// Game statics live for the whole process, as the engine model has them. Each
// registers a reset so tests (and a fresh headless run) start clean.
#include <functional>

namespace pd::statics {

void onReset(std::function<void()> reset);
void resetAll();

// Registers `reset` once at static-initialisation time:
//   static pd::statics::Registration reg([] { MyType::flag = false; });
struct Registration {
  explicit Registration(std::function<void()> reset) { onReset(std::move(reset)); }
};

}  // namespace pd::statics
