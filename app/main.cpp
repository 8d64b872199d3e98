// partyduel: the game. With no display (or --headless) it runs the headless
// simulator for the given number of game seconds.
#include <chrono>
#include <optional>
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "app/match_reporter.h"
#include "app/window_main.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tools/autoplay/autoplay_driver.h"

// The settings file is busy or not a settings file; it was left untouched.
constexpr int kExitStoreUnavailable = 3;

int main(int argc, char** argv) {
  using namespace pd;
  std::vector<std::string> args(argv + 1, argv + argc);
  WindowOptions window;
  std::string windowError;
  if (!takeWindowArguments(args, window, windowError)) {
    std::fprintf(stderr, "partyduel: %s\n%s", windowError.c_str(), usageText());
    return 2;
  }
  CommandLine cl = parseCommandLine(args);
  if (cl.help) {
    std::fputs(usageText(), stdout);
    return 0;
  }
  if (!cl.error.empty()) {
    std::fprintf(stderr, "partyduel: %s\n%s", cl.error.c_str(), usageText());
    return 2;
  }
  if (!cl.headless && !displayAvailable()) {
    log::info("app", "no display; running headless");
    cl.headless = true;
  }
  if (cl.headless && !window.screenshotPath.empty()) log::warning("app", "--screenshot needs a window; ignored");

  HeadlessRunner runner;
  Engine& engine = runner.engine();
  uint64_t seed = cl.seed ? *cl.seed
                          : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  engine.random().seed(seed);
  log::info("app", "random seed " + std::to_string(seed));
  std::string storePath = cl.storePath.empty() ? SettingsStore::defaultPath() : cl.storePath;
  SettingsStore::Opened opened = SettingsStore::open(storePath);
  if (!opened.store) {
    // Busy or not ours: leave the player's file alone rather than play on defaults.
    log::error("app", opened.problem + " (the file was not changed; --store PATH names another)");
    return kExitStoreUnavailable;
  }
  engine.setStore(std::move(opened.store));
  registerScenes(engine);

  MatchReporter reporter(engine, stdout);
  // --game goes straight to a match as the menu would start it; --autoplay
  // also plays the human sides.
  std::optional<AutoplayDriver> match;
  if (cl.game || cl.autoplay) {
    match.emplace(engine, AutoplayOptions{cl.game.value_or(1), cl.againstComputer, cl.matches.value_or(1), seed});
    if (!match->begin()) return 2;
    if (cl.autoplay && !cl.headless) {
      log::info("app", "autoplay runs headless");
      cl.headless = true;
    }
  } else {
    std::string first = cl.scene.empty() ? scene_names::Start : cl.scene;
    if (!runner.load(first)) {
      log::error("app", "cannot start in scene '" + first + "'; starting in the start scene");
      runner.load(scene_names::Start);
    }
  }
  if (!cl.headless) {
    int rc = playInWindow(engine, reporter, window, cl.seconds);
    if (rc != kWindowUnavailable) return rc;
    log::info("app", "the window did not open; running headless");
  }
  // A hammer match lasts about 35 game seconds; autoplay stops when its
  // matches are done.
  const float seconds = cl.seconds.value_or(cl.autoplay ? 1800.0f : 30.0f);
  const int frames = static_cast<int>(seconds / runner.frameSeconds() + 0.5f);
  for (int i = 0; i < frames; ++i) {
    runner.frames(1);
    reporter.afterFrame();
    if (cl.autoplay) {
      match->afterFrame(reporter.matchesEnded());
      if (match->finished(reporter.matchesEnded())) break;
    }
  }
  reporter.summary();
  return 0;
}
