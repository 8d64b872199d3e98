/*
 * Frames the two followed players. setStart copies the active game's transforms and settings, so
 * the game flags must be set before it runs. After that, update turns the player positions into
 * midpoint and zoom goals, and lateUpdate eases the rig and child camera towards them once
 * isStarted is set. When the round ends, inFinish stops the following, while a focus target can
 * still pull the rig.
 */
#include "core/camera/camera_follow.h"

#include <cmath>

#include "core/match/game_table.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/math/mathf.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"

namespace pd {

void cameraFollow::registerMethods(MethodTable& m) { m.add("waitBomber", [this] { waitBomber(); }); }

void cameraFollow::copyGameTransforms() {
  auto use = [this](const Ref<Transform>& a, const Ref<Transform>& b, const Ref<Transform>& c) {
    player1 = a;
    player2 = b;
    botPlayer2 = c;
  };
  // The first flag set in this chain wins. The four games sharing a branch differ in players and a
  // few values but use the same child camera setup.
  if (inHammer) {
    use(playerHammer1, playerHammer2, botPlayerHammer2);
  } else if (inSlicer) {
    use(playerSlicer1, playerSlicer2, botPlayerSlicer2);
    zMult = 0.9f;
  } else if (inHunter) {
    use(playerHunter1, playerHunter2, botPlayerHunter2);
  } else if (inSoccer) {
    use(playerSoccer1, playerSoccer2, botSoccer2);
  } else if (inCatcher || inFinder || inBurger || inRunner) {
    if (inCatcher) use(playerChicken1, playerChicken2, botChicken2);
    if (inFinder) use(playerFinder1, playerFinder2, botFinder2);
    if (inBurger) use(playerBurger1, playerBurger2, botBurger2);
    if (inRunner) use(playerRunner1, playerRunner2, botRunner2);
    placeChildCamera();
    xMult = 0.8f;
    midY = startY;
    // Must come after placeChildCamera, so that the rest position is (0, 0, camZFloat) and not
    // where the scene left the camera.
    if (childCam) zoomResetPos = childCam->localPosition();
    if (inBurger) {
      upDistance = burgerUpDistance;
      // burgerFloorY is added to the height: -6 with the default startY of 14 gives 8.
      midY = startY + burgerFloorY;
    }
    if (inRunner) upDistance = runnerUpDistance;
  } else if (inBomber) {
    use(playerBomber1, playerBomber2, botBomber2);
    placeChildCamera();
    invoke("waitBomber", 0.2f);
  } else if (inShooter) {
    use(playerShooter1, playerShooter2, botShooter2);
    placeChildCamera();
    xMult = 1;
    midY = shooterY;
    if (childCam) zoomResetPos = childCam->localPosition();
  } else if (indrop) {
    use(playerDrop1, playerDrop2, botdrop2);
  }
}

void cameraFollow::placeChildCamera() {
  if (childCam)
    childCam->setLocalPosition(Vec3(0, 0, camZFloat));
  else
    log::debug("camera", "'" + gameObject().name + "' has no child camera");
}

void cameraFollow::setStart() {
  copyGameTransforms();
  // Clears slow motion, such as the 0.75 set by a win, that may still be in force.
  Time::setTimeScale(1);
  // Some games keep the rig where the scene put it.
  if (rigStaysPut(cameraOf(storedGame(prefs())))) return;
  Transform* a = player1.get();
  Transform* b = secondPlayer();
  if (!a || !b) {
    log::debug("camera", "'" + gameObject().name + "' has no players to frame");
    return;
  }
  // With the default xMult of 0.5 this is the average: x 4 and 8 give 6.
  midX = xMult * (a->position().x + b->position().x);
  midZ = zMult * (a->position().z + b->position().z);
  middlePosX = Vec3(midX, midY, 0);
  middlePosZ = Vec3(0, midY, midZ);
  middlePos = middlePosX + middlePosZ;
}

// Runs 0.2 s after the bomber setup, so the first midpoint in setStart still uses the earlier
// zMult and midY.
void cameraFollow::waitBomber() {
  zMult = -12;
  midY = 16;
}

void cameraFollow::update() {
  Transform* a = player1.get();
  Transform* b = secondPlayer();
  if (!a || !b) {
    // Logged once; the flag is not cleared, so a missing player does not fill the log every frame.
    if (!warnedMissing_) log::debug("camera", "'" + gameObject().name + "' follows nobody");
    warnedMissing_ = true;
    return;
  }
  const Vec3 pa = a->position(), pb = b->position();
  if (!inFinish) {
    // Squared, so upDistance is too: 60 means about 7.7 units apart.
    whatDistance = sqrMagnitude(pa - pb);
    if (whatDistance > upDistance && !inMoveZ) {
      // Measured from the rest position, so repeated crossings cannot creep
      // the camera further back each time.
      if (childCam) zoomPos = zoomResetPos - 7.0f * childCam->forward();
      inMoveZ = true;
    } else if (whatDistance <= upDistance && inMoveZ) {
      inMoveZ = false;
    }
  }
  // Inside the dead zone the target keeps its last value, so the camera
  // does not hunt around the centre.
  midX = xMult * (pa.x + pb.x);
  // Players at x -1 and 2 with xMult 0.5 give 0.5, which is inside the zone, so the old target
  // stays.
  if (std::fabs(midX) > 0.6f) middlePosX = Vec3(midX, midY, 0);
  midZ = zMult * (pa.z + pb.z);
  if (std::fabs(midZ) > 0.6f) middlePosZ = Vec3(0, midY, midZ);
}

void cameraFollow::lateUpdate() {
  if (!isStarted) return;
  // The default moveLerp of 3 at 0.02 s moves 6% of the gap. The clamp keeps a long frame from
  // overshooting the goal.
  const float t = mathf::clamp01(moveLerp * Time::deltaTime());
  if (!inFinish) {
    followMidpoint(t);
    if (zoomingGame()) zoomChildCamera(t);
  }
  if (inFinish && teksefer) {
    // Uses midX and midZ whole, where followMidpoint halves them.
    middlePos = Vec3(midX, midY, midZ);
    transform().setPosition(lerp(transform().position(), middlePos, t));
  }
  if (Transform* f = focusTarget()) {
    const Vec3 here = transform().localPosition();
    transform().setLocalPosition(here + (f->position() - here) * t);
  }
}

void cameraFollow::followMidpoint(float t) {
  // Both parts carry midY, so the sum holds it twice and the 0.5 restores it. The halving also
  // applies to x and z: midX 6 and midY 10 put the rig at x 3, height 10.
  middlePos = middlePosX + middlePosZ;
  transform().setPosition(lerp(transform().position(), 0.5f * middlePos, t));
}

void cameraFollow::zoomChildCamera(float t) {
  if (!childCam) return;
  const Vec3 local = childCam->localPosition();
  const Vec3& goal = inMoveZ ? zoomPos : zoomResetPos;
  // Only z is compared, and easing stops within 0.5 of the goal: heading from -20 to -27, the
  // camera rests near -26.5.
  if (std::fabs(local.z - goal.z) > 0.5f) childCam->setLocalPosition(lerp(local, goal, t));
}

void cameraFollow::finishRound() { inFinish = true; }
void cameraFollow::finishFight() { inFinish = true; }

}  // namespace pd
