#pragma once
// The pause panel's game select: two suggested-game buttons, one picked at
// random from each side's list, each starting its game from the paused
// match. The match behind the panel stays frozen: the panel's waits run in
// real time and the time scale stays 0 until the next scene sets its own.
#include <vector>

#include "frontend/menu/select_launch.h"

namespace pd {

class PauseMenuGameSelect : public ComponentOf<PauseMenuGameSelect, SelectLaunch> {
 public:
  std::vector<Ref<GameObject>> GameButtonLeft, GameButtonRight;

  void start() override;
  void registerMethods(MethodTable& m) override;
  // `Game` is a game-select index.
  void oneOrtwoPlayer(int Game);

 protected:
  bool waitsInRealTime() const override { return true; }
};

}  // namespace pd
