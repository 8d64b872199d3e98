/*
 * Turns an avatar's entry into a delivery in two steps: onTriggerEnter checks side, load and
 * facing and books a delayed waitPoint, which has the avatar throw and the cage react.
 * playerSettings carries the avatar from one step to the other, and inDoor bars new entries in
 * between.
 */
#include "minigames_first/catcher/door_control.h"

#include "core/avatar/player_settings.h"
#include "minigames_first/catcher/chicken_catch_control.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"

namespace pd {

namespace {
// A yaw read back from the root's rotation is a few millionths off what it
// was set to; the window's edges stay outside it either way.
constexpr float kReadBack = 1e-3f;

bool inside(float yaw, float low, float high) { return yaw > low + kReadBack && yaw < high - kReadBack; }
}  // namespace

bool doorControl::facesDoor(int door, float yaw) { return door == 1 ? inside(yaw, 220, 320) : inside(yaw, 40, 140); }

void doorControl::registerMethods(MethodTable& m) {
  m.add("waitPoint1", [this] { waitPoint(1); });
  m.add("waitPoint2", [this] { waitPoint(2); });
}

void doorControl::onTriggerEnter(Collider& other) {
  if (inDoor || (whatDoor != 1 && whatDoor != 2)) return;
  if (other.tag() != (whatDoor == 1 ? "player1" : "player2")) return;
  PlayerSettings* avatar = other.gameObject().getComponentInParent<PlayerSettings>();
  if (!avatar) return;
  playerSettings = avatar;
  Transform* root = avatar->rootTransform.get();
  // Tested on entry alone: an avatar that turns to the door while already in the zone must come in
  // again.
  if (!avatar->inHand || !root || !facesDoor(whatDoor, root->localEulerAngles().y)) return;
  invoke(whatDoor == 1 ? "waitPoint1" : "waitPoint2", 0.2f);
  inDoor = true;
  if (whatDoor == 1)
    avatar->DoorActive = true;
  else
    avatar->DoorActive2 = true;
}

void doorControl::waitPoint(int door) {
  if (PlayerSettings* avatar = playerSettings.get()) avatar->chickenPoint();
  if (chickenCatchControl* cage = catchControl.get()) {
    if (door == 1)
      cage->chickenGoal1();
    else
      cage->chickenGoal2();
  }
  // Cleared even if the avatar or the cage is gone, so the door cannot stay locked.
  inDoor = false;
}

}  // namespace pd
