// One fixed physics step with three 13-part jointed bodies and 30 loose boxes
// on a ground, every body awake.
#include <benchmark/benchmark.h>

#include "platform/physics/world.h"
#include "platform/test/headless_runner.h"
#include "tests/platform/physics/rig_builder.h"

namespace {

void BM_PhysicsStep(benchmark::State& state) {
  using namespace pd;
  HeadlessRunner runner(0.02f);
  Engine& e = runner.engine();
  GameObject* ground = e.createObject("Ground");
  ground->transform().setPosition({0, -0.5f, 0});
  ground->addComponent<BoxCollider>()->setSize({40, 1, 40});
  std::vector<Rigidbody*> bodies;
  for (int r = 0; r < 3; ++r) {
    auto rig = pd::testing::buildRig(e, {-2.0f + 2.0f * r, 0, 0});
    bodies.insert(bodies.end(), rig.bodies.begin(), rig.bodies.end());
  }
  for (int i = 0; i < 30; ++i) {
    GameObject* b = e.createObject("crate");
    b->transform().setPosition({-4.5f + 1.5f * (i % 6), 0.5f, 2.0f + 1.5f * (i / 6)});
    b->addComponent<BoxCollider>();
    bodies.push_back(b->addComponent<Rigidbody>());
  }
  runner.seconds(1);
  for (auto _ : state) {
    state.PauseTiming();
    for (Rigidbody* b : bodies) b->wakeUp();
    state.ResumeTiming();
    runner.frames(1);
  }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
