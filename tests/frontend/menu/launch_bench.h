#pragma once
// Stand-in scenes under the game's scene names and build indices, each an
// empty room, so a menu component sees the active scene it would see and
// the scene it loads can be timed without building the real one.
#include <string>

#include "core/match/scene_names.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/test/headless_runner.h"
#include "tests/support/store_writes.h"

namespace pd::testing {

struct LaunchBench {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  StoreWrites writes{e.store()};

  LaunchBench() {
    namespace sn = scene_names;
    const std::pair<const char*, int> scenes[] = {{sn::Start, sn::StartIndex}, {sn::Menu, sn::MenuIndex},
                                                  {sn::Game, sn::GameIndex},   {sn::Boxing, sn::BoxingIndex},
                                                  {sn::Game2, sn::Game2Index}, {sn::Consent, sn::ConsentIndex}};
    for (auto [name, index] : scenes)
      e.scenes().add(name, index, [n = std::string(name)](Engine& en) { en.createObject("Room " + n); });
  }
  // Makes `scene` the active one; objects made afterwards belong to it.
  void enter(const char* scene) { runner.load(scene); }
  const std::string& active() const { return e.scenes().activeScene().name; }
  // Real frame seconds until the next scene load, or -1 within `max`.
  float secondsToNextLoad(float max = 10) {
    const int before = e.scenes().loadCount();
    int frames = 0;
    if (!runner.until([&] { return e.scenes().loadCount() > before || (++frames, false); }, max)) return -1;
    return static_cast<float>(frames) * runner.frameSeconds();
  }
};

}  // namespace pd::testing
