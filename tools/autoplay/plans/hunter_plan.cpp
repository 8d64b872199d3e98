// The hunter game: the crossbow fires by itself while the player walks and
// the body turns to face the opponent, so a player walks at the other side
// with side steps that carry them out of the line of the other's arrows,
// keeps off the walls and runs from a bomb pinata that comes close.
#include <cmath>
#include <random>

#include "core/avatar/player_settings.h"
#include "minigames_first/hunter/pinata_control.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "tools/autoplay/plan.h"
#include "tools/autoplay/plans/kept_search.h"

namespace pd {

namespace {

struct HunterStyle {
  float range = 6;            // metres: closer than this it stops closing in
  float edgeX = 6.5f, edgeZ = 4;  // beyond these it heads back to the middle
  float sideStep = 1.0f;      // weight of the side step against the approach
  float minStepSeconds = 0.5f, maxStepSeconds = 1.4f;  // how long one side step lasts
  float pauseChance = 0.28f;  // share of steps the thumb rests (the crossbow fires on)
  float minPush = 0.5f;       // the least push of the stick while stepping
  float bombFear = 4;         // metres: a chasing bomb this near is run from
};

Vec2 flatTo(const Vec3& from, const Vec3& to) { return Vec2(to.x - from.x, to.z - from.z); }

Vec2 unit(Vec2 v) {
  float m = std::sqrt(v.x * v.x + v.y * v.y);
  return m > 1e-4f ? v / m : Vec2(0, 0);
}

class HunterPlan final : public Plan {
 public:
  explicit HunterPlan(uint64_t seed) : rng_(static_cast<uint32_t>(seed)) {}

  void play(PlanFrame& f) override {
    if (!f.self || !f.self->rootTransform || !f.opponent || !f.opponent->rootTransform) {
      f.controls.stick(Vec2(0, 0));
      return;
    }
    const Vec3 me = f.self->rootTransform->position();
    const Vec3 them = f.opponent->rootTransform->position();
    untilTurn_ -= f.dt;
    if (untilTurn_ <= 0) {
      side_ = -side_;
      std::uniform_real_distribution<float> d(style_.minStepSeconds, style_.maxStepSeconds), u(0, 1);
      untilTurn_ = d(rng_);
      resting_ = u(rng_) < style_.pauseChance;
      push_ = style_.minPush + (1 - style_.minPush) * u(rng_);
    }
    Vec2 to = flatTo(me, them);
    const float dist = std::sqrt(to.x * to.x + to.y * to.y);
    Vec2 ahead = unit(to);
    Vec2 across(-ahead.y, ahead.x);
    // Close in while far, back off when too near; always step sideways.
    float approach = dist > style_.range ? 1.0f : dist < style_.range - 1.5f ? -0.6f : 0.0f;
    Vec2 d = ahead * approach + across * (side_ * style_.sideStep);
    if (std::fabs(me.x) > style_.edgeX) d.x -= std::copysign(2.0f, me.x);
    if (std::fabs(me.z) > style_.edgeZ) d.y -= std::copysign(2.0f, me.z);
    const Vec2 flee = fleeBombs(f.engine, me);
    const bool edge = std::fabs(me.x) > style_.edgeX || std::fabs(me.z) > style_.edgeZ;
    if (resting_ && !edge && flee == Vec2(0, 0)) {
      f.controls.stick(Vec2(0, 0));
      return;
    }
    f.controls.stick(unit(d + flee) * push_);
  }

 private:
  // Away from every chasing bomb pinata within reach, harder the nearer.
  Vec2 fleeBombs(Engine& e, const Vec3& me) {
    Vec2 away(0, 0);
    for (GameObject* g : bombs_.allWithTag(e, "BombPinata")) {
      const pinataControl* p = g->getComponent<pinataControl>();
      if (!p || !p->isStarted) continue;
      Vec2 from = flatTo(p->transform().position(), me);
      float m = std::sqrt(from.x * from.x + from.y * from.y);
      if (m > style_.bombFear || m < 1e-3f) continue;
      away += from / m * (3 * (style_.bombFear - m) / style_.bombFear);
    }
    return away;
  }

  HunterStyle style_;
  KeptSearch bombs_;
  std::mt19937 rng_;
  float side_ = 1;
  float untilTurn_ = 0;
  bool resting_ = false;
  float push_ = 1;
};

}  // namespace

std::unique_ptr<Plan> makeHunterPlan(const PlanSetup& setup) { return std::make_unique<HunterPlan>(setup.seed); }

}  // namespace pd
