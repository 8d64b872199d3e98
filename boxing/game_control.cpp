#include "boxing/game_control.h"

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

void GameControlBoxing::player1RagdollCheck() {
  if (player1) player1->ragdollCheck();
}

void GameControlBoxing::player2RagdollCheck() {
  if (playerControllerBoxing* loser = inBot ? botPlayer2.get() : player2.get()) loser->ragdollCheck();
}

// The match's side checks and coins fill these.
void GameControlBoxing::checkSide1(const Vec3&) {}
void GameControlBoxing::checkSide2(const Vec3&) {}
void GameControlBoxing::MoneyEarn() {}

}  // namespace pd
