#pragma once
// "2_GameScene" set up for the tank bomber, headless, run to the start of
// play; rounds are heard from the match's announcements.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/avatar/player_settings.h"
#include "core/effects/particle_repo.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/match_events.h"
#include "minigames_first/bomber/bomb_bonus_move.h"
#include "minigames_first/bomber/bomber_control.h"
#include "minigames_first/bomber/chick_bomb.h"
#include "minigames_first/bomber/roof_bomb.h"
#include "minigames_first/bomber/tank_control.h"
#include "platform/physics/rigidbody.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd::test {

struct BomberScene {
  HeadlessRunner run;
  Engine& e = run.engine();
  GameControl* gc = nullptr;
  std::vector<RoundCounted> rounds;
  MatchEvents::Subscription heard;
  std::map<std::string, Ref<GameObject>> pickups;  // by name, as the scene made them

  explicit BomberScene(bool onePlayer) {
    registerScenes(e);
    e.store().setInt(keys::whatGame, 6);
    e.store().setInt(keys::inBot, onePlayer ? 1 : 0);
    heard = e.module<MatchEvents>().subscribe({[this](const RoundCounted& r) { rounds.push_back(r); }, nullptr});
    run.load(scene_names::Game);
    run.frames(1);
    gc = e.findObjectOfType<GameControl>();
    for (const Ref<GameObject>& b : clock().bonuses) pickups[b->name] = b;
  }
  // Runs the intro out: both tanks take fire input.
  bool play() { return run.until([&] { return gc->isStarted && tank1().isStarted && tank2().isStarted; }, 10); }
  tankControl& tank1() { return *gc->playerSettings1->tankControl.get(); }
  tankControl& tank2() { return *gc->botTankControl; }
  roofBomb& bomb() { return *gc->roofBomb; }
  bomberControl& clock() { return *gc->bomberControl; }
  PlayerSettings& p1() { return *gc->playerSettings1; }
  PlayerSettings& side2() { return *gc->side2(); }
  ParticleRepo& repo() { return *e.findObjectOfType<ParticleRepo>(); }
  // Parks both tanks where they are, so positions and angles hold still.
  void parkTanks() {
    for (tankControl* t : {&tank1(), &tank2()}) t->tankAnimator->speed = 0;
  }
  // Parks the bomb at `at` (on the ground), out of the shells' reach.
  void parkBomb(const Vec3& at) {
    bomb().gameObject().getComponent<Rigidbody>()->setKinematic(true);
    bomb().transform().setPosition(at);
  }
  // A shell of `colour` walking from `at` along `heading`, as if it had
  // landed there.
  chickBomb& walkingShell(int colour, const Vec3& at, const Vec3& heading) {
    chickBomb* c = colour == 1 ? repo().getChickBlue() : repo().getChickRed();
    EXPECT_NE(c, nullptr);
    c->transform().setPosition(at);
    c->transform().setRotation(lookRotation(heading));
    c->gameObject().setActive(true);
    c->isGrounded = true;
    return *c;
  }
  // No pickup wanders in unless a test puts it there.
  void quietPickups() {
    clock().stopAllRoutines();
    for (auto& [name, g] : pickups) g->setActive(false);
  }
  // A pickup shown as the clock would (out of its waiting line), standing
  // still at `at`.
  GameObject& pickupAt(const char* name, const Vec3& at) {
    GameObject* g = pickups[name].get();
    EXPECT_NE(g, nullptr) << name;
    auto& line = clock().bonuses;
    line.erase(std::remove_if(line.begin(), line.end(), [g](const Ref<GameObject>& b) { return b.get() == g; }),
               line.end());
    g->getComponent<bombBonusMove>()->moveSpeed = 0;
    g->transform().setPosition(at);
    g->setActive(true);
    return *g;
  }
  ScenePool<chickBomb>& pool(int colour) { return colour == 1 ? repo().chickBlues : repo().chickReds; }
};

}  // namespace pd::test
