// The restaurant: by stick alone, fetch what the nearest waiting customer
// wants (a drink at its automat, a burger on the stick), walk into that
// customer's area and wait for the throw; with nobody left wanting the held
// item, walk to the trash.
#include <cmath>
#include <limits>

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_second/restaurant/automat_control.h"
#include "minigames_second/restaurant/bant_control.h"
#include "minigames_second/restaurant/burger_bot_controller.h"
#include "minigames_second/restaurant/burger_control.h"
#include "minigames_second/restaurant/customer_control.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "tools/autoplay/plan.h"

namespace pd {

namespace {

constexpr float kArrive = 0.6f;          // metres: close enough to stand still
constexpr float kTrashPatience = 0.8f;   // seconds at the bin without its emptying the hands
constexpr float kBackOffSeconds = 0.8f;  // then this long walking out of it

Vec2 toward(const Vec3& from, const Vec3& to) {
  Vec2 d(to.x - from.x, to.z - from.z);
  const float m = std::sqrt(d.x * d.x + d.y * d.y);
  return m < kArrive ? Vec2(0, 0) : d / m;
}

class RestaurantPlan final : public Plan {
 public:
  void play(PlanFrame& f) override {
    PlayerSettings* me = f.self;
    burgerControl* floor = f.match ? f.match->burgerControl.get() : nullptr;
    automatControl* hands = me ? dynamic_cast<automatControl*>(me->automatControl.get()) : nullptr;
    BurgerBotController* places = f.match ? f.match->burgerBotController.get() : nullptr;
    if (!me || !me->rootTransform || !floor || !hands || !places) {
      f.controls.stick(Vec2(0, 0));
      return;
    }
    const Vec3 at = me->rootTransform->position();
    if (hands->filling()) {
      f.controls.stick(Vec2(0, 0));
      return;
    }
    if (backOff_ > 0) {
      backOff_ -= f.dt;
      f.controls.stick(backOffWay_);
      return;
    }
    const Transform* goal = nullptr;
    if (hands->holding()) {
      goal = areaPlace(*floor, *places, hands->currentOrder, at);
      if (!goal && !places->trashPoses.empty() && places->trashPoses.front()) {
        goal = places->trashPoses.front().get();
        // The bin empties hands that come in holding: standing in it with an
        // item (it was entered empty-handed, or left too soon) needs a fresh
        // way in.
        const Vec2 way = toward(at, goal->position());
        idleAtTrash_ = way == Vec2(0, 0) ? idleAtTrash_ + f.dt : 0;
        if (idleAtTrash_ > kTrashPatience) {
          idleAtTrash_ = 0;
          backOff_ = kBackOffSeconds;
          const Transform* out = places->fantaAutomatPos.get();
          backOffWay_ = out ? toward(at, out->position()) : Vec2(1, 0);
        }
      }
    } else {
      goal = stationFor(*floor, *places, at);
    }
    f.controls.stick(goal ? toward(at, goal->position()) : Vec2(0, 0));
  }

 private:
  float idleAtTrash_ = 0, backOff_ = 0;
  Vec2 backOffWay_{1, 0};

  static const customerControl* nearest(const burgerControl& floor, int kind, const Vec3& at) {
    const auto* waiting = floor.customersOf(kind);
    const customerControl* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    if (!waiting) return nullptr;
    for (const Ref<customerControl>& c : *waiting) {
      if (!c || !c->bantControl || c->targetArea < 1 || c->targetArea > 4) continue;
      const Vec3 d = c->bantControl->transform().position() - at;
      const float dd = d.x * d.x + d.z * d.z;
      if (dd < bestDistance) {
        bestDistance = dd;
        best = c.get();
      }
    }
    return best;
  }

  // The middle place of the area the nearest customer of `kind` is in.
  static const Transform* areaPlace(const burgerControl& floor, const BurgerBotController& places, int kind,
                                    const Vec3& at) {
    const customerControl* c = nearest(floor, kind, at);
    if (!c) return nullptr;
    const auto& poses = places.areaPoses[static_cast<size_t>(c->targetArea - 1)];
    return poses.size() > 1 ? poses[1].get() : poses.empty() ? nullptr : poses.front().get();
  }

  // The station of the kind the nearest waiting customer wants.
  static const Transform* stationFor(const burgerControl& floor, const BurgerBotController& places, const Vec3& at) {
    const customerControl* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int kind = 1; kind <= 3; ++kind) {
      const customerControl* c = nearest(floor, kind, at);
      if (!c) continue;
      const Vec3 d = c->bantControl->transform().position() - at;
      if (d.x * d.x + d.z * d.z < bestDistance) {
        bestDistance = d.x * d.x + d.z * d.z;
        best = c;
      }
    }
    if (!best) return nullptr;
    const Ref<Transform>& place = best->whatOrder == 1   ? places.fantaAutomatPos
                                  : best->whatOrder == 2 ? places.cokeAutomatPos
                                                         : places.burgerAutomatPos;
    return place.get();
  }
};

}  // namespace

std::unique_ptr<Plan> makeRestaurantPlan(const PlanSetup&) { return std::make_unique<RestaurantPlan>(); }

}  // namespace pd
