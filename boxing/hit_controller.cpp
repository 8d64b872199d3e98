#include "boxing/hit_controller.h"

#include "boxing/blow_sensors.h"
#include "boxing/player_controller.h"
#include "platform/core/game_object.h"

namespace pd {

void hitControllerBoxing::arm(const Ref<HandControlBoxing>& hand, bool on) {
  if (hand) hand->inPunch = on;
  if (controller) controller->inPunch = on;
}

void hitControllerBoxing::LeftOpen() { arm(leftHand, true); }
void hitControllerBoxing::RightOpen() { arm(rightHand, true); }
void hitControllerBoxing::LeftClose() { arm(leftHand, false); }
void hitControllerBoxing::RightClose() { arm(rightHand, false); }

void hitControllerBoxing::overColorize() {
  if (bodyOverAnim) bodyOverAnim->play();
  if (headOverAnim) headOverAnim->play();
  if (eyesX) eyesX->setActive(true);
}

// The blow pipeline fills these.
void hitControllerBoxing::hitWithPunch(const Vec3&, int) {}
void hitControllerBoxing::hitWithHead(const Vec3&, int) {}
void hitControllerBoxing::bombHit(const Vec3&) {}
void hitControllerBoxing::hitPlus() {}
void hitControllerBoxing::hitReset() {}
void hitControllerBoxing::punchPress() {}

}  // namespace pd
