// The runner: stand on a tile; when a group warns and the tile under the
// runner is in it, walk (stick) to the nearest tile outside it after a
// moment's reaction; hold the jump button while an obstacle within 2 m is
// coming closer or pushing the runner along.
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/avatar/flat.h"
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_second/runner/obs_bump_control.h"
#include "minigames_second/runner/runner_control.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "tools/autoplay/plan.h"
#include "tools/autoplay/ui_path.h"

namespace pd {

namespace {

struct RunnerStyle {
  float jumpWithin = 2;        // m from an obstacle
  float touching = 0.3f;       // m: an obstacle this close is carrying the runner
  float arrived = 0.35f;       // m from a tile's centre
  float driftBack = 0.9f;      // m off its tile's centre before it steps back
  float reactMin = 0.15f, reactMax = 0.45f;  // s before it moves off a warned tile
};

struct Tile {
  Vec3 at;
  bool warned;
};

// Every tile's place and whether its group is warning or down.
std::vector<Tile> tilesOf(const runnerControl& floor) {
  std::vector<Tile> out;
  std::vector<bool> warned(floor.groundAnimators.size(), false);
  for (size_t i = 0; i < floor.groundAnimators.size(); ++i)
    if (const Animator* a = floor.groundAnimators[i].get()) warned[i] = a->getBool("groundDown");
  for (size_t i = 0; i < floor.groundColliders.size(); ++i)
    if (const GameObject* g = floor.groundColliders[i].get()) {
      const Transform* place = g->transform().parent();
      out.push_back({place ? place->position() : g->transform().position(), i < warned.size() && warned[i]});
    }
  return out;
}

int nearest(const std::vector<Tile>& tiles, const Vec3& from, bool safeOnly) {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (safeOnly && tiles[i].warned) continue;
    const float d = sqrMagnitude(flat(tiles[i].at - from));
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

// Flat distance from `p` to a box collider, however it is turned.
float flatDistance(const BoxCollider& box, const Vec3& p) {
  const Transform& t = box.transform();
  Vec3 local = t.inverseTransformPoint(p) - box.center();
  const Vec3 half = box.size() * 0.5f;
  for (int i = 0; i < 3; ++i) local[i] = std::fmax(-half[i], std::fmin(half[i], local[i]));
  return magnitude(flat(t.transformPoint(local + box.center()) - p));
}

// The parts of the round's obstacle set.
float nearestObstacle(const runnerControl& floor, const Vec3& from) {
  float best = std::numeric_limits<float>::infinity();
  for (const Ref<GameObject>& set : floor.obsGroup) {
    if (!set || !set->activeInHierarchy()) continue;
    for (const BoxCollider* box : set->getComponentsInChildren<BoxCollider>())
      if (box->gameObject().getComponent<obsBumpControl>()) best = std::fmin(best, flatDistance(*box, from));
  }
  return best;
}

class RunnerPlan final : public Plan {
 public:
  RunnerPlan(int side, uint64_t seed) : side_(side), rng_(static_cast<uint32_t>(seed)) {}

  void play(PlanFrame& f) override {
    const runnerControl* floor = f.match ? f.match->runnerControl.get() : nullptr;
    Transform* root = f.self ? f.self->rootTransform.get() : nullptr;
    if (!floor || !root) {
      f.controls.releaseAll();
      return;
    }
    const Vec3 at = root->position();
    const std::vector<Tile> tiles = tilesOf(*floor);
    steer(f, tiles, at);
    jump(f, *floor, at);
  }

  void idle(PlanFrame& f) override {
    target_ = -1;
    reactIn_ = -1;
    Plan::idle(f);
  }

 private:
  void steer(PlanFrame& f, const std::vector<Tile>& tiles, const Vec3& at) {
    const int under = nearest(tiles, at, false);
    if (under < 0) return f.controls.stick(Vec2(0, 0));
    const Tile& here = tiles[static_cast<size_t>(under)];
    // The tile it was heading for started warning too: choose again.
    if (target_ >= 0 && (static_cast<size_t>(target_) >= tiles.size() || tiles[static_cast<size_t>(target_)].warned))
      target_ = nearest(tiles, at, true);
    if (target_ < 0 && !here.warned) reactIn_ = -1;
    if (target_ < 0 && here.warned) {
      // A moment to notice, then off to the nearest tile that stays.
      if (reactIn_ < 0) reactIn_ = std::uniform_real_distribution<float>(style_.reactMin, style_.reactMax)(rng_);
      reactIn_ -= f.dt;
      if (reactIn_ > 0) return f.controls.stick(Vec2(0, 0));
      target_ = nearest(tiles, at, true);
    }
    int goal = target_;
    // Knocked off the middle of its tile: back to it.
    if (goal < 0 && magnitude(flat(here.at - at)) > style_.driftBack) goal = under;
    if (goal < 0) return f.controls.stick(Vec2(0, 0));
    const Vec3 to = flat(tiles[static_cast<size_t>(goal)].at - at);
    if (magnitude(to) < style_.arrived) {
      target_ = -1;
      reactIn_ = -1;
      return f.controls.stick(Vec2(0, 0));
    }
    const Vec3 d = normalized(to);
    f.controls.stick(Vec2(d.x, d.z));
  }

  void jump(PlanFrame& f, const runnerControl& floor, const Vec3& at) {
    GameObject* button = findOnScreen(f.engine, "GameRunnerButtonP" + std::to_string(side_));
    if (!button) return;
    const float d = nearestObstacle(floor, at);
    const bool closing = d < lastObstacle_;
    lastObstacle_ = d;
    // Coming closer, or already pushing the runner along.
    if (d < style_.jumpWithin && (closing || d < style_.touching))
      f.controls.press(*button);
    else
      f.controls.release(*button);
  }

  int side_;
  RunnerStyle style_;
  std::mt19937 rng_;
  int target_ = -1;     // the tile it is walking to, by index
  float reactIn_ = -1;  // s until it moves off a warned tile
  float lastObstacle_ = std::numeric_limits<float>::infinity();  // m, last frame
};

}  // namespace

std::unique_ptr<Plan> makeRunnerPlan(const PlanSetup& setup) {
  return std::make_unique<RunnerPlan>(setup.side, setup.seed);
}

}  // namespace pd
