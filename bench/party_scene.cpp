// The party scene: how long one load (every round is one) takes, and how many
// game seconds of play the headless engine runs per wall second, per game
// with a field.
#include <benchmark/benchmark.h>

#include <string>

#include "core/keys/store_keys.h"
#include "core/match/game_table.h"
#include "core/match/scene_names.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace {

using namespace pd;

// One row per game with a field; each game adds its own.
struct FieldGame {
  int game;
  const char* name;
  const char* scene;
};
constexpr FieldGame kFieldGames[] = {
    {1, "hammer", scene_names::Game},
    {2, "slicer", scene_names::Game},
    {3, "hunter", scene_names::Game},
    {4, "soccer", scene_names::Game},
    {5, "catcher", scene_names::Game},
    {6, "bomber", scene_names::Game},
    {7, "shooter", scene_names::Game},
    {8, "finder", scene_names::Game},
    {10, "drop", scene_names::Game},
    {12, "restaurant", scene_names::Game2},
    {13, "runner", scene_names::Game2},
    {14, "fighter", scene_names::Game2},
    {15, "sniper", scene_names::Game2},
};

void prepare(HeadlessRunner& runner, const FieldGame& g) {
  registerScenes(runner.engine());
  runner.engine().store().setInt(keys::whatGame, g.game);
  runner.engine().store().setInt(keys::inBot, 1);
}

void partySceneLoad(benchmark::State& state, const FieldGame& g) {
  HeadlessRunner runner;
  prepare(runner, g);
  for (auto _ : state) runner.load(g.scene);
}

void partySceneGameSecondsPerWallSecond(benchmark::State& state, const FieldGame& g) {
  HeadlessRunner runner;
  prepare(runner, g);
  runner.load(g.scene);
  double gameSeconds = 0;
  for (auto _ : state) {
    runner.seconds(1);
    gameSeconds += 1;
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

const bool registered = [] {
  for (const FieldGame& g : kFieldGames) {
    benchmark::RegisterBenchmark((std::string("BM_PartySceneLoad/") + g.name).c_str(), partySceneLoad, g)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_PartySceneGameSecondsPerWallSecond/") + g.name).c_str(),
                                 partySceneGameSecondsPerWallSecond, g)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
