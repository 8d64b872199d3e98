#pragma once
// How the main camera rig frames the runner. The rig rides high over the
// players' middle and its camera looks down from behind at the rig's own
// pitch, far enough back for the whole floor. The rig follows a mark at its
// riding height over each runner rather than the runner's body, so when a
// round's end focuses it on one runner it frames him as it framed the
// floor, instead of dropping to the water.
#include <array>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class Engine;
class GameObject;
class GameControl;
class PlayerSettings;
class cameraFollow;
struct RunnerFieldLayout;

class runnerCameraMarks : public ComponentOf<runnerCameraMarks> {
 public:
  Ref<cameraFollow> rig;
  // Player 1's, player 2's and the computer's body roots, and their marks.
  std::array<Ref<Transform>, 3> bodies, marks;
  float height = 0;  // m, the rig's riding height

  // When the runner field is switched on, before the rig copies its targets.
  void awake() override;
  void update() override;

 private:
  void place();
};

// Sets the rig's runner values (riding height, camera depth, zoom-out
// distance), places `camRunnerPos` and adds the marks under `root`.
void frameRunnerCamera(Engine& e, GameControl& gc, GameObject& root, const std::array<PlayerSettings*, 3>& runners,
                       const RunnerFieldLayout& layout);

}  // namespace pd
