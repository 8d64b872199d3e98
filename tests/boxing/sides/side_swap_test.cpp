// The side check in "2_GameSceneBoxing", loaded headless: boxers who
// landed on the wrong sides raise the notice once, and its animation puts
// them back on their marks.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "boxing/bot_controller.h"
#include "boxing/game_control.h"
#include "boxing/player_controller.h"
#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

using namespace pd;

namespace {

struct Mode {
  const char* name;
  int inBot;
  std::optional<std::string> layout;  // "JoystickLeftRightSC"; unwritten plays mirrored
};

class SideSwap : public ::testing::TestWithParam<Mode> {
 protected:
  HeadlessRunner run;
  Engine& e = run.engine();
  GameControlBoxing* gc = nullptr;
  playerControllerBoxing *p1 = nullptr, *p2 = nullptr;

  void SetUp() override {
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::inBot, GetParam().inBot);
    if (GetParam().layout) e.store().setString(keys::JoystickLeftRightSC, *GetParam().layout);
    ASSERT_TRUE(run.load(scene_names::Boxing));
    run.seconds(2);  // past the intro: the fight is on
    gc = e.findObjectOfType<GameControlBoxing>();
    ASSERT_NE(gc, nullptr);
    p1 = gc->player1.get();
    p2 = gc->side2();
    ASSERT_TRUE(gc->isStarted);
  }
  static float legsX(const playerControllerBoxing& p) { return p.mainRigid->position().x; }
  // Drops `p` from a little height at legs position x, so it lands there.
  void dropAt(playerControllerBoxing& p, float x) {
    Transform& t = p.transform();
    t.setPosition(t.position() + Vec3(x - legsX(p), 0.4f, 0));
  }
  bool landed(playerControllerBoxing& p) {
    return run.until([&] { return !p.isGrounded; }, 1) && run.until([&] { return p.isGrounded; }, 2);
  }
  // Player 1 on the other's side of the ring, whichever side it started on.
  void crossOver() {
    const float other = legsX(*p2), mine = legsX(*p1);
    dropAt(*p1, other + (mine < other ? 0.9f : -0.9f));
    ASSERT_TRUE(landed(*p1));
  }
  bool noticeUp() const { return gc->reversePanel && gc->reversePanel->activeSelf(); }
};

TEST_P(SideSwap, BoxersWhoCrossedLandSeeTheNoticeOnceAndGoBackOnTheirMarks) {
  EXPECT_EQ(gc->wherePl1() == -1, legsX(*p1) > legsX(*p2));
  crossOver();
  ASSERT_TRUE(run.until([&] { return gc->inReverse; }, 2)) << "no notice after crossing";
  EXPECT_TRUE(noticeUp());

  // A second landing while the notice is up raises nothing new.
  gc->reversePanel->setActive(false);
  dropAt(*p1, legsX(*p1));
  ASSERT_TRUE(landed(*p1));
  run.seconds(1.3f);
  EXPECT_FALSE(noticeUp()) << "the notice was raised twice";

  // The notice's animation starts the reset; during it the root bodies are frozen.
  gc->reversePanel->setActive(true);
  ASSERT_TRUE(run.until([&] { return gc->fighterRigid1->isKinematic(); }, 2));
  ASSERT_TRUE(run.until([&] { return !gc->inReverse; }, 1));
  EXPECT_FALSE(noticeUp());
  const bool mirrored = GetParam().inBot == 0 && GetParam().layout != "False";
  const float home1 = (mirrored ? gc->body2SourcePos : gc->body1SourcePos)->position().x;
  const float home2 = (mirrored ? gc->body1SourcePos : gc->body2SourcePos)->position().x;
  EXPECT_NEAR(legsX(*p1), home1, 0.1f);
  EXPECT_NEAR(legsX(*p2), home2, 0.1f);
  EXPECT_FALSE(gc->fighterRigid1->isKinematic());
  EXPECT_FALSE(p2->mainRigid->isKinematic());
  for (const auto* list : {&gc->rigids1, &gc->rigids2}) {
    ASSERT_FALSE(list->empty()) << "the first reset lists the bodies";
    for (const Ref<Rigidbody>& r : *list)
      EXPECT_EQ(r->isKinematic(), r->gameObject().name == "Hips_jnt") << r->gameObject().name;
  }
  // Back on their own sides, a landing raises nothing.
  dropAt(*p1, legsX(*p1));
  ASSERT_TRUE(landed(*p1));
  run.seconds(1.5f);
  EXPECT_FALSE(gc->inReverse);
}

INSTANTIATE_TEST_SUITE_P(Modes, SideSwap,
                         ::testing::Values(Mode{"TwoNormal", 0, "False"}, Mode{"TwoMirrored", 0, std::nullopt},
                                           Mode{"AgainstTheComputer", 1, "False"}),
                         [](const ::testing::TestParamInfo<Mode>& i) { return i.param.name; });

// Against the computer the check also tells the brain how far player 1 is,
// on the squared scale.
TEST(SideCheckDistance, TheComputersBrainGetsTheSquaredDistanceAfterALanding) {
  HeadlessRunner run;
  Engine& e = run.engine();
  log::setPrintLevel(log::Level::Warning);
  registerScenes(e);
  e.store().setInt(keys::inBot, 1);
  ASSERT_TRUE(run.load(scene_names::Boxing));
  run.seconds(1.5f);
  auto* gc = e.findObjectOfType<GameControlBoxing>();
  ASSERT_NE(gc, nullptr);
  const Vec3 d = gc->player1Base->position() - gc->botBase->position();
  EXPECT_NEAR(gc->botPlayer2->botcontroller->whatDistance, d.x * d.x + d.y * d.y + d.z * d.z, 0.05f);
}

}  // namespace
