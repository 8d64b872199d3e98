// The finder: walk to the nearest own shape that is free and whose slot
// still has room; with it in the hands, walk into the slot of its kind.
// An armed bomb close by pushes the aim away from it. Like a person it
// notices a new nearest shape only a moment later, and its thumb sways a
// little.
#include <cmath>
#include <vector>

#include "core/avatar/flat.h"
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/finder/bomb_shape_control.h"
#include "minigames_first/finder/shape_detect.h"
#include "minigames_first/finder/shape_move.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "tools/autoplay/plan.h"
#include "tools/autoplay/plans/delayed_chase.h"
#include "tools/autoplay/plans/thumb_sway.h"

namespace pd {

namespace {

struct FinderStyle {
  float wobble = 0.25f;      // random sway of the thumb, 0..1
  float swaySeconds = 0.4f;  // how often the sway changes
  float reaction = 0.35f;    // s before it turns to a new nearest shape
  float bombFear = 3;        // m; an armed bomb nearer than this is avoided
};

// What the plan reads of the field, gathered once a frame.
struct FieldView {
  std::vector<const shapeDetect*> slots;
  std::vector<const shapeMove*> shapes;
  std::vector<const bombShapeControl*> armed;

  // Read from the field root's own children and its "Shapes" folder: a
  // search of the whole tree every frame would cost more than the game.
  FieldView(const GameObject& field, int side) {
    const Transform& root = field.transform();
    for (const Transform* t : root.children()) {
      const GameObject& g = t->gameObject();
      if (!g.activeInHierarchy()) continue;
      if (const auto* s = g.getComponent<shapeDetect>(); s && s->whatBase == side) slots.push_back(s);
      if (const auto* b = g.getComponent<bombShapeControl>(); b && b->isAwake) armed.push_back(b);
    }
    if (const Transform* folder = root.find("Shapes"))
      for (const Transform* t : folder->children()) {
        const auto* s = t->gameObject().getComponent<shapeMove>();
        if (s && s->whatBase == side && !s->inHand && t->gameObject().activeInHierarchy()) shapes.push_back(s);
      }
  }

  const shapeDetect* slotOf(int kind) const {
    for (const shapeDetect* s : slots)
      if (s->whatShape == kind) return s;
    return nullptr;
  }

  const shapeMove* nearestFree(const Vec3& from) const {
    const shapeMove* best = nullptr;
    float bestDistance = 0;
    for (const shapeMove* s : shapes) {
      const shapeDetect* slot = slotOf(s->whatShape);
      if (slot && slot->whatStage >= 2) continue;
      const float d = sqrMagnitude(flat(s->transform().position() - from));
      if (!best || d < bestDistance) best = s, bestDistance = d;
    }
    return best;
  }
};

class FinderPlan final : public Plan {
 public:
  FinderPlan(int side, uint64_t seed) : side_(side), sway_(seed, style_.wobble, style_.swaySeconds) {}

  void play(PlanFrame& f) override {
    Transform* root = f.self ? f.self->rootTransform.get() : nullptr;
    const GameObject* fieldRoot = f.match ? f.match->finderGame.get() : nullptr;
    if (!root || !fieldRoot || f.self->isDead) {
      f.controls.stick(Vec2(0, 0));
      return;
    }
    sway_.step(f.dt);
    const Vec3 me = root->position();
    const FieldView field(*fieldRoot, side_);
    Vec2 aim = f.self->inShape ? deliver(f, field, me) : chase(f, field, me);
    aim = dodge(field, me, aim);
    f.controls.stick(aim == Vec2(0, 0) ? aim : normalized(aim + sway_.now()));
  }

 private:
  Vec2 chase(PlanFrame& f, const FieldView& field, const Vec3& me) {
    const shapeMove* s = field.nearestFree(me);
    if (!s) return Vec2(0, 0);
    return chase_.aim(s->transform().position(), me, f.dt);
  }

  // Straight into the slot's zone; it lies against the side wall.
  Vec2 deliver(PlanFrame& f, const FieldView& field, const Vec3& me) {
    const shapeDetect* slot = field.slotOf(f.self->currentShape);
    if (!slot) return Vec2(0, 0);
    return chase_.hold(flatUnit(slot->transform().position() - me));
  }

  Vec2 dodge(const FieldView& field, const Vec3& me, Vec2 aim) const {
    for (const bombShapeControl* b : field.armed) {
      const Vec3 away = flat(me - b->transform().position());
      if (sqrMagnitude(away) > style_.bombFear * style_.bombFear) continue;
      aim = aim + 1.5f * flatUnit(away);
    }
    return aim;
  }

  FinderStyle style_;
  int side_;
  ThumbSway sway_;
  DelayedChase chase_{style_.reaction};
};

}  // namespace

std::unique_ptr<Plan> makeFinderPlan(const PlanSetup& setup) {
  return std::make_unique<FinderPlan>(setup.side, setup.seed);
}

}  // namespace pd
