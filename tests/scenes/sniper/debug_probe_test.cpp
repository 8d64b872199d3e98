/*
 * Plays game 15 against the computer for up to sixty game seconds, or until side 2's bar reaches
 * 100, and prints figures for a person to read. A frame loop watches the computer's gun for shots,
 * then the recorded log is tallied by what the bullets hit. Only the scene load is asserted, so
 * poor play does not fail it.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <map>
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_second/sniper/band_spawn_control.h"
#include "minigames_second/sniper/band_box_control.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "minigames_second/sniper/sniper_bot_controller.h"
#include "minigames_second/sniper/sniper_control.h"
#include "minigames_second/sniper/target_move_control.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
using namespace pd;
TEST(Probe, Run) {
  log::setPrintLevel(log::Level::Error);
  HeadlessRunner run; Engine& e = run.engine();
  registerScenes(e);
  e.store().setInt(keys::whatGame, 15);
  e.store().setInt(keys::inBot, 1);
  ASSERT_TRUE(run.load(scene_names::Game2));
  GameControl* gc = e.findObjectOfType<GameControl>();
  bool was = false;
  float t = 0;
  while (t < 60 && gc->sliceFill2 < 100) { run.frames(1); t += 1/60.f;
    auto* g = gc->gunPressControlBot.get();
    auto* bot = gc->sniperBotController.get();
    // True only on the frame where the flag drops, so each drop prints one line.
    if (!g->inBotTarget && was) {
      Vec3 c = g->targetMoveTransform->position();
      if (bot->whatTarget) { Vec3 d = bot->whatTarget->position() - c; printf("aimed fire off (%.2f %.2f) kind %d born %d\n", d.x, d.y, bot->bandBoxControl->whatBox, bot->bandBoxControl->isBorn); }
      else printf("forced fire\n");
    }
    was = g->inBotTarget;
  }
  std::map<std::string,int> hits;
  // The key starts after the 11 characters of "bullet hit " and stops before the first digit, so
  // "bullet hit box 2" counts under "box ". Without a digit, the rest of the text is the key.
  for (auto& l : log::recorded()) if (l.text.find("bullet hit") != std::string::npos) hits[l.text.substr(11, l.text.find_first_of("0123456789")-11)]++;
  for (auto& [k,v] : hits) printf("%s %d\n", k.c_str(), v);
  printf("t %.1f bar %.0f\n", t, gc->sliceFill2);
}
