// scratch tracer (not committed)
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/cars/car_controller.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "tools/autoplay/autoplay_driver.h"
namespace pd {
// Skips unless TG is set, which picks the game. A nonzero TB plays against the computer, TS is the
// seed (1 when unset) and TT the seconds to run (40 when unset).
TEST(Trace, Run) {
  const char* g = std::getenv("TG"); const char* b = std::getenv("TB"); const char* sd = std::getenv("TS");
  if (!g) GTEST_SKIP();
  log::setPrintLevel(log::Level::Warning);
  HeadlessRunner runner; Engine& e = runner.engine(); registerScenes(e);
  AutoplayOptions o; o.game = std::atoi(g); o.againstComputer = b && std::atoi(b); o.seed = sd ? std::atoi(sd) : 1;
  AutoplayDriver d(e, o); ASSERT_TRUE(d.begin());
  float t = 0; float secs = std::getenv("TT") ? std::atof(std::getenv("TT")) : 40;
  while (t < secs) {
    // One pass is half a second, 30 frames counted as 0.5, so the default 40 s gives at most 80
    // rows. The clock moves before the `continue` below, so time without a started round still
    // counts and the loop ends.
    for (int k = 0; k < 30; ++k) { runner.frames(1); d.afterFrame(0); } t += 0.5f;
    GameControl* gc = e.findObjectOfType<GameControl>(); if (!gc || !gc->isStarted) continue;
    // A missing car shows as 99 on each axis, a missing capacity as -1 and a missing puck as 99
    // again, so a row keeps its columns.
    auto pos = [](PlayerSettings* p) { carController* c = p ? p->carController.get() : nullptr; return c ? c->transform().position() : Vec3(99); };
    auto cap = [](PlayerSettings* p) { carController* c = p ? p->carController.get() : nullptr; return c ? c->whatCapacity : -1; };
    GameObject* puck = e.findWithTag("Puck");
    Vec3 pk = puck ? puck->transform().position() : Vec3(99);
    PlayerSettings* s2 = gc->side2();
    // Game 4 has a police car of its own; for other numbers the drop field's is read.
    PlayerSettings* pol = o.game == 4 ? gc->playerSettingsPolice.get() : gc->playerSettingsPoliceDrop.get();
    Vec3 a = pos(gc->playerSettings1.get()), bb = pos(s2), pp = pos(pol);
    Vec3 dr = gc->playerSettings1->rootTransform->position();
    std::printf("t=%5.1f p1(%5.1f %5.1f %5.1f)c%d p2(%5.1f %5.1f %5.1f)c%d pol(%5.1f %5.1f) puck(%5.1f %5.1f %5.1f) drv(%4.1f %4.1f %4.1f) dead%d\n", t,
      a.x,a.y,a.z,cap(gc->playerSettings1.get()), bb.x,bb.y,bb.z,cap(s2), pp.x,pp.z, pk.x,pk.y,pk.z, dr.x,dr.y,dr.z, gc->inDead);
  }
}
}
