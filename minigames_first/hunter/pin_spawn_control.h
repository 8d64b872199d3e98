#pragma once
// The pinata field: lays out one random set of crates or of barrels when it
// starts, relays the hunter's hits to the match controller's bars with its
// three point values, and keeps both avatars' radars clear of pinatas that
// were shot or went off.
#include <vector>

#include "core/links/bot_flag_link.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class pinataChecker;
class hunterBotController;
class GameControl;
class ParticleRepo;

class PinSpawnControl : public ComponentOf<PinSpawnControl, BotFlagLink> {
 public:
  float pinataNormalPoint = 8;   // bar points an arrow on an avatar costs
  float pinataGoldPoint = -15;   // passed for a shot gold pinata; below 0 it heals the shooter
  float pinataBombPoint = 20;    // bar points a bomb pinata costs the avatar it goes off on
  Ref<pinataChecker> pinChecker1, pinChecker2;
  std::vector<Ref<GameObject>> boxSets, barrelSets;
  int whatType = 0;  // 0 crates, 1 barrels
  Ref<ParticleRepo> partRepo;
  Ref<GameControl> gameControl;
  Ref<hunterBotController> botController;
  bool isFinished = false;

  void start() override;

  void stopSpawn();
  // Arrow hits: on side 1 by a side-2 arrow, on side 2 by a side-1 arrow.
  void shootPlayer(Transform* pinata);
  void shootPlayerP2(Transform* pinata);
  // Shot pinatas, by the shooter's side.
  void shootPinata1(Transform* pinata);
  void shootPinata2(Transform* pinata);
  void shootGoldPinata1(Transform* pinata);
  void shootGoldPinata2(Transform* pinata);
  // Bomb pinatas that went off on side 1, on side 2, or from arrows.
  void fireBombPinata1();
  void fireBombPinata2();
  void fireBombByself();

 private:
  void shotPinata(Transform* pinata);
  void cleanShot();
  void cleanBombs();
  void score(int side, float amount);
};

}  // namespace pd
