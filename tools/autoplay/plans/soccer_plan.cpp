// Car soccer: drive round to a point behind the puck on its line to the
// other side's goal, then through the puck towards that goal. The car goes
// where the stick points, so the stick is the way to go; it eases off near
// the point so as not to overshoot, and a person's thumb is a little late
// and a little off.
#include <algorithm>
#include <cmath>

#include "core/avatar/player_settings.h"
#include "minigames_first/cars/car_controller.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "tools/autoplay/plan.h"
#include "tools/autoplay/plans/car_driving.h"
#include "tools/autoplay/plans/kept_search.h"

namespace pd {

namespace {

using namespace car_driving;

struct SoccerStyle {
  float behind = 2.2f;       // metres behind the puck the run starts from
  float lineUp = 0.7f;       // metres off the puck's line that still count as lined up
  float roundOffset = 2.6f;  // metres to the side when going round the puck
  float slowRadius = 3;      // metres; nearer the point than this the stick eases off
  float margin = 0.8f;       // metres a car's centre keeps off the walls
  float wobble = 0.2f;       // random sway of the thumb, 0..1
  float retargetSeconds = 0.4f;
  float stuckSeconds = 2.5f;  // the puck and car this long without moving: back off
  float backOffSeconds = 0.8f;
};

float dot2(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }

// The pitch as the walls bound it: a rectangle with its corners cut at 45
// degrees, read from the scene's walls.
struct PitchShape {
  float halfWidth = 11, halfDepth = 7, corner = 3;
  KeptSearch far_, end_, cut_;

  void read(Engine& e) {
    constexpr float halfWall = 0.25f;
    if (GameObject* far = far_.byName(e, "WallFar")) halfDepth = far->transform().position().z - halfWall;
    if (GameObject* end = end_.byName(e, "WallRightFar")) halfWidth = end->transform().position().x - halfWall;
    if (GameObject* cut = cut_.byName(e, "CornerRightFar"))
      corner = 2 * (halfWidth - cut->transform().position().x) - halfWall * std::sqrt(2.0f);
  }
  // How far `p` lies inside the walls (negative: beyond one).
  float room(const Vec2& p) const {
    const float ax = halfWidth - std::fabs(p.x), az = halfDepth - std::fabs(p.y);
    return std::min({ax, az, (ax + az - corner) / std::sqrt(2.0f)});
  }
  // `p` moved inside by at least `m`.
  Vec2 clampIn(Vec2 p, float m) const {
    p.x = std::clamp(p.x, -(halfWidth - m), halfWidth - m);
    p.y = std::clamp(p.y, -(halfDepth - m), halfDepth - m);
    const float short_ = m - room(p);
    if (short_ > 0) {
      const Vec2 in(p.x > 0 ? -1.0f : 1.0f, p.y > 0 ? -1.0f : 1.0f);
      p += in * (short_ / std::sqrt(2.0f));
    }
    return p;
  }
};

class SoccerPlan final : public Plan {
 public:
  SoccerPlan(int side, uint64_t seed) : side_(side), thumb_(seed, style_.wobble, style_.retargetSeconds) {}

  void play(PlanFrame& f) override {
    carController* car = f.self ? f.self->carController.get() : nullptr;
    GameObject* puck = puck_.byTag(f.engine, "Puck");
    GameObject* goal = goal_.byTag(f.engine, side_ == 1 ? "RightWall" : "LeftWall");
    if (!car || !puck || !goal) {
      f.controls.stick(Vec2(0, 0));
      return;
    }
    pitch_.read(f.engine);
    const Vec2 me = flat(car->transform().position());
    const Vec2 ball = flat(puck->transform().position());
    watchForJam(me, ball, f.dt);
    if (backOff_ > 0) {
      // Jammed against a wall or the other car: pull away towards the middle.
      backOff_ -= f.dt;
      f.controls.stick(unit(Vec2(0, 0) - me));
      return;
    }
    const Vec2 push = pushDirection(ball, flat(goal->transform().position()));
    const Vec2 rel = me - ball;
    const float along = dot2(rel, push);  // negative: behind the puck
    const float off = std::fabs(cross2(push, rel));

    Vec2 aim;
    float speed = 1;
    if (along < -0.6f * style_.behind && off < style_.lineUp) {
      // Lined up: through the puck.
      aim = ball + push * 2.0f;
    } else {
      aim = pitch_.clampIn(ball - push * style_.behind, style_.margin);
      if (along > -0.5f) {
        // On the wrong side: round the puck on the side the car is on.
        const Vec2 across(-push.y, push.x);
        const float sideOf = cross2(push, rel) >= 0 ? 1.0f : -1.0f;
        aim = pitch_.clampIn(ball + across * (sideOf * style_.roundOffset) - push * 0.8f, style_.margin);
      }
      speed = std::clamp(magnitude(aim - me) / style_.slowRadius, 0.3f, 1.0f);
    }
    f.controls.stick(unit(unit(aim - me) + thumb_.next(f.dt)) * speed);
  }

 private:
  // The way to push the puck: as near the goal's way as leaves room behind
  // the puck for the car (along a wall, or out of a corner, otherwise).
  Vec2 pushDirection(const Vec2& ball, const Vec2& goal) const {
    const Vec2 toGoal = unit(goal - ball);
    Vec2 best = toGoal;
    float bestScore = -2;
    constexpr int kWays = 48;
    for (int i = 0; i < kWays; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / kWays;
      const Vec2 d(std::cos(a), std::sin(a));
      const float score = dot2(d, toGoal);
      if (score > bestScore && pitch_.room(ball - d * style_.behind) >= style_.margin) {
        best = d;
        bestScore = score;
      }
    }
    return best;
  }

  void watchForJam(const Vec2& me, const Vec2& ball, float dt) {
    if (magnitude(ball - jamBall_) > 0.4f || magnitude(me - jamCar_) > 0.6f) {
      jamBall_ = ball;
      jamCar_ = me;
      jammedFor_ = 0;
      return;
    }
    jammedFor_ += dt;
    if (jammedFor_ > style_.stuckSeconds) {
      jammedFor_ = 0;
      backOff_ = style_.backOffSeconds;
    }
  }

  SoccerStyle style_;
  int side_;
  PitchShape pitch_;
  KeptSearch puck_, goal_;
  car_driving::ThumbSway thumb_;
  Vec2 jamBall_{0, 0}, jamCar_{0, 0};
  float jammedFor_ = 0, backOff_ = 0;
};

}  // namespace

std::unique_ptr<Plan> makeSoccerPlan(const PlanSetup& setup) {
  return std::make_unique<SoccerPlan>(setup.side, setup.seed);
}

}  // namespace pd
