// Car drop: get between the middle of the platform and the other car, then
// drive at it, so the bump throws it outwards; turn back before the edge.
// The car goes where the stick points; a person's thumb sways a little.
#include <algorithm>
#include <cmath>

#include "core/avatar/player_settings.h"
#include "minigames_first/cars/car_controller.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "tools/autoplay/plan.h"
#include "tools/autoplay/plans/car_driving.h"

namespace pd {

namespace {

using namespace car_driving;

struct DropStyle {
  float between = 2.8f;    // metres on the middle's side of the other car the charge starts from
  float lineUp = 0.9f;     // metres off the line that still count as lined up
  float roundOffset = 3;   // metres to the side when going round the other car
  float edge = 2.2f;       // metres from an edge where it turns back
  float lookAhead = 0.35f; // seconds of its own motion it looks ahead for the edge
  float wobble = 0.2f;
  float retargetSeconds = 0.4f;
};


class DropPlan final : public Plan {
 public:
  explicit DropPlan(uint64_t seed) : thumb_(seed, style_.wobble, style_.retargetSeconds) {}

  void play(PlanFrame& f) override {
    carController* car = f.self ? f.self->carController.get() : nullptr;
    carController* other = f.opponent ? f.opponent->carController.get() : nullptr;
    if (!car || !other) {
      f.controls.stick(Vec2(0, 0));
      return;
    }
    readDeck(f.engine);
    const Vec2 me = flat(car->transform().position());
    const Vec2 them = flat(other->transform().position());
    const Vec2 out = unit(them - centre_) == Vec2(0, 0) ? Vec2(1, 0) : unit(them - centre_);
    const Vec2 rel = me - them;
    const float along = rel.x * out.x + rel.y * out.y;  // negative: on the middle's side
    const float off = std::fabs(cross2(out, rel));

    Vec2 aim;
    if (along < -0.5f * style_.between && off < style_.lineUp) {
      aim = them + out * 2.0f;  // charge
    } else if (along > -0.5f) {
      // Round the other car, keeping to the middle's side of it.
      const Vec2 across(-out.y, out.x);
      const float sideOf = cross2(out, rel) >= 0 ? 1.0f : -1.0f;
      aim = them + across * (sideOf * style_.roundOffset) - out * 1.5f;
    } else {
      aim = them - out * style_.between;
    }
    Vec2 stick = unit(aim - me);
    // Turn back before the edge, judged a little ahead of where it is.
    Vec2 ahead = me;
    if (Rigidbody* rb = car->body()) ahead += flat(rb->velocity()) * style_.lookAhead;
    Vec2 back(0, 0);
    if (std::fabs(ahead.x) > halfWidth_ - style_.edge) back.x = -std::copysign(1.0f, ahead.x);
    if (std::fabs(ahead.y) > halfDepth_ - style_.edge) back.y = -std::copysign(1.0f, ahead.y);
    if (back != Vec2(0, 0)) stick = unit(back * 2.0f + stick * 0.3f);
    f.controls.stick(unit(stick + thumb_.next(f.dt)));
  }

 private:
  void readDeck(Engine& e) {
    GameObject* root = e.findByName("dropGame");
    Transform* deck = root ? root->transform().find("Ground") : nullptr;
    if (!deck) return;
    if (auto* box = deck->gameObject().getComponent<BoxCollider>()) {
      halfWidth_ = box->size().x / 2;
      halfDepth_ = box->size().z / 2;
    }
    centre_ = flat(deck->position());
  }

  DropStyle style_;
  float halfWidth_ = 9, halfDepth_ = 6;
  Vec2 centre_{0, 0};
  car_driving::ThumbSway thumb_;
};

}  // namespace

std::unique_ptr<Plan> makeDropPlan(const PlanSetup& setup) { return std::make_unique<DropPlan>(setup.seed); }

}  // namespace pd
