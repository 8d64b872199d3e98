// The slicer game: walk onto the nearest fruit inside the field (the knife
// cuts what the legs walk into), shy away from a live bomb close by, and
// play like a person: a fruit is noticed a moment after it comes in, the
// thumb sweeps round rather than jumping, and it sways a little.
#include <cmath>
#include <map>
#include <random>

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/slicer/fruit_control.h"
#include "minigames_first/slicer/gun_control.h"
#include "platform/core/transform.h"
#include "tools/autoplay/plan.h"

namespace pd {

namespace {

struct SlicerStyle {
  float bombRadius = 2.5f;        // a bomb closer than this is run from, metres
  float wobble = 0.3f;            // random sway of the thumb, 0..1
  float retargetSeconds = 0.5f;   // how often the sway changes
  float reachedRadius = 0.15f;    // closer than this the stick rests
  float turnRate = 7;             // how fast the thumb swings round, radians per second
  float reaction = 0.35f;         // a fruit is noticed this long after it came in, seconds
};

Vec2 flat(const Vec3& v) { return Vec2(v.x, v.z); }

Vec2 unit(const Vec2& v) {
  const float m = std::sqrt(v.x * v.x + v.y * v.y);
  return m > 1e-4f ? v / m : Vec2(0, 0);
}

// `from` turned towards `to` by at most `maxAngle` radians; both are unit
// directions or zero.
Vec2 swing(const Vec2& from, const Vec2& to, float maxAngle) {
  if (from == Vec2(0, 0) || to == Vec2(0, 0)) return to;
  const float a = std::atan2(from.y, from.x), b = std::atan2(to.y, to.x);
  float turn = std::remainder(b - a, 2 * 3.14159265f);
  turn = std::fmax(-maxAngle, std::fmin(maxAngle, turn));
  return Vec2(std::cos(a + turn), std::sin(a + turn));
}

// What the guns have put in the field, as the launcher lists it.
const fruitControl* fruitOf(const Ref<GameObject>& g) {
  const fruitControl* f = g ? g->getComponent<fruitControl>() : nullptr;
  return f && f->inside && !f->isSliced ? f : nullptr;
}

// The fruits inside the field, by id, with how long each has been there.
class FruitWatch {
 public:
  void update(const GunControl& gun, float dt) {
    std::map<uint64_t, float> now;
    for (const Ref<GameObject>& g : gun.fruitsInTable) {
      const fruitControl* f = fruitOf(g);
      if (!f) continue;
      auto it = seen_.find(f->instanceId());
      now[f->instanceId()] = it == seen_.end() ? 0 : it->second + dt;
    }
    seen_ = std::move(now);
  }
  // The nearest fruit seen for at least `reaction` seconds, or none.
  const fruitControl* nearest(const GunControl& gun, const Vec3& from, float reaction) const {
    const fruitControl* best = nullptr;
    float bestDistance = 0;
    for (const Ref<GameObject>& g : gun.fruitsInTable) {
      const fruitControl* f = fruitOf(g);
      auto it = f ? seen_.find(f->instanceId()) : seen_.end();
      if (it == seen_.end() || it->second < reaction) continue;
      const float d = sqrMagnitude(f->transform().position() - from);
      if (!best || d < bestDistance) best = f, bestDistance = d;
    }
    return best;
  }

 private:
  std::map<uint64_t, float> seen_;
};

class SlicerPlan final : public Plan {
 public:
  explicit SlicerPlan(uint64_t seed) : rng_(static_cast<uint32_t>(seed)) {}

  void play(PlanFrame& f) override {
    const GunControl* gun = f.match ? f.match->gunControl.get() : nullptr;
    if (!gun || !f.self || !f.self->rootTransform) {
      stick_ = Vec2(0, 0);
      f.controls.stick(stick_);
      return;
    }
    untilRetarget_ -= f.dt;
    if (untilRetarget_ <= 0) {
      std::uniform_real_distribution<float> u(-style_.wobble, style_.wobble);
      sway_ = Vec2(u(rng_), u(rng_));
      untilRetarget_ = style_.retargetSeconds;
    }
    const Vec3 self = f.self->rootTransform->position();
    fruits_.update(*gun, f.dt);
    Vec2 aim(0, 0);
    if (const fruitControl* fruit = fruits_.nearest(*gun, self, style_.reaction)) {
      const Vec2 to = flat(fruit->transform().position() - self);
      if (std::sqrt(to.x * to.x + to.y * to.y) > style_.reachedRadius) aim = unit(to);
    }
    // One bomb flies at a time: the one launched last, while it is out.
    if (const GameObject* bomb = gun->whatBomb.get(); bomb && bomb->activeSelf()) {
      const Vec2 away = flat(self - bomb->transform().position());
      const float d = std::sqrt(away.x * away.x + away.y * away.y);
      if (d < style_.bombRadius) aim += unit(away) * (2 * (style_.bombRadius - d) / style_.bombRadius);
    }
    // A thumb sweeps round to a new heading; it does not jump there.
    const Vec2 want = aim == Vec2(0, 0) ? aim : unit(aim + sway_);
    stick_ = swing(stick_, want, style_.turnRate * f.dt);
    f.controls.stick(stick_);
  }

 private:
  SlicerStyle style_;
  FruitWatch fruits_;
  std::mt19937 rng_;
  Vec2 sway_{0, 0};
  Vec2 stick_{0, 0};
  float untilRetarget_ = 0;
};

}  // namespace

std::unique_ptr<Plan> makeSlicerPlan(const PlanSetup& setup) { return std::make_unique<SlicerPlan>(setup.seed); }

}  // namespace pd
