#pragma once
// The roulette's wheel: it steps through its pictures as many times as the
// roulette has steps. Its statics carry the running spin.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/graphic.h"

namespace pd {

class RandomGamePanel : public ComponentOf<RandomGamePanel> {
 public:
  inline static Ref<RandomGamePanel> intance;  // set when the wheel starts
  inline static int random = 0;                // steps of the next spin
  inline static bool teksefer = false;         // cleared by each roulette; nothing reads it

  Ref<Image> GameWhell;
  std::vector<std::string> GameWhellSprite;
  int gamelevel = 0;       // steps shown
  int gamelevelPanel = 0;  // the picture shown

  void start() override { intance = this; }
  void registerMethods(MethodTable& m) override;
  Routine randomtime();
  void RandomTimeAgain() { startRoutine(randomtime()); }
};

}  // namespace pd
