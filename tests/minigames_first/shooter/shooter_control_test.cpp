// The round look: the gun every avatar carries by the stored first-gun
// marker, one sky for the sprites and the back buildings, lists of unequal
// length, and the turning clouds.
#include <gtest/gtest.h>

#include <set>

#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "minigames_first/shooter/shooter_control.h"
#include "platform/diag/log.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"

namespace pd {
namespace {

// A look with three gun models per avatar, two skies and two back buildings.
struct Look {
  // Must be declared before e, which is bound to this runner's engine: members are initialised in
  // declaration order.
  HeadlessRunner run;
  Engine& e = run.engine();
  ShooterControl* look = nullptr;
  std::vector<PlayerSettings*> avatars;

  // Builds the whole scene between beginBuild and endBuild and leaves the round unstarted, so a
  // test can still seed the random stream or change fields before start. The three counts let a
  // test make lists of unequal length.
  explicit Look(size_t skies1 = 2, size_t skies2 = 2, size_t mats = 2) {
    e.beginBuild();
    GameObject* root = e.createObject("shooterGame");
    look = root->addComponent<ShooterControl>();
    // One pass per avatar, in the order player 1, player 2, computer; the assignments from avatars
    // below rely on that order.
    for (auto* guns : {&look->guns1, &look->guns2, &look->gunsBot}) {
      for (int i = 0; i < 3; ++i) {
        GameObject* g = e.createObject("gun" + std::to_string(i), &root->transform());
        // The models start switched off, so shownGun reports only what the look has switched on.
        g->setActive(false);
        guns->emplace_back(g);
      }
      avatars.push_back(e.createObject("avatar", &root->transform())->addComponent<PlayerSettings>());
    }
    look->player1 = avatars[0];
    look->player2 = avatars[1];
    look->playerBot = avatars[2];
    // Each index gets its own colour, red 0.1 then 0.2 and so on, so comparing colours also checks
    // which index was used.
    for (size_t i = 0; i < skies1; ++i) look->skyColors1.push_back(Color(0.1f * (i + 1), 0, 0));
    for (size_t i = 0; i < skies2; ++i) look->skyColors2.push_back(Color(0, 0.1f * (i + 1), 0));
    for (size_t i = 0; i < mats; ++i) look->backMats.push_back(Material::create("back" + std::to_string(i)));
    look->skySprite1 = e.createObject("sky1", &root->transform())->addComponent<SpriteRenderer>();
    look->skySprite2 = e.createObject("sky2", &root->transform())->addComponent<SpriteRenderer>();
    for (int i = 0; i < 2; ++i)
      look->backBuildings.emplace_back(e.createObject("back", &root->transform())->addComponent<MeshRenderer>());
    look->backBuildCount = 2;
    e.endBuild();
  }
  // The marker is stored before the first frame because the look reads it when it starts.
  void start(int firstGun) {
    e.store().setInt(keys::FirstGun, firstGun);
    run.frames(1);
  }
  // Returns the index of the one active model, -1 if none is active and 99 if several are. With
  // models 0 and 2 on, shown goes from 0 to 99, which can match no real gun.
  int shownGun(const std::vector<Ref<GameObject>>& guns) const {
    int shown = -1;
    for (int i = 0; i < 3; ++i)
      if (guns[static_cast<size_t>(i)]->activeSelf()) shown = shown < 0 ? i : 99;
    return shown;
  }
};

TEST(ShooterLook, EveryAvatarCarriesTheRoundsGun) {
  struct Case {
    int stored;
    bool launcher;  // gun index 2 for sure, and the marker written 1
  };
  // Only a stored 0 forces the launcher and rewrites the marker. 1, 7 and -3 all lead to a random
  // pick and stay stored as they were.
  for (Case c : {Case{0, true}, Case{1, false}, Case{7, false}, Case{-3, false}}) {
    SCOPED_TRACE(c.stored);
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      Look l;
      // Seeded after the scene is built and before the start, so the draw depends on this seed.
      l.e.random().seed(seed);
      l.start(c.stored);
      const int gun = l.look->randomGun;
      seen.insert(gun);
      for (auto* guns : {&l.look->guns1, &l.look->guns2, &l.look->gunsBot}) EXPECT_EQ(l.shownGun(*guns), gun);
      // whatGun counts from 1 while the model index counts from 0, so the launcher at index 2 is
      // gun 3.
      for (PlayerSettings* p : l.avatars) EXPECT_EQ(p->whatGun, gun + 1);
      // The fallback -99 is none of the stored cases, so a missing marker cannot pass for a kept
      // one.
      EXPECT_EQ(l.e.store().getInt(keys::FirstGun, -99), c.launcher ? 1 : c.stored);
      if (c.launcher) {
        EXPECT_EQ(gun, 2);
      }
    }
    // Otherwise a pick from the seeded stream, over all three.
    if (!c.launcher) {
      // Seeds 1 to 12 together must reach all three guns; a change in how the stream is drawn can
      // break this without breaking the rule itself.
      EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    }
  }
}

TEST(ShooterLook, OneSkyForTheSpritesAndTheBackBuildings) {
  Look l;
  l.start(1);
  const auto i = static_cast<size_t>(l.look->randomSky);
  // A negative randomSky becomes a huge size_t and fails here too, before it is used as an index.
  ASSERT_LT(i, 2u);
  EXPECT_EQ(l.look->skySprite1->color, l.look->skyColors1[i]);
  EXPECT_EQ(l.look->skySprite2->color, l.look->skyColors2[i]);
  for (const Ref<MeshRenderer>& b : l.look->backBuildings) EXPECT_EQ(b->sharedMaterial(), l.look->backMats[i]);
}

// Lists of unequal length draw below the shortest, with one line saying so;
// empty ones leave the sky as the scene made it.
TEST(ShooterLook, UnequalSkyListsAreBoundedByTheShortest) {
  struct Case {
    size_t skies1, skies2, mats;
    int logLines;
  };
  // In 3/1/3 only index 0 is usable and one line is logged. 2/2/5 logs nothing: spare materials
  // beyond two equal colour lists are accepted.
  for (Case c : {Case{3, 1, 3, 1}, Case{3, 3, 1, 1}, Case{1, 3, 1, 1}, Case{2, 2, 5, 0}, Case{0, 2, 2, 1}}) {
    SCOPED_TRACE(testing::Message() << c.skies1 << "/" << c.skies2 << "/" << c.mats);
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      Look l(c.skies1, c.skies2, c.mats);
      l.e.random().seed(seed);
      // Cleared after the build, so only lines from the start are counted.
      log::clearRecorded();
      l.start(1);
      EXPECT_EQ(log::countContaining("sky lists"), c.logLines);
      const size_t usable = std::min({c.skies1, c.skies2, c.mats});
      if (usable == 0) {
        // Look never sets the sprite colour, so white means the start left it alone. No index lies
        // below zero, hence the skip of the bound check.
        EXPECT_EQ(l.look->skySprite1->color, Color::white());
        continue;
      }
      EXPECT_LT(static_cast<size_t>(l.look->randomSky), usable);
    }
  }
}

TEST(ShooterLook, CloudsTurnAboutTheVerticalAtTheirRate) {
  Look l;
  GameObject* clouds = l.e.createObject("clouds");
  l.look->cloudMain = &clouds->transform();
  // The rate is in degrees per second, so one second turns the clouds by about 6 degrees; the
  // tolerance allows for frame steps.
  l.look->rot = 6;
  l.start(1);
  const Quat before = clouds->transform().rotation();
  l.run.seconds(1);
  EXPECT_NEAR(angle(before, clouds->transform().rotation()), 6, 0.2f);
  // The angle alone would also accept a tilt; an unchanged up axis shows that the turn is about
  // the vertical.
  EXPECT_NEAR(glm::distance(clouds->transform().up(), vec3::up), 0, 1e-4f);
}

}  // namespace
}  // namespace pd
