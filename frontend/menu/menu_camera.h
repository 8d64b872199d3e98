#pragma once
// The menu room's camera: it rests in front of the main room or the
// game-select room and, once a game is chosen, glides to that game's place
// and stays there until the scene loads again.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class menuCamera : public ComponentOf<menuCamera> {
 public:
  std::vector<Ref<Transform>> targetZoomPoses;  // entry n - 1 for game number n
  bool inMoveZoom = false;
  Vec3 targetZoomPos{0};
  float zoomLerp = 3, moveLerp = 3;  // easing per second
  Vec3 middlePos{0};
  float midX = 0, midY = 0, midZ = 0;  // the resting local position
  float mainRoomZ = 0, selectRoomZ = 0;
  std::vector<float> targetMidXs;  // entry n - 1 for game number n

  void start() override;
  void lateUpdate() override;
  void registerMethods(MethodTable& m) override;
  void setPosMainRoom();
  void setPosGameRoom();
  void setGameZoom(int whatGame);
};

}  // namespace pd
