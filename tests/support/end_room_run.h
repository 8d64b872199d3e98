#pragma once
// One whole party match played by the tools' scripted players on a runner
// the test keeps, so the settled end room can be looked at afterwards.
#include <cstdint>

#include "core/keys/store_keys.h"
#include "core/match/game_table.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "tools/autoplay/autoplay_driver.h"

namespace pd::testing {

// False when the match never reached a settled end room within an hour of
// game time.
inline bool playToEndRoom(HeadlessRunner& runner, int game, bool againstComputer, uint64_t seed) {
  Engine& e = runner.engine();
  registerScenes(e);
  AutoplayDriver driver(e, AutoplayOptions{game, againstComputer, 1, seed});
  if (!driver.begin()) return false;
  for (int frame = 0; frame < 60 * 60 * 60; ++frame) {
    runner.frames(1);
    const int won = roundsToWin(static_cast<GameId>(game));
    const int ended = e.store().getInt(keys::p1Rounds) == won || e.store().getInt(keys::p2Rounds) == won;
    driver.afterFrame(ended);
    if (driver.finished(ended)) return true;
  }
  return false;
}

}  // namespace pd::testing
