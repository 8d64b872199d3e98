// Car soccer: drive round to a point behind the puck on its line to the
// other side's goal, then through the puck towards that goal. The car goes
// where the stick points, so the stick is the way to go; it eases off near
// the point so as not to overshoot, and a person's thumb is a little late
// and a little off.
#include <algorithm>
#include <cmath>
#include <random>

#include "core/avatar/player_settings.h"
#include "minigames_first/cars/car_controller.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "tools/autoplay/plan.h"

namespace pd {

namespace {

struct SoccerStyle {
  float behind = 2.2f;       // metres behind the puck the run starts from
  float lineUp = 0.7f;       // metres off the puck's line that still count as lined up
  float roundOffset = 2.6f;  // metres to the side when going round the puck
  float slowRadius = 3;      // metres; nearer the point than this the stick eases off
  float margin = 1.4f;       // metres the way points keep off the walls
  float wobble = 0.2f;       // random sway of the thumb, 0..1
  float retargetSeconds = 0.4f;
};

Vec2 flat(const Vec3& v) { return Vec2(v.x, v.z); }

Vec2 unit(const Vec2& v) {
  const float m = std::sqrt(v.x * v.x + v.y * v.y);
  return m > 1e-4f ? v / m : Vec2(0, 0);
}

float cross2(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

class SoccerPlan final : public Plan {
 public:
  SoccerPlan(int side, uint64_t seed) : side_(side), rng_(static_cast<uint32_t>(seed)) {}

  void play(PlanFrame& f) override {
    carController* car = f.self ? f.self->carController.get() : nullptr;
    GameObject* puck = f.engine.findWithTag("Puck");
    GameObject* goal = f.engine.findWithTag(side_ == 1 ? "RightWall" : "LeftWall");
    if (!car || !puck || !goal) {
      f.controls.stick(Vec2(0, 0));
      return;
    }
    readBounds(f.engine);
    const Vec2 me = flat(car->transform().position());
    const Vec2 ball = flat(puck->transform().position());
    const Vec2 toGoal = unit(flat(goal->transform().position()) - ball);
    const Vec2 rel = me - ball;
    const float along = rel.x * toGoal.x + rel.y * toGoal.y;  // negative: behind the puck
    const float off = std::fabs(cross2(toGoal, rel));

    Vec2 aim;
    float push = 1;
    if (along < -0.6f * style_.behind && off < style_.lineUp) {
      // Lined up: through the puck.
      aim = ball + toGoal * 2.0f;
    } else {
      const Vec2 start = clampIn(ball - toGoal * style_.behind);
      aim = start;
      if (along > -0.5f) {
        // On the wrong side: round the puck on the side the car is on.
        const Vec2 across(-toGoal.y, toGoal.x);
        const float sideOf = cross2(toGoal, rel) >= 0 ? 1.0f : -1.0f;
        aim = clampIn(ball + across * (sideOf * style_.roundOffset) - toGoal * 0.8f);
      }
      const float dist = std::sqrt((aim - me).x * (aim - me).x + (aim - me).y * (aim - me).y);
      push = std::clamp(dist / style_.slowRadius, 0.3f, 1.0f);
    }
    sway(f.dt);
    f.controls.stick(unit(unit(aim - me) + sway_) * push);
  }

 private:
  void readBounds(Engine& e) {
    if (GameObject* far = e.findByName("WallFar")) halfDepth_ = far->transform().position().z;
    if (GameObject* g = e.findWithTag("RightWall")) halfWidth_ = std::fabs(g->transform().position().x) - 1.5f;
  }
  Vec2 clampIn(Vec2 p) const {
    const float x = halfWidth_ - style_.margin, z = halfDepth_ - style_.margin;
    return Vec2(std::clamp(p.x, -x, x), std::clamp(p.y, -z, z));
  }
  void sway(float dt) {
    untilSway_ -= dt;
    if (untilSway_ > 0) return;
    untilSway_ = style_.retargetSeconds;
    std::uniform_real_distribution<float> u(-style_.wobble, style_.wobble);
    sway_ = Vec2(u(rng_), u(rng_));
  }

  SoccerStyle style_;
  int side_;
  std::mt19937 rng_;
  float halfWidth_ = 10, halfDepth_ = 7;
  Vec2 sway_{0, 0};
  float untilSway_ = 0;
};

}  // namespace

std::unique_ptr<Plan> makeSoccerPlan(const PlanSetup& setup) {
  return std::make_unique<SoccerPlan>(setup.side, setup.seed);
}

}  // namespace pd
