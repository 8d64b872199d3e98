// The hammer game: steer toward the opponent so the spinning hammer sweeps
// through them, keep clear of the walls (a head past the "WallOff" line
// loses the round) and drift a little, as thumbs do.
#include <cmath>
#include <random>

#include "core/avatar/player_settings.h"
#include "platform/core/transform.h"
#include "tools/autoplay/plan.h"

namespace pd {

namespace {

struct HammerStyle {
  float edgeX = 5.5f, edgeZ = 3.0f;  // beyond these the player turns back to the middle
  float wobble = 0.35f;              // random sway of the thumb, 0..1
  float retargetSeconds = 0.4f;      // how often the sway changes
  float backOff = 1.6f;              // closer than this it steps away again
};

// The stick direction to push now (x right, y forward).
Vec2 steer(const Vec3& self, const Vec3& target, const HammerStyle& style, const Vec2& sway) {
  Vec2 aim(target.x - self.x, target.z - self.z);
  float len = std::sqrt(aim.x * aim.x + aim.y * aim.y);
  aim = len > 1e-4f ? aim / len : Vec2(0, 0);
  // Inside the other's swing there is nothing to hit with: step back out.
  if (len < style.backOff) aim = -aim;
  // Near the edge the way back to the middle wins over the chase.
  Vec2 back(0, 0);
  if (std::fabs(self.x) > style.edgeX) back.x = -std::copysign(1.0f, self.x) * 2;
  if (std::fabs(self.z) > style.edgeZ) back.y = -std::copysign(1.0f, self.z) * 2;
  Vec2 d = aim + back + sway;
  float m = std::sqrt(d.x * d.x + d.y * d.y);
  return m > 1e-4f ? d / m : Vec2(0, 0);
}

class HammerPlan final : public Plan {
 public:
  explicit HammerPlan(uint64_t seed) : rng_(static_cast<uint32_t>(seed)) {}

  void play(PlanFrame& f) override {
    if (!f.self || !f.self->rootTransform || !f.opponent || !f.opponent->rootTransform) {
      f.controls.stick(Vec2(0, 0));
      return;
    }
    untilRetarget_ -= f.dt;
    if (untilRetarget_ <= 0) {
      std::uniform_real_distribution<float> u(-style_.wobble, style_.wobble);
      sway_ = Vec2(u(rng_), u(rng_));
      untilRetarget_ = style_.retargetSeconds;
    }
    f.controls.stick(steer(f.self->rootTransform->position(), f.opponent->rootTransform->position(), style_, sway_));
  }

 private:
  HammerStyle style_;
  std::mt19937 rng_;
  Vec2 sway_{0, 0};
  float untilRetarget_ = 0;
};

}  // namespace

std::unique_ptr<Plan> makeHammerPlan(const PlanSetup& setup) { return std::make_unique<HammerPlan>(setup.seed); }

}  // namespace pd
