/*
 * Gives decor its random size, heading, visible prop or colour, with draws taken from the engine's
 * shared generator. Most choices pass through a pair of helpers: one draws an index, the other
 * checks it and switches that entry on. Choices are made once at start, except that the crane can
 * step to its next container and the tint is drawn on request.
 */
#include "core/helpers/decor_random.h"

#include <algorithm>

#include "core/keys/store_keys.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"

namespace pd {

namespace {

Random& draws() { return Engine::current().random(); }

// Sets the world yaw and keeps the tilt.
void setWorldYaw(Transform& t, float yaw) {
  Vec3 e = t.eulerAngles();
  t.setEulerAngles(Vec3(e.x, yaw, e.z));
}

int count(const std::vector<Ref<GameObject>>& list) { return static_cast<int>(list.size()); }

}  // namespace

void showEntry(const std::vector<Ref<GameObject>>& list, int index, bool on) {
  // Also catches the -1 that pickIndex returns for an empty list, so callers can pass its result
  // on unchecked.
  if (index < 0 || index >= count(list) || !list[index]) {
    log::debug("decor", "no entry " + std::to_string(index) + " to show");
    return;
  }
  list[index]->setActive(on);
}

int pickIndex(int n) { return n > 0 ? draws().rangeInt(0, n) : -1; }

void sizer::start() {
  Transform* c = child.get();
  if (!c) return;
  firstVector = c->localScale();
  randomSize = draws().rangeFloat(1.1f, 1.8f);
  // Multiplies the authored scale: a draw of 1.5 turns (1, 2, 1) into (1.5, 3, 1.5).
  c->setLocalScale(firstVector * randomSize);
  randomHeight = draws().rangeFloat(-8, 8);
  Vec3 p = c->position();
  add = p.y + randomHeight;
  c->setPosition(Vec3(p.x, add, p.z));
}

void randomFloat::start() {
  // The spin limit is in place before waitAnim adds its torque.
  if (rb) rb->setMaxAngularVelocity(1);
  randomRot = draws().rangeFloat(0, 360);
  Vec3 e = transform().localEulerAngles();
  newRot = Vec3(e.x, randomRot, e.z);
  transform().setLocalEulerAngles(newRot);
  showEntry(floats, draws().rangeInt(0, 2));
  if (skinControl) skinControl->callMethod("setCustomerSkin");
  animWaitTime = draws().rangeFloat(0, 1);
  invoke("waitAnim", animWaitTime);
}

void randomFloat::waitAnim() {
  if (floatAnim) floatAnim->play();
  whatDirect = draws().rangeInt(0, 2);
  // A torqAround of 10 gives 7 to 13. Below 3 the draw can be negative, which reverses the
  // direction picked above.
  whatTorq = draws().rangeFloat(torqAround - 3, torqAround + 3);
  if (rb) rb->addTorque(vec3::up * (whatDirect == 0 ? -whatTorq : whatTorq), ForceMode::VelocityChange);
}

void craneControl::start() {
  whatint = pickIndex(count(conts));
  showEntry(conts, whatint);
}

void craneControl::update() { transform().rotate(vec3::forward, rotFloat * Time::deltaTime()); }

void craneControl::setNewCont() {
  int n = count(conts);
  if (n == 0) return;
  // Hides the old entry before showing the new one, so a list with a single container ends up
  // visible. With three, index 2 wraps to 0.
  showEntry(conts, whatint, false);
  whatint = (whatint + 1) % n;
  showEntry(conts, whatint);
}

void CraneSet::start() {
  whatint = pickIndex(count(conts));
  showEntry(conts, whatint);
}

void dollyRandom::start() {
  setWorldYaw(transform(), static_cast<float>(draws().rangeInt(0, 360)));
  // The smaller of the two counts keeps the draw inside the list when animalCount exceeds it.
  showEntry(animals, pickIndex(std::min(animalCount, count(animals))));
}

void randomRot::start() {
  randomMult = draws().rangeInt(0, 4);
  // Gives 0, 90, 180 or 270 degrees.
  setWorldYaw(transform(), 90.0f * randomMult);
}

void roomSelect::start() {
  randomRoom = pickIndex(count(rooms));
  showEntry(rooms, randomRoom);
}

void randomRocketRandom::start() {
  randomMult = draws().rangeInt(0, 360);
  setWorldYaw(transform(), static_cast<float>(randomMult));
}

void ColorControl::setColor() {
  // Starts from a fresh copy, so repeated calls do not shrink the palette.
  useColors = wallColors;
  colorint = prefs().getInt(keys::whatColor, 0);
  // Drops the stored colour: index 1 of three leaves entries 0 and 2. An index outside the list
  // excludes nothing.
  if (colorint >= 0 && colorint < static_cast<int>(useColors.size())) useColors.erase(useColors.begin() + colorint);
  if (useColors.empty()) {
    log::debug("decor", "no wall colour left to choose");
    return;
  }
  whatColor = useColors[draws().rangeInt(0, static_cast<int>(useColors.size()))];
  if (mat) mat->color = whatColor;
}

}  // namespace pd
