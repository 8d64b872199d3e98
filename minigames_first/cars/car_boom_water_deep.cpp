/*
 * Turns a fall into the water into a splash, a sinking car and a round result. The trigger tells
 * cars apart by collider tag and name, then starts independent routines: one freezes and shrinks
 * the car, the other reports the fallen side after a delay. The police car gets only the first and
 * leaves the other cars running. The result routines share isGoal, so once one has reported, a
 * later one ends without a result.
 */
#include "minigames_first/cars/car_boom_water_deep.h"

#include "core/camera/camera_follow.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_first/cars/car_controller.h"
#include "minigames_first/cars/soccer_bot_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/store/settings_store.h"
#include "platform/tween/transform_tweens.h"

namespace pd {

namespace {
constexpr float kSunkScale = 0.25f;
constexpr float kResultDelay = 0.5f;  // seconds from the splash to the result
}  // namespace

void CarBoomWaterDeep::onTriggerEnter(Collider& other) {
  if (other.compareTag("PoliceCar")) {
    splash(SplashParticalpolice);
    startRoutine(sinkRoutine(SplashParticalpolice, Botpolice));
    return;
  }
  if (!other.compareTag("Car")) return;
  // Without a gameControl the match counts as two-player. The computer's car and player 2's share
  // the collider name ColliderP2, so this flag alone picks the car, splash and camera code for it.
  const bool onePlayer = gameControl && gameControl->inBot;
  const std::string& name = other.gameObject().name;
  if (name == "ColliderP1") {
    focus(1);
    splash(SplashPartical);
    startRoutine(sinkRoutine(SplashPartical, Player));
    startRoutine(resultRoutine(1));
  } else if (name == "ColliderP2") {
    focus(onePlayer ? 3 : 2);
    const Ref<GameObject>& effect = onePlayer ? SplashParticalbot : SplashParticalp2;
    splash(effect);
    startRoutine(sinkRoutine(effect, onePlayer ? Bot : Playerp2));
    startRoutine(resultRoutine(2));
  } else {
    return;
  }
  stopAllCars();
}

void CarBoomWaterDeep::focus(int code) {
  if (cameraFollow* cam = gameControl ? gameControl->camControl.get() : nullptr)
    startRoutine(cam->GameControlCamera(code));
}

void CarBoomWaterDeep::splash(const Ref<GameObject>& effect) {
  if (prefs().getInt(keys::whatMusic) == 1)
    if (AudioSource* s = SplashSoundSource.get()) s->play();
  if (GameObject* g = effect.get()) g->setActive(true);
}

void CarBoomWaterDeep::stopAllCars() {
  for (const Ref<GameObject>* car : {&Player, &Playerp2, &Botpolice, &Bot})
    if (GameObject* g = car->get())
      if (auto* c = g->getComponent<carController>()) c->isStarted = false;
  // The computer's car has a second running flag on its own controller; clearing the one on
  // carController would leave this one set.
  if (GameObject* g = Bot.get())
    if (auto* b = g->getComponent<soccerBotController>()) b->isStarted = false;
}

// Both Refs are taken by value so that they live as long as the routine, and each is looked up
// again after a wait because the object may be gone by then.
Routine CarBoomWaterDeep::sinkRoutine(Ref<GameObject> effect, Ref<GameObject> car) {
  if (GameObject* g = car.get())
    if (auto* rb = g->getComponent<Rigidbody>()) {
      rb->setKinematic(true);
      rb->setMass(1);
    }
  co_await waitSeconds(0.05f);
  if (GameObject* g = car.get()) tween::scale(g->transform(), kSunkScale, 0.25f);
  co_await waitSeconds(2);
  if (GameObject* g = effect.get()) engine().destroy(g);
}

Routine CarBoomWaterDeep::resultRoutine(int side) {
  co_await waitSeconds(kResultDelay);
  // If both cars fall within the half second, two routines are waiting: the first to wake sets
  // isGoal and the second ends here.
  if (isGoal) co_return;
  if (ParticleSystem* p = goalParticle.get()) {
    p->main.startColor = side == 1 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1);
    p->play();
  }
  if (GameControl* gc = gameControl.get()) {
    if (side == 1)
      gc->point1Drop();
    else
      gc->point2Drop();
  }
  isGoal = true;
}

}  // namespace pd
