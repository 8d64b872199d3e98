// The sniper: steer the crosshair (stick) to the nearest box on the bands,
// an opened pinata or gold box first and revealed bombs aside, a little
// ahead of where the band carries it; press fire when the crosshair shows
// green over it and the gun is loaded, after a moment's reaction.
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "core/match/game_control.h"
#include "minigames_second/sniper/band_box_control.h"
#include "minigames_second/sniper/band_spawn_control.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "minigames_second/sniper/sniper_control.h"
#include "minigames_second/sniper/target_move_control.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "tools/autoplay/plan.h"
#include "tools/autoplay/ui_path.h"

namespace pd {

namespace {

struct SniperStyle {
  float fireWithin = 0.3f;    // m between the crosshair and the box, across the view
  float lead = 0.15f;         // s the aim runs ahead of a riding box
  float openedBonus = 9;      // m² an opened box counts as nearer
  float reactMin = 0.3f, reactMax = 0.7f;  // s from seeing it green to pressing
  float lookMin = 0.4f, lookMax = 1.0f;      // s before it picks the next box
};

Vec3 flatXY(const Vec3& v) { return Vec3(v.x, v.y, 0); }

bool opened(const bandBoxControl& b) { return b.isBorn && b.whatBox != kBombBox; }

class SniperPlan final : public Plan {
 public:
  SniperPlan(int side, uint64_t seed) : side_(side), rng_(static_cast<uint32_t>(seed)) {}

  void play(PlanFrame& f) override {
    gunPressControl* gun = f.match ? (side_ == 1 ? f.match->gunPressControl1 : f.match->gunPressControl2).get()
                                   : nullptr;
    const sniperControl* game = f.match ? f.match->sniperControl.get() : nullptr;
    bandSpawnControl* band = game ? game->bandSpawnControl.get() : nullptr;
    const targetMoveControl* cross = gun ? gun->targetMoveControl.get() : nullptr;
    if (!gun || !band || !cross) return f.controls.releaseAll();
    const Vec3 at = cross->transform().position();
    if (lookIn_ > 0) {
      lookIn_ -= f.dt;
      return;
    }
    const bool had = !target_.empty();
    GameObject* box = choose(*band, at);
    if (had && (!box || box->name != lastTarget_)) {
      // Its box is gone: a moment to look for the next one.
      lastTarget_.clear();
      target_.clear();
      lookIn_ = std::uniform_real_distribution<float>(style_.lookMin, style_.lookMax)(rng_);
      return;
    }
    lastTarget_ = target_;
    if (!box) {
      reactIn_ = -1;
      return f.controls.stick(Vec2(0, 0));
    }
    Vec3 aim = box->transform().position();
    if (const Rigidbody* rb = box->getComponent<Rigidbody>()) aim += rb->velocity() * style_.lead;
    const Vec3 to = flatXY(aim - at);
    const Vec3 d = normalized(to);
    f.controls.stick(Vec2(d.x, d.y));
    fire(f, *gun, *cross, magnitude(to));
  }

  void idle(PlanFrame& f) override {
    target_.clear();
    lastTarget_.clear();
    lookIn_ = -1;
    reactIn_ = -1;
    Plan::idle(f);
  }

 private:
  // The box it was after while it is still on the bands, else the nearest.
  GameObject* choose(bandSpawnControl& band, const Vec3& at) {
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (int kind = 0; kind < kBoxKinds; ++kind)
      for (const Ref<GameObject>& r : band.liveOf(kind)) {
        GameObject* g = r.get();
        const bandBoxControl* b = g ? g->getComponent<bandBoxControl>() : nullptr;
        if (!b || !g->activeInHierarchy()) continue;
        if (g->name == target_) return g;
        const float score = sqrMagnitude(flatXY(g->transform().position() - at)) - (opened(*b) ? style_.openedBonus : 0);
        if (score < bestScore) {
          bestScore = score;
          best = g;
        }
      }
    target_ = best ? best->name : std::string();
    return best;
  }

  void fire(PlanFrame& f, const gunPressControl& gun, const targetMoveControl& cross, float off) {
    const SpriteRenderer* look = cross.targetSprite.get();
    const bool green = look && look->color == cross.targetGreenColor;
    if (!green || !gun.isGunReloaded) {
      reactIn_ = -1;
      return;
    }
    // Noticed once; then the press comes as the crosshair next swings over it.
    if (reactIn_ < 0) reactIn_ = std::uniform_real_distribution<float>(style_.reactMin, style_.reactMax)(rng_);
    reactIn_ = std::fmax(0.0f, reactIn_ - f.dt);
    if (reactIn_ > 0 || off > style_.fireWithin) return;
    reactIn_ = -1;
    if (GameObject* button = findOnScreen(f.engine, "GameSniperButtonP" + std::to_string(side_)))
      f.controls.tap(*button);
  }

  int side_;
  SniperStyle style_;
  std::mt19937 rng_;
  std::string target_, lastTarget_;  // the box it is after, by name, this frame and the last
  float lookIn_ = -1;   // s until it picks its next box
  float reactIn_ = -1;  // s until it presses fire
};

}  // namespace

std::unique_ptr<Plan> makeSniperPlan(const PlanSetup& setup) {
  return std::make_unique<SniperPlan>(setup.side, setup.seed);
}

}  // namespace pd
