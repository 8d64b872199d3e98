/*
 * Tracks whether a shooter stands on the roof and reports a fall to the match controller. A short
 * downward ray in update decides isGrounded, while collisions set isCollided and raise the landing
 * dust. Trigger zones end the fall or, for the computer's avatar, tell its controller that it is
 * near an edge.
 */
#include "minigames_first/shooter/ground_check.h"

#include "core/avatar/player_settings.h"
#include "core/helpers/sound_gates.h"
#include "core/match/game_control.h"
#include "minigames_first/shooter/shooter_bot_controller.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/world.h"
#include "platform/render/particles.h"

namespace pd {

namespace {
// The dust lies flat on the roof.
const Vec3 kDustEuler(90, 0, 0);
constexpr float kJumpDustY = -0.8f;
constexpr float kFallVolume = 0.35f;
}  // namespace

void groundCheck::update() {
  const Transform& base = rayBase ? *rayBase : transform();
  ray = Ray{base.position(), -vec3::up};
  PhysicsWorld& physics = engine().module<PhysicsWorld>();
  const int ground = physics.layers().layerFromName("Ground");
  std::optional<RaycastHit> found;
  // The mask needs a valid layer, as a shift by a negative number is undefined. Without a Ground
  // layer nothing is found and the avatar counts as airborne.
  if (ground >= 0) found = physics.raycast(ray.origin, ray.direction, balanceHeight, 1 << ground);
  if (!isGrounded && found) {
    hit = *found;
    isGrounded = true;
  } else if (isGrounded && !found) {
    isGrounded = false;
    // Cleared along with isGrounded, so the next landing has to report its own contact.
    isCollided = false;
  }
}

void groundCheck::onCollisionEnter(const Collision& c) {
  if (!c.collider) return;
  const std::string& tag = c.collider->gameObject().tag;
  if (tag == "Ground") {
    isCollided = true;
    ParticleSystem* dust = dustPart.get();
    // A touch the ray does not confirm, such as one against the roof's side, raises no dust.
    if (!isGrounded || !dust || c.contacts.empty()) return;
    Transform& t = dust->transform();
    t.setPosition(c.contacts.front().point);
    Vec3 local = t.localPosition();
    // The world position comes first, then the local x is zeroed: the dust keeps the contact's
    // height and depth but is centred sideways on its parent.
    t.setLocalPosition(Vec3(0, local.y, local.z));
    t.setEulerAngles(kDustEuler);
    dust->play();
  } else if (tag == "player1" || tag == "player2") {
    if (PlayerSettings* self = playerSettings.get()) self->JumpShooterEkstraPushBack();
  }
}

void groundCheck::playJumpPart() {
  ParticleSystem* dust = dustPart.get();
  if (!dust) return;
  Transform& t = dust->transform();
  t.setEulerAngles(kDustEuler);
  Vec3 local = t.localPosition();
  t.setLocalPosition(Vec3(local.x, kJumpDustY, local.z));
  dust->play();
}

void groundCheck::onTriggerEnter(Collider& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "Wall") {
    // Applies to players and the computer alike; the two side walls below matter only to the
    // computer.
    fellOff();
    return;
  }
  if (!isBot) return;
  ShooterBotController* bot = botController.get();
  if (!bot) return;
  if (tag == "RightWall") bot->enterTheBack();
  if (tag == "LeftWall") bot->enterTheForward();
}

void groundCheck::onTriggerExit(Collider& other) {
  if (!isBot) return;
  ShooterBotController* bot = botController.get();
  if (!bot) return;
  const std::string& tag = other.gameObject().tag;
  if (tag == "RightWall") bot->exitTheBack();
  if (tag == "LeftWall") bot->exitTheForward();
}

// Every zone entered reports; the match controller counts the first.
void groundCheck::fellOff() {
  if (!teksefer) {
    // Set even when sound is off, so a fall into several zones tries the sound once.
    teksefer = true;
    if (AudioSource* s = dusmeSound.get(); s && soundOn()) s->playOneShot(dusmeSoundClip, kFallVolume);
  }
  GameControl* gc = gameControl.get();
  if (!gc) {
    log::debug("shooter", gameObject().name + " fell off with no match to tell");
    return;
  }
  // Any value other than 1 is reported as side 2.
  if (whatPlayer == 1)
    gc->ShootOver1();
  else
    gc->ShootOver2();
}

}  // namespace pd
