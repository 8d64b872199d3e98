// The shooter avatar: start, keys and buttons, the jumps and the knock-back
// of a received shot. The capsule's balance is the torqController's.
#include "core/avatar/player_settings.h"
#include "core/links/shooter_links.h"
#include "core/match/game_control.h"
#include "core/shooter/torq_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/physics/rigidbody.h"

namespace pd {

void PlayerSettings::registerShooterMethods(MethodTable& t) {
  // The table stores calls without arguments, so the `true` is fixed here.
  t.add("showLasers", [this] { showLasers(true); });
  t.add("JumpButton", [this] { JumpButton(); });
  t.add("GunForceOnButton", [this] { GunForceOnButton(); });
  t.add("GunForceOffButton", [this] { GunForceOffButton(); });
}

void PlayerSettings::startShooter() {
  // Keys and buttons are ignored until this is set. The clip counts are taken once, so both clip
  // lists must be filled before this call.
  shootStarted = true;
  shootClipCount = static_cast<int>(shootClips.size());
  jumpClipCount = static_cast<int>(jumpClips.size());
}

void PlayerSettings::shooterKeys() {
  if (!isShooter || !shootStarted) return;
  GameControl* gc = gameControl.get();
  // The extra 1p keys work for player 1 against the computer only; with two humans each side has
  // just its own keys.
  bool onePlayerSide1 = gc && gc->inBot && whatPlayer == 1;
  // Takes the read function as a parameter, so key-down and key-up share the same rule.
  auto either = [onePlayerSide1](bool (*read)(KeyCode), KeyCode own, KeyCode extra) {
    return read(own) || (onePlayerSide1 && read(extra));
  };
  if (either(Input::getKeyDown, jumpKey, jumpKeyFor1p)) JumpShooter();
  if (either(Input::getKeyDown, gunKey, gunKeyFor1p)) GunForceOn();
  if (either(Input::getKeyUp, gunKey, gunKeyFor1p)) GunForceOff();
}

void PlayerSettings::JumpButton() {
  if (isShooter && shootStarted) JumpShooter();
}

void PlayerSettings::GunForceOnButton() {
  if (isShooter && shootStarted && !isDead) GunForceOn();
}

void PlayerSettings::GunForceOffButton() {
  // Has no isDead test, unlike the press, so a button held at the moment of death can still switch
  // the gun force off.
  if (isShooter && shootStarted) GunForceOff();
}

void PlayerSettings::JumpShooter() {
  // torqController decides when a jump is allowed; without one the avatar does not jump.
  if (isDead || !torqController || !torqController->canJump) return;
  playRandom(jumpSound, jumpClips, jumpClipCount);
  if (GroundSensorLink* sensor = groundCheck.link()) sensor->playJumpPart();
  Rigidbody* rb = capsuleRigid.get();
  if (!rb) {
    log::debug("shooter", name() + ": no capsule to jump with");
    return;
  }
  // Jumps along the root's own up axis, so a leaning avatar leaps in the direction it leans.
  Vec3 up = rootTransform ? rootTransform->up() : rb->transform().up();
  rb->addForce(up * jumpForce, ForceMode::Impulse);
}

// Uses the same permission, sound and strength as a normal jump, but pushes sideways along the
// enemy's right axis. The enemy's object name picks the sign: "Player1Jump" gives -jumpForce,
// other names +jumpForce.
void PlayerSettings::JumpShooterEkstraPushBack() {
  if (isDead || !torqController || !torqController->canJump) return;
  playRandom(jumpSound, jumpClips, jumpClipCount);
  if (GroundSensorLink* sensor = groundCheck.link()) sensor->playJumpPart();
  Rigidbody* rb = capsuleRigid.get();
  Transform* enemy = Enemy.get();
  if (!rb || !enemy) return;
  float sign = enemy->gameObject().name == "Player1Jump" ? -1.0f : 1.0f;
  rb->addForce(enemy->right() * (sign * jumpForce), ForceMode::Impulse);
}

void PlayerSettings::Hit(const Vec3& hitPos, const Vec3&) {
  if (isWinner) return;
  Rigidbody* rb = rootBody();
  if (rb) {
    // Old motion is wiped first, so every hit gives the same knock-back instead of adding to or
    // fighting the current speed.
    rb->setAngularVelocity(Vec3(0));
    rb->setVelocity(Vec3(0));
  }
  if (torqController) torqController->wasHit();
  if (!isBot) cameraRedShake();
  Vec3 self = rootTransform ? rootTransform->position() : transform().position();
  Vec3 push = vec3::right;
  if (PlayerSettings* other = otherPlayer.get()) {
    Vec3 there = other->rootTransform ? other->rootTransform->position() : other->transform().position();
    // Pushes away from the other player: with self at x 2 and the other at x 5 the push is to -x.
    // With no other player, or at equal x, it stays +x.
    if (there.x > self.x) push = -vec3::right;
  }
  playRandom(shootSound, shootClips, shootClipCount);
  if (!rb) return;
  // A grounded avatar gets a small lift before the sideways push.
  if (GroundSensorLink* sensor = groundCheck.link(); sensor && sensor->isCollided) rb->addForce(3.0f * vec3::up, ForceMode::VelocityChange);
  // The hit point takes the avatar's own z, so a shot's depth offset does not twist the body
  // around the vertical axis, while its height can still tip it over.
  rb->addForceAtPosition(push * (1.25f * hitRocketForce), Vec3(hitPos.x, hitPos.y, self.z),
                         ForceMode::VelocityChange);
}

}  // namespace pd
