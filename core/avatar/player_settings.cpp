#include "core/avatar/player_settings.h"

// Bodies are filled in with the avatar; until then the hub answers every call
// and does nothing, so a match can be wired and tested.
namespace pd {

void PlayerSettings::startHammer() {}
void PlayerSettings::startSlicer() {}
void PlayerSettings::startHunter() {}
void PlayerSettings::startChicken() {}
void PlayerSettings::startFinder() {}
void PlayerSettings::startBurger() {}
void PlayerSettings::startRunner() {}
void PlayerSettings::startSoccer() {}
void PlayerSettings::startDrop() {}
void PlayerSettings::startBomber() {}
void PlayerSettings::startShooter() {}
void PlayerSettings::setWinner() {}
void PlayerSettings::setSoccerWinner() {}
void PlayerSettings::setShootWinner() {}
void PlayerSettings::setCollision(const Vec3&) {}
void PlayerSettings::setFruitOver() {}
void PlayerSettings::setPinataOver() {}
void PlayerSettings::setSoccerOver() {}
void PlayerSettings::setShootOver() {}
void PlayerSettings::setWaterFinish() {}
void PlayerSettings::explodeBomb() {}

}  // namespace pd
