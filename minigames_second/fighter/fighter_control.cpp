/*
 * Starts the round, brings out the bonus and puts both sides back for the next bout. The rest of
 * the referee reaches a side by its number through capsule, fighter, body and home. startGame
 * overwrites the side 2 references when the computer plays, so it has to run before they are
 * relied on.
 */
#include "minigames_second/fighter/fighter_control.h"

#include "core/match/game_control.h"
#include "minigames_second/fighter/fighter_bonus_control.h"
#include "minigames_second/fighter/fighter_bot_controller.h"
#include "minigames_second/fighter/figth_capsule_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace pd {

namespace {
constexpr float kMaxSpin = 20;  // rad/s
}  // namespace

void fighterControl::registerMethods(MethodTable& m) {
  m.add("waitBonus", [this] { waitBonus(); });
  m.add("waitDown1", [this] { waitDown1(); });
  m.add("waitDown2", [this] { waitDown2(); });
  m.add("waitForNextFight", [this] { waitForNextFight(); });
}

// Any number but 1 means side 2 here and in the three lookups below. Callers find the opponent as
// 3 - side: 3 - 1 = 2 and 3 - 2 = 1.
figthCapsuleControl* fighterControl::capsule(int side) const {
  return side == 1 ? fighterCapsule1.get() : fighterCapsule2.get();
}
Transform* fighterControl::fighter(int side) const { return side == 1 ? fighter1.get() : fighter2.get(); }
Rigidbody* fighterControl::body(int side) const { return side == 1 ? fighter1Rb.get() : fighter2Rb.get(); }
Transform* fighterControl::home(int side) const { return side == 1 ? fighterMain1.get() : fighterMain2.get(); }

bool fighterControl::paused() const {
  const GameControl* gc = gameControl.get();
  return gc && gc->isPaused;
}

// A write made during a pause is dropped, not kept for later. Otherwise the physics step, which
// writes 1 outside a leap, would set time running again.
void fighterControl::writeTimeScale(float s) {
  if (!paused()) Time::setTimeScale(s);
}

void fighterControl::startGame() {
  // One round in four has a bonus.
  bonusSpawn = rnd().rangeInt(1, 5);
  if (bonusSpawn == 1) {
    bonusWaitTime = rnd().rangeFloat(minBonusWaitTime, maxBonusWaitTime);
    invoke("waitBonus", bonusWaitTime);
  }
  // The swap comes before the loop below, which would otherwise start player 2's capsule in place
  // of the computer's.
  if (withBot) {
    fighter2 = botFighter2;
    fighterMain2 = botFighterMain2;
    fighter2Rb = fighterBotRb;
    fighterCapsule2 = fighterCapsuleBot;
    if (figthCapsuleControl* bot = fighterCapsuleBot.get()) bot->isBot = true;
    refs_.with(PD_REF(fighterCapsule1), [this](figthCapsuleControl& c) { c.targetTransform = botFighter2; });
  }
  for (int side : {1, 2}) {
    if (Rigidbody* rb = body(side)) rb->setMaxAngularVelocity(kMaxSpin);
    if (figthCapsuleControl* c = capsule(side))
      c->startFighter();
    else
      refs_.note(side == 1 ? "fighterCapsule1" : "fighterCapsule2");
  }
}

void fighterControl::waitBonus() {
  const int spots = bounds_.within(bonusPosCount, bonusPoses.size(), "bonusPosCount");
  GameObject* bonus = bonusGame.get();
  // With no spots there is nothing to draw from, so this returns before the list is indexed. With
  // 3 spots the draw gives 0, 1 or 2.
  if (spots <= 0 || !bonus) {
    refs_.note(bonus ? "bonusPoses" : "bonusGame");
    return;
  }
  whatBonusPos = bonusPoses[static_cast<size_t>(rnd().rangeInt(0, spots))];
  // Placed before it is activated, so it does not show at its old place first.
  if (Transform* at = whatBonusPos.get()) bonus->transform().setPosition(at->position());
  bonus->setActive(true);
}

void fighterControl::groundCol() {
  refs_.with(PD_REF(groundAnim), [](Animation& a) { a.play(); });
  refs_.with(PD_REF(wallColorControl), [](pd::wallColorControl& w) { w.explodeBox(); });
}

void fighterControl::targetFreeze1() {
  refs_.with(PD_REF(fighterCapsule1), [](figthCapsuleControl& c) { c.freezeBonus(); });
}

void fighterControl::targetFreeze2() {
  if (figthCapsuleControl* c = capsule(2))
    c->freezeBonus();
  else
    refs_.note("fighterCapsule2");
}

void fighterControl::p1ReadyForJump() {
  if (!withBot) return;
  refs_.with(PD_REF(fighterBotController), [](FighterBotController& b) { b.p1ReadyForJump(); });
}

void fighterControl::resetPosForNextFight() { invoke("waitForNextFight", 2); }

void fighterControl::waitForNextFight() {
  // Without a winner on record there is no loser to hand back to its home parent.
  if (whatWinner != 1 && whatWinner != 2) return;
  const int loser = 3 - whatWinner;
  // The down sequence hung the loser under the winner. It must leave that parent before the
  // resets, or moving the winner would carry it along.
  if (Transform* t = fighter(loser); t && home(loser)) t->setParent(home(loser));
  for (int side : {1, 2}) {
    if (Rigidbody* rb = body(side)) rb->setKinematic(true);
    if (figthCapsuleControl* c = capsule(side)) c->resetPlayer();
  }
}

void fighterControl::closeBonusForOver() {
  if (GameObject* bonus = bonusGame.get()) bonus->setActive(false);
  if (fighterBonusControl* b = bonusControl.get())
    if (AudioSource* s = b->bonusSound.get()) s->stop();
}

void fighterControl::gamePaused() {
  for (int side : {1, 2})
    if (figthCapsuleControl* c = capsule(side))
      if (AudioSource* s = c->searchSound.get()) s->stop();
  // Set directly, because writeTimeScale would drop the zero once the match is marked as paused.
  Time::setTimeScale(0);
}

}  // namespace pd
