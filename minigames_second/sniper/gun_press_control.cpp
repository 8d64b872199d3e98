#include "minigames_second/sniper/gun_press_control.h"

#include <string>

#include "core/match/game_control.h"
#include "minigames_second/sniper/sniper_bot_controller.h"
#include "minigames_second/sniper/sniper_bullet_control.h"
#include "minigames_second/sniper/sniper_control.h"
#include "minigames_second/sniper/target_move_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/input/joystick.h"
#include "platform/physics/collider.h"
#include "platform/physics/world.h"
#include "platform/render/particles.h"

namespace pd {

namespace {
constexpr float kRayOffset = 0.5f;  // m either side of the line of fire
constexpr float kRayLength = 100;   // m
constexpr float kPelletSpread = 0.8f;  // m around the aim point, in x and y
}  // namespace

void gunPressControl::registerMethods(MethodTable& t) { t.add("waitReset", [this] { waitReset(); }); }

// A person's gun works from the start, its crosshair steered at the press
// speed (otherwise it would stand still until the first shot).
void gunPressControl::start() {
  if (bulletCountReset < 1) {
    log::warning("sniper", "bulletCountReset " + std::to_string(bulletCountReset) + " is below one; using 1");
    bulletCountReset = 1;
  }
  bulletCount = bulletCountReset;
  if (isBot) return;
  isStarted = true;
  isPressed = true;
  if (pd::targetMoveControl* cross = targetMoveControl.get()) cross->pressOn();
}

void gunPressControl::update() {
  if (!isStarted) return;
  aimRays();
  if (isBot)
    botFrame();
  else
    personFrame();
}

// Four rays parallel to the line from the muzzle through the crosshair,
// half a metre off it each way; green while one ends on a box. A ray that
// hits nothing keeps what it last saw.
void gunPressControl::aimRays() {
  const Transform* from = bulletSpawnTransform.get();
  const Transform* at = targetMoveTransform.get();
  if (!from || !at) return;
  const Vec3 offsets[4] = {vec3::right * kRayOffset, vec3::left * kRayOffset, vec3::up * kRayOffset,
                           vec3::down * kRayOffset};
  bool* flags[4] = {&inRay1, &inRay2, &inRay3, &inRay4};
  PhysicsWorld& world = engine().module<PhysicsWorld>();
  for (int i = 0; i < 4; ++i) {
    const Vec3 start = from->position() + offsets[i];
    const auto hit = world.raycast(start, at->position() + offsets[i] - start, kRayLength, aimLayers, false);
    if (hit) *flags[i] = hit->collider && hit->collider->compareTag("Box");
  }
  if (pd::targetMoveControl* cross = targetMoveControl.get()) {
    if (inRay1 || inRay2 || inRay3 || inRay4)
      cross->targetOnColor();
    else
      cross->targetOffColor();
  }
}

void gunPressControl::readStick() {
  const Joystick* js = joystick.get();
  const float v = js ? js->vertical() : 0, h = js ? js->horizontal() : 0;
  xAxis = xAxisFor1p = v;
  yAxis = yAxisFor1p = h;
}

bool gunPressControl::anyHeld(KeyCode a, KeyCode b, KeyCode c, KeyCode d) const {
  return Input::getKey(a) || Input::getKey(b) || (withBot && (Input::getKey(c) || Input::getKey(d)));
}

// Both modes steer alike: a held steering key or an assigned stick keeps
// the crosshair steered. Against the computer player 1 also answers the
// second key set.
void gunPressControl::personFrame() {
  pressTargetVector = Vec3(yAxis, xAxis, 0);
  readStick();
  const bool stick = joystick.get() != nullptr;
  inXAxis = stick || anyHeld(leftKeycode, rightKeycode, leftKeycodeWithBot, rightKeycodeWithBot);
  inYAxis = stick || anyHeld(upKeycode, downKeycode, upKeycodeWithBot, downKeycodeWithBot);
  if (withBot) pressTargetVector = Vec3(yAxis + yAxisFor1p, xAxis + xAxisFor1p, 0);
  pd::targetMoveControl* cross = targetMoveControl.get();
  if (inXAxis || inYAxis) {
    if (!isPressed) {
      cancelInvoke();
      if (cross) cross->pressOn();
      isPressed = true;
    }
  } else if (isPressed) {
    if (cross) cross->pressOffWithoutMove();
    isPressed = false;
  }
  const bool pressed = Input::getKeyDown(pressKeycode) || (withBot && Input::getKeyDown(pressKeycodeWithBot));
  if (pressed && isGunReloaded) {
    if (cross) cross->stopForFire();
    gunFire();
  }
}

// The computer's gun heads for its target and fires once the crosshair is
// on it; it also fires when its target is taken away while it aims.
void gunPressControl::botFrame() {
  const GameControl* gc = gmControl.get();
  if (gc && gc->StopGameNewGames) return;
  pd::targetMoveControl* cross = targetMoveControl.get();
  if (const Transform* target = botTarget.get(); target && cross) {
    const Vec3 d = target->position() - cross->transform().position();
    botPressTargetVector = Vec3(d.x, d.y, 0);
    pressTargetVector = botPressTargetVector;
    if (sqrMagnitude(botPressTargetVector) < kOnTarget * kOnTarget && inBotTarget) botFire();
  }
  if (botTarget && !isPressed) {
    cancelInvoke();
    if (cross) cross->pressOn();
    inBotTarget = true;
    isPressed = true;
  }
  if (!botTarget && inBotTarget && isPressed) {
    if (cross) cross->stopForFire();
    gunFire();
    if (pd::SniperBotController* bot = sniperBotController.get()) bot->researchAfterFire();
    inBotTarget = false;
    isPressed = false;
  }
}

void gunPressControl::botFire() {
  if (botTarget && inBotTarget && isGunReloaded) botTarget = nullptr;
}

void gunPressControl::fireTimeButton() {
  if (!isStarted || !isGunReloaded) return;
  if (pd::targetMoveControl* cross = targetMoveControl.get()) cross->stopForFire();
  gunFire();
}

void gunPressControl::gunFire() {
  pd::sniperControl* game = sniperControl.get();
  Animation* reload = gunReloadAnim.get();
  switch (whatGunType) {
    case 1:
      isGunReloaded = false;
      if (game) whatPlayer == 1 ? game->gun11Fire() : game->gun12Fire();
      howManyBull = engine().random().rangeInt(2, 4);
      shoot(partPos1, howManyBull, kPelletSpread, &sniperBulletControl::fireBullet1);
      if (reload) reload->play();
      break;
    case 2:
      isGunReloaded = false;
      if (game) whatPlayer == 1 ? game->gun11Fire() : game->gun12Fire();
      shoot(partPos2, 1, 0, &sniperBulletControl::fireBullet2);
      if (reload) reload->play();
      break;
    case 3:
      --bulletCount;
      if (bulletCount <= 0) isGunReloaded = false;
      if (game) whatPlayer == 1 ? game->gun31Fire(bulletCount) : game->gun32Fire(bulletCount);
      shoot(partPos3, 1, 0, &sniperBulletControl::fireBullet3);
      if (bulletCount < 1 && reload) reload->play("gunReloadAnim2");
      break;
    default:
      log::debug("sniper", "gun type " + std::to_string(whatGunType) + " fires nothing");
      break;
  }
  if (Animation* shot = playerSniperAnim.get()) shot->play();
  invoke("waitReset", 0.1f);
}

// Bullets leave the muzzle of the round's model towards the aim point,
// pellets spread around it; an empty list skips the shot.
void gunPressControl::shoot(const Ref<Transform>& muzzleAt, int pellets, float spread,
                            void (sniperBulletControl::*fire)()) {
  Transform* muzzle = bulletSpawnTransform.get();
  if (muzzle && muzzleAt) muzzle->setPosition(muzzleAt->position());
  const Vec3 from = muzzle ? muzzle->position() : transform().position();
  if (ParticleSystem* flash = muzzlePart.get()) {
    flash->transform().setPosition(from);
    flash->play();
  }
  const Vec3 aimAt = targetMain ? targetMain->position() : from + transform().forward();
  for (int i = 0; i < pellets; ++i) {
    Ref<sniperBulletControl> taken;
    sniperBulletControl* bullet = sniperBullets.take(taken);
    if (!bullet) return;
    Vec3 aim = aimAt;
    if (spread > 0) {
      randX = engine().random().rangeFloat(-spread, spread);
      randY = engine().random().rangeFloat(-spread, spread);
      aim += Vec3(randX, randY, 0);
    }
    bullet->transform().setPositionAndRotation(from, lookRotationOr(aim - from, bullet->transform().rotation()));
    bullet->gameObject().setActive(true);
    (bullet->*fire)();
    recycleShared(bullet);
  }
}

// A gun whose list has run dry takes back its own bullet still in flight
// (the one woken last), never another gun's and never the one being fired.
void gunPressControl::recycleShared(const sniperBulletControl* fired) {
  if (sniperBullets.size() > 0) return;
  sniperBulletControl* shared = sniperBulletControl::intance.get();
  if (!shared || shared == fired || shared->gunPressControl.get() != this || !shared->inBulletFire) return;
  shared->stopRb();
}

void gunPressControl::waitReset() {
  pd::targetMoveControl* cross = targetMoveControl.get();
  if (!cross) return;
  if (isPressed)
    cross->pressOffWithMove();
  else
    cross->pressOffWithoutMove();
}

void gunPressControl::gunReloadControl() {
  isGunReloaded = true;
  pd::sniperControl* game = sniperControl.get();
  if (whatGunType == 3) {
    bulletCount = bulletCountReset;
    if (game) whatPlayer == 1 ? game->gun31Reload() : game->gun32Reload();
  } else if (game) {
    whatPlayer == 1 ? game->gun11Reload() : game->gun12Reload();
  }
}

void gunPressControl::addBulletToList(sniperBulletControl* bullet) { sniperBullets.giveBack(bullet); }

void gunPressControl::resetBotWall() {
  if (pd::targetMoveControl* cross = targetMoveControl.get()) {
    cross->canWallMove = false;
    cross->inWallmove = false;
  }
}

void gunPressControl::setWinner() {
  isStarted = false;
  if (Animation* a = playerSniperAnim.get()) a->play("playerWinnerAnim2");
}

void gunPressControl::setLoser() { isStarted = false; }

}  // namespace pd
