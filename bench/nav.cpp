// Navigation costs: baking a 40 x 40 field with 20 obstacles, and one frame
// of 30 agents criss-crossing it.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/navigation_world.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {

// The floor's top lies at y = 0. Obstacle centres stay within 16 of the middle, and a half size of
// 2 by 2 reaches about 2.83 at its corners when turned, so they end before the edge at 20.
void declareField(NavMesh& nav, Random& rnd) {
  nav.addWalkableBox({0, -0.25f, 0}, {20, 0.25f, 20});
  for (int i = 0; i < 20; ++i) {
    const Vec3 at{rnd.rangeFloat(-16, 16), 1, rnd.rangeFloat(-16, 16)};
    const Vec3 half{rnd.rangeFloat(0.5f, 2), 1, rnd.rangeFloat(0.5f, 2)};
    nav.addObstacleBox(at, half, angleAxis(rnd.rangeFloat(0, 90), vec3::up));
  }
}

// Tries random spots until one lies near walkable ground, so the mesh must be baked first: with
// nothing to find, this would never return.
Vec3 randomPoint(NavMesh& nav, Random& rnd) {
  for (;;)
    if (auto p = nav.samplePosition({rnd.rangeFloat(-19, 19), 0, rnd.rangeFloat(-19, 19)}, 1, 1)) return *p;
}

void BM_BakeField40x40With20Obstacles(benchmark::State& state) {
  log::setPrintLevel(log::Level::Error);
  HeadlessRunner runner;
  NavMesh& nav = runner.engine().module<NavMesh>();
  declareField(nav, runner.engine().random());
  // DoNotOptimize keeps the compiler from dropping the unused result.
  for (auto _ : state) benchmark::DoNotOptimize(nav.bake());
  state.counters["polygons"] = nav.polygonCount();
}
BENCHMARK(BM_BakeField40x40With20Obstacles)->Unit(benchmark::kMillisecond);

void BM_FrameWith30Agents(benchmark::State& state) {
  log::setPrintLevel(log::Level::Error);
  HeadlessRunner runner;
  Engine& e = runner.engine();
  NavMesh& nav = e.module<NavMesh>();
  declareField(nav, e.random());
  // Has to come before the agents, whose starting places are sampled from the mesh.
  nav.bake();
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 30; ++i) {
    GameObject* o = e.createObject("agent");
    o->transform().setPosition(randomPoint(nav, e.random()));
    agents.push_back(o->addComponent<NavMeshAgent>());
  }
  for (auto _ : state) {
    // Only agents without a path get a new goal, so the timed frame includes some path requests
    // but not thirty each time.
    for (NavMeshAgent* a : agents)
      if (!a->hasPath()) a->setDestination(randomPoint(nav, e.random()));
    runner.frames(1);
  }
}
BENCHMARK(BM_FrameWith30Agents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
