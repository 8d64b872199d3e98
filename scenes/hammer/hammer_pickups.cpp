#include "scenes/hammer/hammer_pickups.h"

#include "core/hammer/bonus_control.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "platform/ui/effects.h"
#include "platform/ui/rect_transform.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

constexpr float kSpin = 120;        // degrees per second
constexpr float kReach = 1.6f;      // metres up from the pickup's foot
constexpr float kWidth = 0.7f;      // metres
constexpr float kViewHeight = 1.1f;  // metres: where it shows, at the hammers' height
constexpr float kCoinFlightSeconds = 0.8f;

struct Kind {
  const char* name;
  bool bonusControl::*flag;
  Color colour;
};
constexpr Kind kBigger{"BonusBigger", &bonusControl::biggerBonus, {0.95f, 0.85f, 0.2f}};
constexpr Kind kSmaller{"BonusSmaller", &bonusControl::smallerBonus, {0.5f, 0.9f, 0.5f}};
constexpr Kind kFire{"BonusFire", &bonusControl::fireBonus, {0.9f, 0.75f, 0.3f}};
constexpr Kind kTwoHammer{"BonusTwoHammer", &bonusControl::twohammerBonus, {0.75f, 0.75f, 0.8f}};
constexpr Kind kCoin{"BonusCoin", &bonusControl::coin, {1, 0.85f, 0.1f}};

struct Effects {
  GameObject* burst;
  GameObject* coinFlight;
};

// Templates live under a hidden holder: a clone made at the scene root is
// live at once, so the burst plays where it is spawned.
Effects buildEffects(Engine& e, Transform& field) {
  GameObject* holder = e.createObject("PickupEffects", &field);
  holder->setActive(false);
  GameObject* burst = e.createObject("PickupBurst", &holder->transform());
  particles(e, burst->transform(), "burst", false)->main.playOnAwake = true;
  // The coins that fly from the taken coin to the wallet, on the interface.
  GameObject* flight = e.createObject("CoinFlight", &holder->transform());
  flight->setActive(false);
  flight->addComponent<RectTransform>()->setSizeDelta({60, 60});
  flight->addComponent<UIParticle>()->duration = kCoinFlightSeconds;
  return {burst, flight};
}

GameObject* pickup(Engine& e, Transform& field, const Kind& kind, const Effects& fx) {
  GameObject* g = e.createObject(kind.name, &field);
  g->tag = "Bonus";
  g->setActive(false);
  g->transform().setLocalEulerAngles(Vec3(-90, 0, 0));
  auto* shape = g->addComponent<BoxCollider>();
  shape->setSize(Vec3(kWidth, kWidth, kReach));
  shape->setCenter(Vec3(0, 0, kReach / 2));
  GameObject* view = e.createObject("View", &g->transform());
  view->transform().setLocalPosition(Vec3(0, 0, kViewHeight));
  addView(*view, PrimitiveKind::Box, Vec3(kWidth * 0.8f), kind.colour);
  auto* b = g->addComponent<bonusControl>();
  b->*kind.flag = true;
  b->rotatForce = kSpin;
  b->ParticalEfect = fx.burst;
  if (kind.flag == &bonusControl::coin) b->CoinPartical = fx.coinFlight;
  return g;
}

}  // namespace

HammerPickups buildHammerPickups(Engine& e, Transform& field) {
  const Effects fx = buildEffects(e, field);
  HammerPickups p;
  for (const Kind* k : {&kBigger, &kFire, &kCoin}) p.shown.push_back(pickup(e, field, *k, fx));
  for (const Kind* k : {&kSmaller, &kTwoHammer}) p.fromCrates.push_back(pickup(e, field, *k, fx));
  return p;
}

}  // namespace pd
