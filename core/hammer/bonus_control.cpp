/*
 * Lets one touch use up a pickup. start delays the activation, update spins the object, and an
 * accepted collision goes through takePowerUps and then, if nothing was taken, takeCoin.
 * `isHanded` links the two: whichever takes the pickup raises it, and later contacts are ignored.
 */
#include "core/hammer/bonus_control.h"

#include "core/avatar/player_settings.h"
#include "core/hammer/collision_control.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collision.h"
#include "platform/time/time.h"

namespace pd {

// The name must match the one in registerMethods; until the call arrives, contacts are ignored.
void bonusControl::start() { invoke("activate", 1.5f); }

void bonusControl::update() { transform().rotate(vec3::forward, rotatForce * Time::deltaTime()); }

void bonusControl::onCollisionEnter(const Collision& c) {
  GameObject* other = c.gameObject;
  if (!other || !isactive || isHanded) return;
  if (!other->compareTag("player1") && !other->compareTag("player2") && !other->compareTag("Hammer")) return;
  takePowerUps(*other);
  if (coin && !isHanded) takeCoin();
}

void bonusControl::takePowerUps(GameObject& toucher) {
  PlayerSettings* avatar = toucher.getComponentInParent<PlayerSettings>();
  // A toucher without an avatar above it leaves `rules` null; a set power-up is then used up
  // without effect.
  CollisionControl* rules = avatar ? hammerRulesOf(*avatar) : nullptr;
  using Check = void (CollisionControl::*)();
  const std::pair<bool, Check> kinds[] = {{biggerBonus, &CollisionControl::CheckBigger},
                                          {smallerBonus, &CollisionControl::CheckSmaller},
                                          {fireBonus, &CollisionControl::CheckFire},
                                          {twohammerBonus, &CollisionControl::CheckTwoHammer}};
  for (auto [set, check] : kinds) {
    if (!set) continue;
    if (rules)
      (rules->*check)();
    else
      log::debug("hammer", "'" + toucher.name + "' has no hammer to power up");
    // With two kinds set, both checks run, but the second pass finds isHanded true and does not
    // burst again.
    if (!isHanded) burst();
    isHanded = true;
    engine().destroy(&gameObject());
  }
}

void bonusControl::burst() {
  if (ParticalEfect) engine().instantiate(*ParticalEfect, transform().position(), transform().rotation());
}

void bonusControl::takeCoin() {
  isHanded = true;
  if (ParticalEfect) {
    burst();
    if (CoinPartical) flyCoinToWallet(gameObject(), *CoinPartical);
  }
  if (GameControl* gc = engine().findObjectOfType<GameControl>()) gc->MoneyEarn();
  engine().destroy(&gameObject());
}

}  // namespace pd
