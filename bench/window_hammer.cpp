// The hammer match against the computer in a 1280x720 window under a private
// Xvfb server and its software GL renderer: frames per second and CPU per
// frame (every thread of the process, the GL driver's included), played by
// the tools' scripted player, with every renderer drawn (the hits' particle
// bursts among them; "particles" is the mean drawn a frame, "particlesPeak"
// the most in one), alone and with two particle fountains added. Without Xvfb
// it says so and measures nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/match/match_events.h"
#include "platform/diag/log.h"
#include "platform/render/particles.h"
#include "platform/store/settings_store.h"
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
  // Extra fountains over the field that outlive the rounds' reloads, each
  // keeping about 400 particles alive.
  for (int64_t i = 0; i < state.range(0); ++i) {
    GameObject* g = e.createObject("Fountain");
    e.dontDestroyOnLoad(g);
    g->transform().setPosition(Vec3(static_cast<float>(i) * 4 - 2, 1, 0));
    auto* p = g->addComponent<ParticleSystem>();
    p->main.startLifetime = 2;
    p->main.startSize = 0.3f;
    p->main.startSpeed = 2;
    p->main.startColor = Color(1, 0.8f, 0.3f);
    p->emission.rateOverTime = 200;
  }
  double particles = 0, peak = 0;
  for (auto _ : state) {
    frame();
    particles += static_cast<double>(w.particleCount());
    peak = std::max(peak, static_cast<double>(w.particleCount()));
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["particles"] = particles / static_cast<double>(state.iterations());
  state.counters["particlesPeak"] = peak;
}
// The argument is the number of extra fountains.
BENCHMARK(BM_HammerMatchWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()
    ->Iterations(1200)->Arg(0)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
