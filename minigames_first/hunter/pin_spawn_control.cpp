/*
 * Dresses the pinata field and passes arrow and bomb results on. start shows one random set of
 * crates or barrels; after that the arrows' calls arrive here and go on to the match controller as
 * points, to the two checkers as clean-up requests and to the bot as news of a shot pinata.
 */
#include "minigames_first/hunter/pin_spawn_control.h"

#include "core/effects/particle_repo.h"
#include "core/match/game_control.h"
#include "minigames_first/hunter/hunter_bot_controller.h"
#include "minigames_first/hunter/pinata_checker.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

namespace {

void showOneOf(Engine& e, const std::vector<Ref<GameObject>>& sets, const char* what) {
  // Returning here also keeps the random index from being drawn on an empty list.
  if (sets.empty()) {
    log::warning("hunter", std::string("the pinata field has no ") + what + "; the field stays bare");
    return;
  }
  if (GameObject* set = sets[static_cast<size_t>(e.random().rangeInt(0, static_cast<int>(sets.size())))].get())
    set->setActive(true);
}

}  // namespace

void PinSpawnControl::start() {
  Engine& e = engine();
  partRepo = e.findObjectOfType<ParticleRepo>();
  if (!gameControl) gameControl = e.findObjectOfType<GameControl>();
  // The upper bound is exclusive, so this gives 0 for crates or 1 for barrels.
  whatType = e.random().rangeInt(0, 2);
  if (whatType == 1)
    showOneOf(e, barrelSets, "barrel sets");
  else
    showOneOf(e, boxSets, "crate sets");
}

void PinSpawnControl::stopSpawn() {
  stopAllRoutines();
  isFinished = true;
}

void PinSpawnControl::score(int side, float amount) {
  GameControl* gc = gameControl.get();
  if (!gc) {
    log::debug("hunter", "the pinata field has no match controller to score with");
    return;
  }
  if (side == 1)
    gc->pinata1(amount);
  else
    gc->pinata2(amount);
}

void PinSpawnControl::cleanShot() {
  // Either checker may be unset and is then skipped.
  for (pinataChecker* radar : {pinChecker1.get(), pinChecker2.get()})
    if (radar) radar->checkIfOffNormal();
}

void PinSpawnControl::cleanBombs() {
  for (pinataChecker* radar : {pinChecker1.get(), pinChecker2.get()})
    if (radar) radar->checkIfOffBomb();
}

void PinSpawnControl::shotPinata(Transform* pinata) {
  if (inBot)
    if (hunterBotController* bot = botController.get()) bot->removeHunt(pinata ? &pinata->gameObject() : nullptr);
}

// For avatar hits the side is the one that was struck, while the gold calls pass the shooter's
// side.
void PinSpawnControl::shootPlayer(Transform*) { score(1, pinataNormalPoint); }
void PinSpawnControl::shootPlayerP2(Transform*) { score(2, pinataNormalPoint); }

// A normal pinata brings no points here; only the bot and the checkers hear of it.
void PinSpawnControl::shootPinata1(Transform* pinata) {
  shotPinata(pinata);
  cleanShot();
}
void PinSpawnControl::shootPinata2(Transform* pinata) {
  shotPinata(pinata);
  cleanShot();
}

void PinSpawnControl::shootGoldPinata1(Transform* pinata) {
  cleanShot();
  score(1, pinataGoldPoint);
  shotPinata(pinata);
}
void PinSpawnControl::shootGoldPinata2(Transform* pinata) {
  cleanShot();
  score(2, pinataGoldPoint);
  shotPinata(pinata);
}

void PinSpawnControl::fireBombPinata1() {
  cleanBombs();
  score(1, pinataBombPoint);
}
void PinSpawnControl::fireBombPinata2() {
  cleanBombs();
  score(2, pinataBombPoint);
}
// A bomb that no side set off clears up in the same way but scores for nobody.
void PinSpawnControl::fireBombByself() { cleanBombs(); }

}  // namespace pd
