// The hammer match against the computer in a 1280x720 window under a private
// Xvfb server and its software GL renderer: frames per second and CPU per
// frame (every thread of the process, the GL driver's included), played by
// the tools' scripted player. Without Xvfb it says so and measures nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "core/match/match_events.h"
#include "platform/diag/log.h"
#include "platform/test/headless_runner.h"
#include "platform/window/game_window.h"
#include "scenes/register_scenes.h"
#include "tests/support/xvfb_display.h"
#include "tools/autoplay/autoplay_driver.h"

namespace {

using namespace pd;

constexpr float kFrame = 1.0f / 60;
// Past the intro, so the frames measured are frames of play.
constexpr int kWarmUpFrames = 240;

void BM_HammerMatchWindowFrame(benchmark::State& state) {
  log::setPrintLevel(log::Level::Error);
  auto display = pd::testing::XvfbDisplay::start();
  if (!display) {
    state.SkipWithError("Xvfb is not installed or did not start; nothing measured");
    return;
  }
  setenv("SDL_VIDEODRIVER", "x11", 1);
  HeadlessRunner runner;
  Engine& e = runner.engine();
  e.random().seed(1);
  registerScenes(e);
  AutoplayDriver driver(e, AutoplayOptions{});
  WindowOptions o;
  o.width = 1280;
  o.height = 720;
  o.vsync = false;
  window::GameWindow w(e, o);
  if (!driver.begin() || !w.open()) {
    state.SkipWithError("no window or no hammer scene; nothing measured");
    return;
  }
  int ended = 0;
  MatchEvents::Subscription endings = e.module<MatchEvents>().subscribe({{}, [&](const MatchEnded&) { ++ended; }});
  auto frame = [&] {
    w.pumpEvents();
    w.frame(kFrame);
    w.present();
    driver.afterFrame(ended);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  for (auto _ : state) frame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HammerMatchWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()
    ->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
