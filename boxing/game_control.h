#pragma once
// The boxing match controller. Only what the fighters and their health
// keepers reach exists yet: the flags they write, their reports and the
// knock-out; the match flow, stamina and side checks come with the match.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class playerControllerBoxing;
class gameSettingsBoxing;
class ParticleRepoBoxing;
class Image;

class GameControlBoxing : public ComponentOf<GameControlBoxing> {
 public:
  Ref<playerControllerBoxing> player1, player2, botPlayer2;
  Ref<gameSettingsBoxing> gamesettings;
  Ref<ParticleRepoBoxing> partRepo;
  Ref<Image> healthFill1, healthFill2;  // health bars

  bool inBot = false;    // against the computer
  bool isStarted = false;
  bool inDead = false;   // the round is decided
  // Written by the fighters: a side holds a punch (its stamina drains) or
  // may refill.
  bool inPunch1 = false, inPunch2 = false;
  bool strengthCheck1 = false, strengthCheck2 = false;

  // A side's health keeper reports its health (0 at a knock-out).
  void player1HealthCheck(float whatHealth);
  void player2HealthCheck(float whatHealth);
  // Knock-out of side 1, of side 2 (player 2 or the computer).
  void player1RagdollCheck();
  void player2RagdollCheck();
  // A side's fighter landed at `pos`.
  void checkSide1(const Vec3& pos);
  void checkSide2(const Vec3& pos);
  // The round's coins (paid by the match).
  void MoneyEarn();
};

}  // namespace pd
