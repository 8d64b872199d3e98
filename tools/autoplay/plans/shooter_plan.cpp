// The roof shooter: tap the fire button about once a second, wherever the
// swinging gun points at that moment, and near an edge hop back toward the
// middle while the capsule leans that way. Both through the side's
// on-screen buttons.
#include <cmath>
#include <random>
#include <string>

#include "core/avatar/player_settings.h"
#include "core/shooter/torq_controller.h"
#include "platform/core/transform.h"
#include "tools/autoplay/plan.h"
#include "tools/autoplay/ui_path.h"

namespace pd {

namespace {

struct ShooterStyle {
  float holdMin = 0.05f, holdMax = 0.2f;  // seconds a tap keeps the button down
  float restMin = 1.0f, restMax = 1.6f;   // seconds between taps
  float edgeX = 4.2f;                     // beyond this the player wants back to the middle
  float leanToHop = 2;                    // degrees of lean toward the middle that make a hop worth it
  float hopRest = 0.4f;                   // seconds between hops
};

class ShooterPlan final : public Plan {
 public:
  ShooterPlan(int side, uint64_t seed) : rng_(static_cast<uint32_t>(seed)) {
    gunPath_ = "GameShooterButtonP" + std::to_string(side);
    jumpPath_ = gunPath_ + "/JumpButton";
  }

  void play(PlanFrame& f) override {
    if (!f.self || !f.self->rootTransform) return;
    fire(f);
    hop(f, *f.self);
  }

  void idle(PlanFrame& f) override {
    holding_ = false;
    f.controls.releaseAll();
  }

 private:
  float draw(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

  void fire(PlanFrame& f) {
    GameObject* gun = findOnScreen(f.engine, gunPath_);
    if (!gun) return;
    wait_ -= f.dt;
    if (wait_ > 0) return;
    if (!holding_) {
      f.controls.press(*gun);
      wait_ = draw(style_.holdMin, style_.holdMax);
    } else {
      f.controls.release(*gun);
      wait_ = draw(style_.restMin, style_.restMax);
    }
    holding_ = !holding_;
  }

  // Near an edge, a hop while leaning toward the middle carries the capsule
  // back in; a positive tilt leans toward +x.
  void hop(PlanFrame& f, PlayerSettings& self) {
    hopRest_ -= f.dt;
    const float x = self.rootTransform->position().x;
    torqController* balance = self.torqController.get();
    if (hopRest_ > 0 || std::fabs(x) < style_.edgeX || !balance || !balance->canJump) return;
    const float towardMiddle = x > 0 ? -balance->currrentRot : balance->currrentRot;
    if (towardMiddle < style_.leanToHop) return;
    if (GameObject* jump = findOnScreen(f.engine, jumpPath_)) {
      f.controls.tap(*jump);
      hopRest_ = style_.hopRest;
    }
  }

  ShooterStyle style_;
  std::mt19937 rng_;
  std::string gunPath_, jumpPath_;
  bool holding_ = false;
  float wait_ = 0.5f, hopRest_ = 0;
};

}  // namespace

std::unique_ptr<Plan> makeShooterPlan(const PlanSetup& setup) {
  return std::make_unique<ShooterPlan>(setup.side, setup.seed);
}

}  // namespace pd
