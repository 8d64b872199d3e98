#pragma once
// "2_GameScene" set up for the roof shooter, headless, run to the start of
// play; rounds and match ends are heard from the match's announcements.
#include <gtest/gtest.h>

#include <vector>

#include "core/avatar/player_settings.h"
#include "core/effects/particle_repo.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/match_events.h"
#include "core/shooter/torq_controller.h"
#include "minigames_first/shooter/ground_check.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd::test {

struct ShooterScene {
  HeadlessRunner run;
  Engine& e = run.engine();
  GameControl* gc = nullptr;
  std::vector<RoundCounted> rounds;
  MatchEvents::Subscription heard;

  explicit ShooterScene(bool onePlayer, int firstGun = 1) {
    registerScenes(e);
    e.store().setInt(keys::whatGame, 7);
    e.store().setInt(keys::inBot, onePlayer ? 1 : 0);
    e.store().setInt(keys::FirstGun, firstGun);
    heard = e.module<MatchEvents>().subscribe({[this](const RoundCounted& r) { rounds.push_back(r); }, nullptr});
    run.load(scene_names::Game);
    run.frames(1);
    gc = e.findObjectOfType<GameControl>();
  }
  // Runs the intro out: both sides' avatars answer their controls.
  bool play() {
    return run.until([&] { return gc->isStarted && p1().shootStarted && side2().shootStarted; }, 10);
  }
  PlayerSettings& p1() { return *gc->playerSettings1; }
  PlayerSettings& side2() { return *gc->side2(); }
  static Rigidbody& body(PlayerSettings& p) { return *p.capsuleRigid; }
  static Vec3 at(PlayerSettings& p) { return p.rootTransform->position(); }
  ParticleRepo& repo() { return *e.findObjectOfType<ParticleRepo>(); }
};

}  // namespace pd::test
