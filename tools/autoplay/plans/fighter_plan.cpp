// The fighter: hold the side's button while the capsule clings, and let go
// once the swinging aim points within 15 degrees of the other capsule, or
// after a second and a half.
#include <cmath>
#include <random>

#include "core/avatar/player_settings.h"
#include "minigames_second/fighter/figth_capsule_control.h"
#include "platform/core/transform.h"
#include "tools/autoplay/plan.h"
#include "tools/autoplay/ui_path.h"

namespace pd {

namespace {

struct FighterStyle {
  float aimWithin = 15;     // degrees between the leap and the line to the other capsule
  float longestHold = 1.5f;  // s
  float minPause = 0.1f, maxPause = 0.5f;  // s on the wall before the thumb comes down
};

// The way the capsule would leap now, as its aim shows.
Vec3 leapDirection(const figthCapsuleControl& c) {
  const Transform* aim = c.forceDirection.get();
  if (!aim) return vec3::zero;
  return c.whatWall == 1 ? aim->forward() : -aim->forward();
}

class FighterPlan final : public Plan {
 public:
  FighterPlan(int side, uint64_t seed) : button_(side == 1 ? "GameFighterButtonP1" : "GameFighterButtonP2"),
                                         rng_(static_cast<uint32_t>(seed)) {}

  void play(PlanFrame& f) override {
    GameObject* button = findOnScreen(f.engine, button_);
    const figthCapsuleControl* self = f.self ? f.self->gameObject().getComponent<figthCapsuleControl>() : nullptr;
    if (!button || !self) return;
    if (!holding_) {
      if (!self->isSticked) {
        pause_ = -1;
        return;
      }
      if (pause_ < 0) pause_ = std::uniform_real_distribution<float>(style_.minPause, style_.maxPause)(rng_);
      pause_ -= f.dt;
      if (pause_ > 0) return;
      f.controls.press(*button);
      holding_ = true;
      held_ = 0;
      return;
    }
    held_ += f.dt;
    if (!self->isSticked || held_ >= style_.longestHold || onTarget(*self, f)) {
      f.controls.release(*button);
      holding_ = false;
      pause_ = -1;
    }
  }

  void idle(PlanFrame& f) override {
    holding_ = false;
    pause_ = -1;
    Plan::idle(f);
  }

 private:
  bool onTarget(const figthCapsuleControl& self, const PlanFrame& f) const {
    if (!f.opponent || !f.opponent->rootTransform) return false;
    const Vec3 to = f.opponent->rootTransform->position() - self.transform().position();
    const Vec3 leap = leapDirection(self);
    if (magnitude(to) < 1e-3f || magnitude(leap) < 1e-3f) return false;
    return angle(leap, to) <= style_.aimWithin;
  }

  const char* button_;
  FighterStyle style_;
  std::mt19937 rng_;
  bool holding_ = false;
  float held_ = 0;
  float pause_ = -1;
};

}  // namespace

std::unique_ptr<Plan> makeFighterPlan(const PlanSetup& setup) {
  return std::make_unique<FighterPlan>(setup.side, setup.seed);
}

}  // namespace pd
