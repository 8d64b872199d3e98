// What the fighters report to the match: health, super blows taken and
// landings. The stamina and the side check built on them come with their
// own part of the game; the camera's jolt on a super blow is here.
#include "boxing/game_control.h"

#include "boxing/camera_follow.h"
#include "boxing/player_controller.h"
#include "platform/ui/graphic.h"

namespace pd {

namespace {
void showHealth(const Ref<Image>& bar, float health) {
  if (bar) bar->setFillAmount(health * 0.01f);
}
}  // namespace

void GameControlBoxing::player1HealthCheck(float whatHealth) { showHealth(healthFill1, whatHealth); }
void GameControlBoxing::player2HealthCheck(float whatHealth) { showHealth(healthFill2, whatHealth); }

void GameControlBoxing::player1DeadPunch() {
  with(PD_REF(camControl), [](cameraFollowBoxing& c) { c.punchToLeft(); });
}

void GameControlBoxing::player2DeadPunch() {
  with(PD_REF(camControl), [](cameraFollowBoxing& c) { c.punchToRight(); });
}

void GameControlBoxing::checkSide1(const Vec3&) {}
void GameControlBoxing::checkSide2(const Vec3&) {}
void GameControlBoxing::waitSetSide() {}

}  // namespace pd
