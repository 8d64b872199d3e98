#include "scenes/runner/runner_tiles.h"

#include <memory>
#include <string>

#include "minigames_second/runner/runner_control.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/runner/runner_field.h"

namespace pd {

namespace {

constexpr Color kTileColour{0.85f, 0.7f, 0.45f};
constexpr Color kWarnColour{0.95f, 0.2f, 0.15f};
constexpr float kMarkHeight = 0.02f;  // m the warning mark floats over the top
// The warning plays at the floor's constructor waits: the five beeps, then
// the drop. Later cycles play it faster, as the waits shrink.
constexpr float kBeeps[] = {0.3f, 1.2f, 1.8f, 2.3f, 2.7f};
constexpr float kWarnLength = 2.88f;
constexpr float kSinkSeconds = 0.6f, kRiseSeconds = 0.8f;

// The groups are stripes: every other column from the second, every other
// column from the first, the middle row, the outer rows. Each tile of a
// group has a neighbour outside it, and the tiles that stay form whole
// stripes, so the way to safety never crosses a dropping tile.
bool inGroup(int group, int column, int row, const RunnerFieldLayout& l) {
  switch (group) {
    case 1: return column % 2 == 1;
    case 2: return column % 2 == 0;
    case 3: return row == l.rows / 2;
    default: return row != l.rows / 2;
  }
}

std::shared_ptr<AnimatorController> tileGraph(const RunnerFieldLayout& l) {
  const Vec3 rest(0, -l.tileThickness * 0.5f, 0);
  const Vec3 sunk = rest - Vec3(0, l.sinkDepth, 0);
  // At rest the tile is left alone; coming to rest puts it back in place.
  AnimationClip idle{"groundIdle", 0.05f, WrapMode::Once};
  idle.curves().localPosition = {{0, rest}};
  idle.curves("Warn").localScale = {{0, Vec3(0)}};

  // The mark shows for the whole warning and blinks off at every beep; the
  // tile trembles before it goes.
  AnimationClip warn{"groundWarn", kWarnLength, WrapMode::Once};
  std::vector<Vec3Key>& mark = warn.curves("Warn").localScale;
  mark.push_back({0, Vec3(1)});
  for (float t : kBeeps) {
    mark.push_back({t, Vec3(1)});
    mark.push_back({t + 0.01f, Vec3(0)});
    mark.push_back({t + 0.08f, Vec3(0)});
    mark.push_back({t + 0.09f, Vec3(1)});
  }
  std::vector<Vec3Key>& shake = warn.curves().localPosition;
  shake.push_back({0, rest});
  shake.push_back({2.3f, rest});
  for (float t = 2.4f; t < kWarnLength; t += 0.1f) {
    shake.push_back({t, rest + Vec3(0, 0.04f, 0)});
    shake.push_back({t + 0.05f, rest});
  }
  shake.push_back({kWarnLength, rest});

  AnimationClip sink{"groundDown", kSinkSeconds, WrapMode::ClampForever};
  sink.curves().localPosition = {{0, rest}, {kSinkSeconds, sunk}};
  sink.curves("Warn").localScale = {{0, Vec3(0)}};
  AnimationClip rise{"groundUp", kRiseSeconds, WrapMode::Once};
  rise.curves().localPosition = {{0, sunk}, {kRiseSeconds, rest}};
  rise.curves("Warn").localScale = {{0, Vec3(0)}};

  auto g = std::make_shared<AnimatorController>();
  g->parameters = {{"isStarted", AnimatorParameter::Bool},
                   {"groundDown", AnimatorParameter::Bool},
                   {"speed", AnimatorParameter::Float, 1}};
  g->states = {{"Idle", idle, 1, "speed"},
               {"Warn", warn, 1, "speed"},
               {"Sink", sink, 1, "speed"},
               {"Rise", rise, 1, "speed"}};
  using C = AnimatorCondition;
  g->transitions = {{"Idle", "Warn", {C("isStarted"), C("groundDown")}},
                    // A round that ends during the warning leaves the tile up.
                    {"Warn", "Idle", {C("groundDown", C::IfNot)}},
                    {"Warn", "Sink", {}, 1.0f},
                    {"Sink", "Rise", {C("groundDown", C::IfNot)}},
                    {"Rise", "Warn", {C("groundDown")}},
                    {"Rise", "Idle", {}, 1.0f}};
  return g;
}

}  // namespace

std::vector<Ref<Transform>> buildRunnerTiles(Engine& e, Transform& parent, runnerControl& floor,
                                             const RunnerFieldLayout& l) {
  const int groundLayer = ensureGroundLayer(e);
  const std::shared_ptr<const AnimatorController> graph = tileGraph(l);
  const Vec3 slab(l.tileSize, l.tileThickness, l.tileSize);
  std::vector<Ref<Transform>> places;
  for (auto& group : floor.groundGroups) group.clear();
  for (auto& group : floor.groundTransforms) group.clear();
  for (int row = 0; row < l.rows; ++row) {
    for (int column = 0; column < l.columns; ++column) {
      const int index = static_cast<int>(places.size());
      const std::string name = "Tile" + std::to_string(index);
      GameObject* place = e.createObject(name, &parent);
      place->transform().setLocalPosition(l.tileCentre(column, row));
      GameObject* body = e.createObject(name + "Body", &place->transform());
      body->tag = "Ground";
      body->layer = groundLayer;
      body->transform().setLocalPosition(Vec3(0, -l.tileThickness * 0.5f, 0));
      body->addComponent<BoxCollider>()->setSize(slab);
      body->addComponent<Rigidbody>()->setKinematic(true);
      addView(*body, PrimitiveKind::Box, slab, kTileColour);
      GameObject* mark = e.createObject("Warn", &body->transform());
      mark->transform().setLocalPosition(Vec3(0, l.tileThickness * 0.5f + kMarkHeight, 0));
      mark->transform().setLocalScale(Vec3(0));
      addView(*mark, PrimitiveKind::Box, Vec3(l.tileSize * 0.9f, 0.02f, l.tileSize * 0.9f), kWarnColour);
      auto* anim = body->addComponent<Animator>();
      anim->controller = graph;

      floor.groundAnimators.emplace_back(anim);
      floor.groundColliders.emplace_back(body);
      places.emplace_back(&place->transform());
      for (int g = 1; g <= runnerControl::kGroups; ++g) {
        if (!inGroup(g, column, row, l)) continue;
        floor.groundGroups[g - 1].push_back(index);
        floor.groundTransforms[g - 1].emplace_back(&place->transform());
      }
    }
  }
  for (int g = 0; g < runnerControl::kGroups; ++g) floor.groupCounts[g] = static_cast<int>(floor.groundGroups[g].size());
  return places;
}

}  // namespace pd
