// The party scene: how long one load (every round is one) takes, and how many
// game seconds of play the headless engine runs per wall second.
#include <benchmark/benchmark.h>

#include "core/keys/store_keys.h"
#include "core/match/game_table.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"

namespace {

using namespace pd;

void prepare(HeadlessRunner& runner, int game) {
  registerScenes(runner.engine());
  runner.engine().store().setInt(keys::whatGame, game);
  runner.engine().store().setInt(keys::inBot, 1);
}

void BM_PartySceneLoad(benchmark::State& state) {
  HeadlessRunner runner;
  prepare(runner, static_cast<int>(state.range(0)));
  const char* scene = findGame(static_cast<int>(state.range(0)))->scene;
  for (auto _ : state) runner.load(scene);
}
BENCHMARK(BM_PartySceneLoad)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

void BM_PartySceneGameSecondsPerWallSecond(benchmark::State& state) {
  HeadlessRunner runner;
  prepare(runner, static_cast<int>(state.range(0)));
  runner.load(findGame(static_cast<int>(state.range(0)))->scene);
  double gameSeconds = 0;
  for (auto _ : state) {
    runner.seconds(1);
    gameSeconds += 1;
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PartySceneGameSecondsPerWallSecond)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
