#pragma once
// The launch of the game-select panels (the main-menu controller and the
// pause-menu select): the loading panel, a wait, then the stored game's
// scene. These launches never write "inBot": the mode stays as the last
// writer stored it.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class SelectLaunch : public Component {
 public:
  Ref<GameObject> LoadingPanel;
  bool OtherGame = false;  // the second party scene is to be loaded

  // The loading routine alone, by the current `OtherGame`.
  void playButton();
  void loadScene();
  Routine oneToTwoPlayerGamePlay();
  Routine loadCorot();

 protected:
  void registerLaunchMethods(MethodTable& m);
  // The pause-menu select waits in real time: its match stays frozen.
  virtual bool waitsInRealTime() const { return false; }

 private:
  detail::WaitAwaiter wait(float seconds) const;
};

}  // namespace pd
