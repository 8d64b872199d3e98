#include "core/camera/camera_follow.h"

#include "platform/time/time.h"

// The rig's following, zoom and focus come with the camera; until then the
// match controller can call it and the time-scale contract of set-up holds.
namespace pd {

void cameraFollow::setStart() { Time::setTimeScale(1); }
Routine cameraFollow::GameControlCamera(int) { co_return; }
void cameraFollow::finishCamMove() {}
void cameraFollow::finishRound() {}
void cameraFollow::finishFight() {}
void cameraFollow::redCamMove() {}
void cameraFollow::hammerRot() {}

}  // namespace pd
