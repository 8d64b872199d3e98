// The tank bomber: tap the side's fire button whenever the tank is loaded
// and the bomb lies within 20 degrees of the muzzle line, so the chicken
// lands in front of the bomb and walks it toward the other tank.
#include <string>

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/bomber/roof_bomb.h"
#include "minigames_first/bomber/tank_control.h"
#include "platform/core/transform.h"
#include "tools/autoplay/plan.h"
#include "tools/autoplay/ui_path.h"

namespace pd {

namespace {

constexpr float kAimDegrees = 20;
constexpr float kRest = 0.15f;  // seconds between taps, so one press lands before the next

class BomberPlan final : public Plan {
 public:
  explicit BomberPlan(int side) : buttonPath_("GameBomberButtonP" + std::to_string(side)) {}

  void play(PlanFrame& f) override {
    rest_ -= f.dt;
    if (rest_ > 0 || !f.self || !f.match) return;
    tankControl* tank = f.self->tankControl.get();
    roofBomb* bomb = f.match->roofBomb.get();
    if (!tank || !bomb || !tank->inFull || !tank->isStarted || tank->isFinished) return;
    const Transform* muzzle = tank->bombDirect.get();
    if (!muzzle || !onTheLine(*muzzle, bomb->transform().position())) return;
    if (GameObject* fire = findOnScreen(f.engine, buttonPath_)) {
      f.controls.tap(*fire);
      rest_ = kRest;
    }
  }

 private:
  static bool onTheLine(const Transform& muzzle, const Vec3& target) {
    Vec3 to = target - muzzle.position();
    to.y = 0;
    Vec3 ahead = muzzle.forward();
    ahead.y = 0;
    return sqrMagnitude(to) > 0 && angle(to, ahead) < kAimDegrees;
  }

  std::string buttonPath_;
  float rest_ = 0;
};

}  // namespace

std::unique_ptr<Plan> makeBomberPlan(const PlanSetup& setup) { return std::make_unique<BomberPlan>(setup.side); }

}  // namespace pd
