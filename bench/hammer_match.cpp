// A whole hammer match against the computer, played headless by the tools'
// scripted player: game seconds per wall second from the first round to the
// settled end room.
#include <benchmark/benchmark.h>

#include "core/match/match_events.h"
#include "platform/diag/log.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "tools/autoplay/autoplay_driver.h"

namespace {

using namespace pd;

void BM_HammerMatchGameSecondsPerWallSecond(benchmark::State& state) {
  log::setPrintLevel(log::Level::Error);
  double gameSeconds = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    HeadlessRunner runner;
    Engine& e = runner.engine();
    e.random().seed(seed);
    registerScenes(e);
    AutoplayOptions o;
    o.seed = seed++;
    AutoplayDriver driver(e, o);
    driver.begin();
    int ended = 0;
    MatchEvents::Subscription endings = e.module<MatchEvents>().subscribe({{}, [&](const MatchEnded&) { ++ended; }});
    for (int frame = 0; frame < 60 * 600; ++frame) {
      runner.frames(1);
      driver.afterFrame(ended);
      if (driver.finished(ended)) break;
    }
    gameSeconds += e.time().time;
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["game_s_per_match"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HammerMatchGameSecondsPerWallSecond)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
