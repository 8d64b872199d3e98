// The catcher: walk to the nearest chicken still free; with one in the
// hands, walk to a point a few metres in front of the own door, then
// straight into the door, facing it. A delivery that does not come (the
// body came in at a slant) is tried again from the point in front. Like a
// person it notices a new nearest chicken only a moment later, and its thumb
// sways a little.
#include <cmath>
#include <optional>

#include "core/avatar/flat.h"
#include "core/avatar/player_settings.h"
#include "minigames_first/catcher/chicken_move.h"
#include "minigames_first/catcher/door_control.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "tools/autoplay/plan.h"
#include "tools/autoplay/plans/delayed_chase.h"
#include "tools/autoplay/plans/thumb_sway.h"

namespace pd {

namespace {

struct CatcherStyle {
  float approach = 2.5f;        // m in front of the door zone's middle
  float lined = 0.5f;           // m from the approach point counts as there
  float pushSeconds = 2;        // s of walking into the door before it backs out
  float wobble = 0.25f;         // random sway of the thumb, 0..1
  float swaySeconds = 0.4f;     // how often the sway changes
  float reaction = 0.35f;       // s before it turns to a new nearest chicken
};

const chickenMove* nearestFree(Engine& e, const Vec3& from) {
  const chickenMove* best = nullptr;
  float bestDistance = 0;
  for (const chickenMove* c : e.findObjectsOfType<chickenMove>()) {
    if (c->inHand || !c->gameObject().activeInHierarchy()) continue;
    const float d = sqrMagnitude(flat(c->transform().position() - from));
    if (!best || d < bestDistance) best = c, bestDistance = d;
  }
  return best;
}

const doorControl* ownDoor(Engine& e, int side) {
  for (const doorControl* d : e.findObjectsOfType<doorControl>())
    if (d->whatDoor == side && d->gameObject().activeInHierarchy()) return d;
  return nullptr;
}

class CatcherPlan final : public Plan {
 public:
  CatcherPlan(int side, uint64_t seed) : side_(side), sway_(seed, style_.wobble, style_.swaySeconds) {}

  void play(PlanFrame& f) override {
    Transform* root = f.self ? f.self->rootTransform.get() : nullptr;
    if (!root) {
      f.controls.stick(Vec2(0, 0));
      return;
    }
    sway_.step(f.dt);
    const Vec3 me = root->position();
    Vec2 aim(0, 0);
    if (f.self->inHand)
      aim = deliver(f, me);
    else
      aim = chase(f, me);
    pushing_ = f.self->inHand ? pushing_ : 0;
    f.controls.stick(aim == Vec2(0, 0) ? aim : normalized(aim + sway_.now()));
  }

 private:
  Vec2 chase(PlanFrame& f, const Vec3& me) {
    entering_ = false;
    const chickenMove* c = nearestFree(f.engine, me);
    if (!c) return Vec2(0, 0);
    // A new nearest chicken is followed only after a moment.
    return chase_.aim(c->transform().position(), me, f.dt);
  }

  Vec2 deliver(PlanFrame& f, const Vec3& me) {
    // The doors stand where they stood last round: found once, kept as a point.
    if (!doorAt_) {
      const doorControl* door = ownDoor(f.engine, side_);
      if (!door) return Vec2(0, 0);
      doorAt_ = door->transform().position();
    }
    const Vec3 zone = *doorAt_;
    const float inward = zone.x < 0 ? 1.0f : -1.0f;  // from the door towards the field
    const Vec3 before(zone.x + inward * style_.approach, 0, zone.z);
    if (!entering_) {
      if (sqrMagnitude(flat(before - me)) < style_.lined * style_.lined) entering_ = true;
      return chase_.hold(flatUnit(before - me));
    }
    pushing_ += f.dt;
    if (pushing_ > style_.pushSeconds) {
      entering_ = false;
      pushing_ = 0;
    }
    return chase_.hold(Vec2(-inward, 0));
  }

  CatcherStyle style_;
  int side_;
  ThumbSway sway_;
  DelayedChase chase_{style_.reaction};
  std::optional<Vec3> doorAt_;
  float pushing_ = 0;
  bool entering_ = false;
};

}  // namespace

std::unique_ptr<Plan> makeCatcherPlan(const PlanSetup& setup) {
  return std::make_unique<CatcherPlan>(setup.side, setup.seed);
}

}  // namespace pd
