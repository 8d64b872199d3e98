#include "core/camera/camera_follow.h"

#include "platform/diag/log.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/tween/render_tweens.h"

namespace pd {

Transform* cameraFollow::focusTarget() const {
  const bool phase1 = teksefer1;
  const bool phase2 = !teksefer1 && teksefer2;
  if (!phase1 && !phase2) return nullptr;
  // The first look goes to the side that gave the point away, the second to
  // the scorer; the drop game shows them the other way round.
  const bool otherSide = indrop ? phase2 : phase1;
  if (otherSide) {
    switch (PlayerWho) {
      case 1: return secondPlayer();
      case 2:
      case 3: return player1.get();
      default: return nullptr;
    }
  }
  switch (PlayerWho) {
    case 1: return player1.get();
    case 2: return player2.get();
    case 3: return botPlayer2.get();
    default: return nullptr;
  }
}

void cameraFollow::zoomFieldOfView() {
  Camera* cam = childCam ? childCam->gameObject().getComponent<Camera>() : nullptr;
  if (!cam) {
    log::debug("camera", "'" + gameObject().name + "' has no camera to zoom");
    return;
  }
  Ref<Camera> c(cam);
  tween::fieldOfView(*cam, 23, 0.5f).onComplete([c] {
    if (c) tween::fieldOfView(*c, 14, 0.5f);
  });
}

Routine cameraFollow::GameControlCamera(int player) {
  Ref<cameraFollow> self(this);
  teksefer1 = true;
  PlayerWho = player;
  zoomFieldOfView();
  co_await waitSeconds(1.5f);
  if (!self) co_return;
  teksefer1 = false;
  teksefer2 = true;
  zoomFieldOfView();
  co_await waitSeconds(1.0f);
  if (!self) co_return;
  Time::setTimeScale(1);
  teksefer1 = false;  // the second look stays on for the rest of the scene
}

}  // namespace pd
