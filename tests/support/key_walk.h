#pragma once
// The move row of the controls for a game whose avatars walk on the ground:
// each side walks by its own keys; against the computer player 1 also
// answers the arrows. The real party scene, headless.
#include <gtest/gtest.h>

#include <cmath>

#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd::testing {

inline void expectEachSideWalksByItsKeys(int game) {
  struct Case {
    const char* name;
    bool againstComputer;
    KeyCode key;
    int side;  // the side that walks
  };
  for (const Case& c : {Case{"D: player 1", false, KeyCode::D, 1}, Case{"Right: player 2", false, KeyCode::RightArrow, 2},
                        Case{"Right against the computer: player 1", true, KeyCode::RightArrow, 1}}) {
    SCOPED_TRACE(c.name);
    log::setPrintLevel(log::Level::Warning);
    HeadlessRunner run;
    Engine& e = run.engine();
    registerScenes(e);
    e.store().setInt(keys::whatGame, game);
    e.store().setInt(keys::inBot, c.againstComputer ? 1 : 0);
    ASSERT_TRUE(run.load(scene_names::Game));
    GameControl* gc = e.findObjectOfType<GameControl>();
    ASSERT_TRUE(gc && run.until([&] { return gc->isStarted; }, 10));
    PlayerSettings* humans[2] = {gc->playerSettings1.get(), c.againstComputer ? nullptr : gc->playerSettings2.get()};
    float startX[2] = {};
    for (int i = 0; i < 2; ++i)
      if (humans[i]) startX[i] = humans[i]->rootTransform->position().x;
    input::press(c.key);
    run.seconds(0.8f);
    input::release(c.key);
    for (int i = 0; i < 2; ++i) {
      if (!humans[i]) continue;
      const float moved = humans[i]->rootTransform->position().x - startX[i];
      if (i + 1 == c.side)
        EXPECT_GT(moved, 1) << "side " << i + 1 << " walks right";
      else
        EXPECT_LT(std::abs(moved), 0.5f) << "side " << i + 1 << " stays";
    }
  }
}

}  // namespace pd::testing
