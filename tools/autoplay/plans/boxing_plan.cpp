// Boxing: lean in towards the other boxer, punch when close, hop now and
// then, and back off for a moment after landing a super blow. The side
// plays through the hold buttons of its control group on screen, whichever
// layout the match chose.
#include <cmath>
#include <random>
#include <string>

#include "boxing/player_controller.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "tools/autoplay/plan.h"
#include "tools/autoplay/ui_path.h"

namespace pd {

namespace {

struct BoxingStyle {
  float reach = 1.2f;               // m between the boxers' legs: close enough to punch
  float punchSeconds = 0.12f;       // how long a thumb stays on punch
  float punchGapMin = 0.12f, punchGapMax = 0.4f;  // s between punches
  float hopGapMin = 0.6f, hopGapMax = 1.5f;          // s between hops
  float backOffSeconds = 0.6f;      // after landing a super blow
};

// The groups a side's buttons may sit in: normal, mirrored, against the computer.
constexpr const char* kGroups1[] = {"ControlUIP1", "ControlUIP1Reverse", "ControlUIP1vsBot"};
constexpr const char* kGroups2[] = {"ControlUIAlt", "ControlUIAltReverse"};

class BoxingPlan final : public Plan {
 public:
  BoxingPlan(int side, uint64_t seed) : side_(side), rng_(static_cast<uint32_t>(seed)) {}

  void play(PlanFrame& f) override {
    playerControllerBoxing* self = f.selfBoxer;
    playerControllerBoxing* other = f.opponentBoxer;
    if (!self || !other || !self->mainRigid || !other->mainRigid) {
      f.controls.releaseAll();
      return;
    }
    const std::string group = shownGroup(f);
    if (group.empty()) return;
    auto button = [&](const char* name) { return findOnScreen(f.engine, group + "/" + name); };

    const float dx = other->mainRigid->position().x - self->mainRigid->position().x;
    const float gap = std::fabs(dx);
    // Forward leans the way the boxer faces; the other may be behind it.
    const bool forwardCloses = (self->transform().forward().x > 0) == (dx > 0);
    noteSuperSpent(*self, f.dt);

    const char* toward = forwardCloses ? "ForwardButton" : "BackButton";
    const char* away = forwardCloses ? "BackButton" : "ForwardButton";
    const char* lean = backOff_ > 0 ? away : gap > style_.reach ? toward : nullptr;
    for (const char* name : {"ForwardButton", "BackButton"}) {
      GameObject* b = button(name);
      if (!b) continue;
      if (lean && std::string(name) == lean)
        f.controls.press(*b);
      else
        f.controls.release(*b);
    }

    punchStep(f, button("PunchButton"), gap);
    hopStep(f, button("JumpButton"), gap);
  }

 private:
  std::string shownGroup(PlanFrame& f) const {
    auto pick = [&](const auto& groups) -> std::string {
      for (const char* g : groups)
        if (findOnScreen(f.engine, g)) return g;
      return "";
    };
    return side_ == 1 ? pick(kGroups1) : pick(kGroups2);
  }

  // A super that was armed and is now spent landed (or was pressed away):
  // step back before the next exchange.
  void noteSuperSpent(const playerControllerBoxing& self, float dt) {
    const bool armed = self.superpunchKeycodeButton || self.teksefer2;
    if (superArmed_ && !armed) backOff_ = style_.backOffSeconds;
    superArmed_ = armed;
    backOff_ -= dt;
  }

  void punchStep(PlanFrame& f, GameObject* punch, float gap) {
    if (!punch) return;
    untilPunch_ -= f.dt;
    if (f.controls.holding(*punch)) {
      punchHeld_ += f.dt;
      if (punchHeld_ >= style_.punchSeconds) f.controls.release(*punch);
      return;
    }
    if (untilPunch_ > 0 || gap > style_.reach + 0.15f || backOff_ > 0) return;
    f.controls.press(*punch);
    punchHeld_ = 0;
    untilPunch_ = between(style_.punchGapMin, style_.punchGapMax);
  }

  // Hops carry a boxer in faster while it is still out of reach.
  void hopStep(PlanFrame& f, GameObject* jump, float gap) {
    if (!jump) return;
    untilHop_ -= f.dt;
    if (untilHop_ > 0) return;
    untilHop_ = between(style_.hopGapMin, style_.hopGapMax);
    if (gap > style_.reach + 0.3f) f.controls.tap(*jump);
  }

  float between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

  int side_;
  BoxingStyle style_;
  std::mt19937 rng_;
  float untilPunch_ = 0, punchHeld_ = 0, untilHop_ = 1, backOff_ = 0;
  bool superArmed_ = false;
};

}  // namespace

std::unique_ptr<Plan> makeBoxingPlan(const PlanSetup& setup) {
  return std::make_unique<BoxingPlan>(setup.side, setup.seed);
}

}  // namespace pd
