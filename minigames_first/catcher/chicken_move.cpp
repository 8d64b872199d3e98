/*
 * Turns collisions into the stages of a chicken's round: an avatar's touch leads to pickUp, the
 * avatar's throw to chickenForce, and touching the ground to land. The roaming itself comes from
 * the base class, which this code leaves on a pick-up and resumes on landing; inHand and inField
 * decide which reactions apply.
 */
#include "minigames_first/catcher/chicken_move.h"

#include <algorithm>

#include "core/avatar/player_settings.h"
#include "minigames_first/catcher/chicken_bot_controller.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace pd {

void runDetect::listChanged() {
  // The member hides the type of the same name, hence the pd:: qualifier.
  if (pd::chickenMove* mover = chickenMove.get()) mover->checkRun();
}

void chickenMove::start() {
  resetScale = transform().localScale();
  chickenClipCount = static_cast<int>(chickenClips.size());
  startRoaming();
}

void chickenMove::onCollisionEnter(const Collision& c) {
  if (!c.collider) return;
  const std::string& tag = c.collider->tag();
  if (tag == "player1" || tag == "player2") {
    if (PlayerSettings* avatar = c.collider->gameObject().getComponentInParent<PlayerSettings>()) pickUp(*avatar);
  } else if (tag == "Ground") {
    land();
  }
}

// Only a free chicken, and only into empty hands; the first of two touches
// in one step takes it, the second finds it taken.
void chickenMove::pickUp(PlayerSettings& avatar) {
  playerSettings = &avatar;
  if (inHand || avatar.inHand) return;
  cluck();
  if (chickenThrow) chickenThrow->play();
  leaveMesh();
  if (chickenAnim) chickenAnim->stop();
  if (colorAnim) colorAnim->play();
  avatar.setChickenUp(&transform());
  // The opponent must drop this chicken whoever took it, or it would go on choosing one that is
  // already held.
  if (pd::chickenBotController* bot = chickenBotController.get()) bot->checkChicken(&transform());
  // Landing does not clear this, so the test above keeps refusing a delivered chicken.
  inHand = true;
}

void chickenMove::cluck() {
  // The count was taken at start; the smaller of it and the present size keeps the index in range
  // if the list has shrunk.
  const int count = std::min(chickenClipCount, static_cast<int>(chickenClips.size()));
  if (!handSound || count <= 0) return;
  handSound->clip = chickenClips[static_cast<size_t>(engine().random().rangeInt(0, count))];
  handSound->play();
}

void chickenMove::chickenForce(const Vec3& whatDirect) {
  if (throwSound) throwSound->play();
  if (rb) {
    // A kinematic body ignores forces, so this must come before the throw.
    rb->setKinematic(false);
    rb->addForce(whatDirect * force, ForceMode::VelocityChange);
  }
  if (col) col->setTrigger(false);
  timeMin = 5;
  timeMax = 7;
}

// In the cage (or wherever it came down) it walks again, still out of play.
void chickenMove::land() {
  if (chickenAnim) chickenAnim->play();
  if (colorAnim) colorAnim->play("chickHandReset");
  transform().setLocalScale(resetScale);
  resumeRoaming();
}

void chickenMove::pathChanged(bool hasPath) {
  if (inField && chickenAnim) chickenAnim->play(hasPath ? "ChickenRush" : "ChickenEat");
}

void chickenMove::walking(bool moving) {
  // In the field pathChanged chooses the clip, so this acts outside it. The isPlaying tests keep
  // repeated calls from restarting the clip.
  if (inField || !chickenAnim) return;
  if (moving && !chickenAnim->isPlaying()) chickenAnim->play();
  if (!moving && chickenAnim->isPlaying()) chickenAnim->stop();
}

}  // namespace pd
