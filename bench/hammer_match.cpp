// Whole party matches against the computer, played headless by the tools'
// scripted player, one row per game that has landed: game seconds per wall
// second from the first round to the settled end room, and the process's
// peak memory. A game that lands adds its number to `Games`.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "core/match/match_events.h"
#include "platform/diag/log.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "tools/autoplay/autoplay_driver.h"

namespace {

using namespace pd;

struct Game {
  int number;  // as the menu stores it in "whatGame"
  const char* name;
};
constexpr Game Games[] = {
    {1, "hammer"},
    {2, "slicer"},
    {3, "hunter"},
    {4, "soccer"},
    {5, "catcher"},
    {6, "bomber"},
    {7, "shooter"},
    {8, "finder"},
    {10, "drop"},
    {12, "restaurant"},
    {13, "runner"},
    {14, "fighter"},
    {15, "sniper"},
};

double peakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;  // kB on Linux
}

// One match, seeded; returns the game seconds it lasted.
double playMatch(int game, uint64_t seed) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  e.random().seed(seed);
  registerScenes(e);
  AutoplayOptions o;
  o.game = game;
  o.seed = seed;
  AutoplayDriver driver(e, o);
  if (!driver.begin()) return 0;
  int ended = 0;
  MatchEvents::Subscription endings = e.module<MatchEvents>().subscribe({{}, [&](const MatchEnded&) { ++ended; }});
  for (int frame = 0; frame < 60 * 600; ++frame) {
    runner.frames(1);
    driver.afterFrame(ended);
    if (driver.finished(ended)) break;
  }
  return e.time().time;
}

void BM_MatchGameSecondsPerWallSecond(benchmark::State& state) {
  log::setPrintLevel(log::Level::Error);
  const Game& game = Games[state.range(0)];
  state.SetLabel(game.name);
  double gameSeconds = 0;
  uint64_t seed = 1;
  for (auto _ : state) gameSeconds += playMatch(game.number, seed++);
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["game_s_per_match"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_MatchGameSecondsPerWallSecond)
    ->DenseRange(0, static_cast<int>(std::size(Games)) - 1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
