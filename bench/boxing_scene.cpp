// The boxing scene: how long one load (every round is one) takes, and how
// many game seconds of a fight the headless engine runs per wall second,
// with player 1 leaning and hopping at player 2 and punching.
#include <benchmark/benchmark.h>

#include "core/keys/store_keys.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace {

using namespace pd;

void prepare(HeadlessRunner& runner) {
  registerScenes(runner.engine());
  runner.engine().store().setInt(keys::inBot, 0);
}

void BM_BoxingSceneLoad(benchmark::State& state) {
  HeadlessRunner runner;
  prepare(runner);
  for (auto _ : state) runner.load(scene_names::Boxing);
}
BENCHMARK(BM_BoxingSceneLoad)->Unit(benchmark::kMillisecond);

void BM_BoxingGameSecondsPerWallSecond(benchmark::State& state) {
  HeadlessRunner runner;
  prepare(runner);
  runner.load(scene_names::Boxing);
  runner.seconds(1.5f);
  double gameSeconds = 0;
  int second = 0;
  for (auto _ : state) {
    // Lean, hop and punch in turns, so both boxers keep moving.
    const KeyCode key = second % 3 == 0 ? KeyCode::D : second % 3 == 1 ? KeyCode::W : KeyCode::Space;
    input::press(key);
    runner.seconds(0.2f);
    input::release(key);
    runner.seconds(0.8f);
    gameSeconds += 1;
    ++second;
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BoxingGameSecondsPerWallSecond)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
