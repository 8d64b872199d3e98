/*
 * Turns a touch, by an avatar or by a shape it carries, into one effect on one side's avatar.
 * Collisions and triggers both lead to touched, which works out the side, and take then hides the
 * pickup and gives the effect. isCollided guards the whole path, as one pickup can be hit by
 * several colliders in the same step.
 */
#include "minigames_first/finder/shape_bonus_control.h"

#include "core/avatar/player_settings.h"
#include "minigames_first/finder/shape_move.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace pd {

// Depends on inBot, which has to be set before the first touch.
PlayerSettings* ShapeBonusControl::sideTwo() const { return (inBot ? playerBot : player2).get(); }

void ShapeBonusControl::onCollisionEnter(const Collision& c) {
  if (c.collider) touched(*c.collider);
}

// Carried shapes ride as triggers.
void ShapeBonusControl::onTriggerEnter(Collider& other) { touched(other); }

void ShapeBonusControl::touched(Collider& other) {
  if (isCollided) return;
  const std::string& tag = other.tag();
  if (tag == "player1") return take(1, false);
  if (tag == "player2") return take(2, false);
  if (tag != "Chicken") return;
  auto* shape = other.gameObject().getComponentInParent<pd::shapeMove>();
  // A shape lying in its slot or flying free has no carrier at that moment, so it takes nothing.
  if (!shape || !shape->carried()) return;
  shapemove = shape;
  PlayerSettings* carrier = shape->playerSettings.get();
  // The carrier is matched against this pickup's own avatars; a shape whose carrier is neither is
  // ignored.
  if (carrier && carrier == player1.get()) return take(1, true);
  if (carrier && carrier == sideTwo()) return take(2, true);
}

void ShapeBonusControl::take(int side, bool byShape) {
  if (isCollided) return;
  // A shape counts only for the finder's own three kinds.
  if (byShape && !(freezeBonus || speedBonus || guardBonus)) return;
  // Set before the effect is given, so a second contact cannot give it twice.
  isCollided = true;
  gameObject().setActive(false);
  if (!byShape && hitSound) hitSound->play();
  PlayerSettings* toucher = side == 1 ? player1.get() : sideTwo();
  PlayerSettings* other = side == 1 ? sideTwo() : player1.get();
  const Vec3 at = transform().position();
  // The freeze alone goes to the opponent: taken by side 1, it is side 2's avatar that gets the
  // call. The other kinds go to the toucher.
  if (freezeBonus) {
    if (other) other->FreezeBonus(at);
  } else if (!toucher) {
    return;
  } else if (speedBonus) {
    toucher->SpeedBonus(at);
  } else if (guardBonus) {
    toucher->GuardBonus(at);
  } else if (FireArrowBonus) {
    toucher->FireArrowEfect();
  } else if (HealthBonus) {
    toucher->HealthEfect(side);
  } else if (SpeedUpBonus) {
    toucher->SpeedUpEfect();
  }
}

}  // namespace pd
