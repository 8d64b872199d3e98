/*
 * Eases the camera each frame towards one of two targets: the resting position or a game's zoom
 * place. The button methods only change the targets; the movement itself happens in lateUpdate.
 */
#include "frontend/menu/menu_camera.h"

#include <string>

#include "frontend/menu/menu_refs.h"
#include "platform/diag/log.h"
#include "platform/math/mathf.h"
#include "platform/time/time.h"

namespace pd {

void menuCamera::registerMethods(MethodTable& m) {
  m.add("setPosMainRoom", [this] { setPosMainRoom(); });
  m.add("setPosGameRoom", [this] { setPosGameRoom(); });
  menu::addIntMethod(m, "setGameZoom", [this](int n) { setGameZoom(n); });
}

void menuCamera::start() { midZ = mainRoomZ; }

void menuCamera::lateUpdate() {
  const float dt = Time::deltaTime();
  Transform& t = transform();
  if (!inMoveZoom) {
    middlePos = Vec3(midX, midY, midZ);
    // At an easing of 3 and a frame of 0.02 seconds, the camera covers 6 percent of the remaining
    // way. The clamp keeps a long frame from overshooting the target.
    t.setLocalPosition(lerp(t.localPosition(), middlePos, mathf::clamp01(moveLerp * dt)));
  } else {
    t.setLocalPosition(lerp(t.localPosition(), targetZoomPos, mathf::clamp01(zoomLerp * dt)));
  }
}

void menuCamera::setPosMainRoom() { midZ = mainRoomZ; }
void menuCamera::setPosGameRoom() { midZ = selectRoomZ; }

void menuCamera::setGameZoom(int whatGame) {
  const int i = whatGame - 1;
  // Both lists must reach the entry and its place must be set, so a bad number changes nothing.
  const bool known = i >= 0 && i < static_cast<int>(targetZoomPoses.size()) && targetZoomPoses[static_cast<size_t>(i)] &&
                     i < static_cast<int>(targetMidXs.size());
  if (!known) {
    log::warning("menu", "the menu camera has no place for game " + std::to_string(whatGame) + "; it stays");
    return;
  }
  targetZoomPos = targetZoomPoses[static_cast<size_t>(i)]->localPosition();
  midX = targetMidXs[static_cast<size_t>(i)];
  // Nothing here clears this flag, so later room changes alter midZ without moving the camera.
  inMoveZoom = true;
}

}  // namespace pd
