// The menu scene: how long one load takes (at start-up and on every return
// from a match).
#include <benchmark/benchmark.h>

#include "core/match/scene_names.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"

namespace {

using namespace pd;

void BM_MenuSceneLoad(benchmark::State& state) {
  HeadlessRunner runner;
  registerScenes(runner.engine());
  for (auto _ : state) runner.load(scene_names::Menu);
}
BENCHMARK(BM_MenuSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
