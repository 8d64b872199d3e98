// One fixed physics step with three 13-part jointed bodies and 30 loose boxes
// on a ground: every body awake (the reported number), and a second run that
// lets resting bodies sleep as they would in play.
#include <benchmark/benchmark.h>

#include "platform/physics/world.h"
#include "platform/test/headless_runner.h"
#include "tests/platform/physics/rig_builder.h"

namespace {

std::vector<pd::Rigidbody*> buildScene(pd::Engine& e) {
  using namespace pd;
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
  return bodies;
}

void BM_PhysicsStep(benchmark::State& state) {
  pd::HeadlessRunner runner(0.02f);
  std::vector<pd::Rigidbody*> bodies = buildScene(runner.engine());
  runner.seconds(1);
  for (auto _ : state) {
    state.PauseTiming();
    for (pd::Rigidbody* b : bodies) b->wakeUp();
    state.ResumeTiming();
    runner.frames(1);
  }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same scene left alone: resting boxes fall asleep after the first second.
void BM_PhysicsStepResting(benchmark::State& state) {
  pd::HeadlessRunner runner(0.02f);
  buildScene(runner.engine());
  runner.seconds(3);
  for (auto _ : state) runner.frames(1);
}
BENCHMARK(BM_PhysicsStepResting)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
