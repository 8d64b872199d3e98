// The hunter field loaded headless in "2_GameScene", played through the
// players' own sticks: arrows leave, hit, break crates and free pinatas, a
// gold pinata heals, and a fall off the field ends the round once.
#include <gtest/gtest.h>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/crates/bonus_box_control.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_first/hunter/arbalet_control.h"
#include "minigames_first/hunter/arrow_control.h"
#include "minigames_first/hunter/pin_spawn_control.h"
#include "minigames_first/hunter/pinata_checker.h"
#include "minigames_first/hunter/pinata_control.h"
#include "platform/diag/log.h"
#include "platform/input/joystick.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/graphic.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/hunter/hunter_tuning.h"
#include "tests/core/match/match_fixture.h"
#include "tools/autoplay/person_controls.h"

namespace pd::test {
namespace {

class HunterField : public PartyMatch {
 protected:
  void SetUp() override {
    PartyMatch::SetUp();
    log::setPrintLevel(log::Level::Warning);
  }
  // A round of game 3 in play.
  void play(bool onePlayer) {
    load(3, onePlayer ? 1 : 0);
    toFight();
    ASSERT_TRUE(runner.until([&] { return gc().playerSettings1->aprController->useControls; }, 2));
  }
  PinSpawnControl& field() { return *dynamic_cast<PinSpawnControl*>(gc().pinSpawnControl.get()); }
  // Only the given crate set stands (none: a bare field).
  void onlyCrateSet(int set) {
    PinSpawnControl& f = field();
    for (auto* sets : {&f.boxSets, &f.barrelSets})
      for (const Ref<GameObject>& s : *sets) s->setActive(false);
    if (set >= 0) f.boxSets[static_cast<size_t>(set)]->setActive(true);
  }
  PlayerSettings& p1() { return *gc().playerSettings1; }
  PlayerSettings& p2() { return *gc().side2(); }
  Vec3 rootOf(PlayerSettings& p) { return p.rootTransform->position(); }
  // Moves a whole body by `d`, every part at once.
  void shift(PlayerSettings& p, const Vec3& d) {
    for (int i = 0; i < body_part::Count; ++i)
      if (Rigidbody* rb = p.aprController->rigid(i)) {
        rb->setPosition(rb->position() + d);
        rb->setVelocity(Vec3(0));
      }
  }
};

TEST_F(HunterField, AWalkersFirstArrowLeavesOneSpawnTimeAfterTheFirstStep) {
  play(false);
  PersonControls thumb(engine(), 1);
  arbaletControl& bow = *gc().arbalet1;
  thumb.stick(Vec2(0, 1));
  const double from = scaledNow();
  ASSERT_TRUE(runner.until([&] { return bow.arrow.get() != nullptr; }, 2));
  EXPECT_NEAR(scaledNow() - from, hunter_tuning::playerSpawnTime, 0.05);
  arrowControl& a = *bow.arrow;
  EXPECT_TRUE(a.inPlay);
  EXPECT_NEAR(a.transform().position().y, hunter_tuning::arrowHeight, 0.1f);
  EXPECT_NEAR(a.transform().forward().y, 0, 1e-3f) << "level";
  EXPECT_EQ(a.whatArrow, 1);
  // Player 2, who has not moved, does not fire.
  EXPECT_FALSE(gc().arbalet2->isStarted);
}

TEST_F(HunterField, AnArrowThatHitsTheOtherSideCostsItTheNormalPoint) {
  for (bool onePlayer : {false, true}) {
    SCOPED_TRACE(onePlayer ? "against the computer" : "two players");
    play(onePlayer);
    onlyCrateSet(-1);
    // Player 1 steps sideways; the body keeps facing the other side.
    PersonControls thumb(engine(), 1);
    thumb.stick(Vec2(0, 0.3f));
    ASSERT_TRUE(runner.until([&] { return gc().sliceFill2 < 100; }, 5));
    EXPECT_FLOAT_EQ(gc().sliceFill2, 100 - field().pinataNormalPoint);
    EXPECT_EQ(p2().arrowCount, 1);
    thumb.releaseAll();
  }
}

TEST_F(HunterField, AnArrowBreaksACrateAndItsPinataComesOutAndWalks) {
  play(false);
  onlyCrateSet(0);
  // The crate in the middle of set 0 stands between the two sides.
  Transform* first = field().boxSets[0]->transform().getChild(0);
  ASSERT_NE(first, nullptr);
  GameObject* crate = &first->gameObject();
  ASSERT_NEAR(crate->transform().position().x, 0, 1e-3f);
  Ref<GameObject> crateRef = crate;
  PersonControls thumb(engine(), 1);
  thumb.stick(Vec2(1, 0));
  ASSERT_TRUE(runner.until([&] { return !crateRef; }, 3)) << "broken";
  // Player 1 holds fire (as a knock-down would) so the pinata can be seen walking.
  thumb.releaseAll();
  gc().arbalet1->stopSuddenArbalet();
  pinataControl* out = nullptr;
  for (pinataControl* p : engine().findObjectsOfType<pinataControl>())
    if (p->inStart) out = p;
  ASSERT_NE(out, nullptr) << "its pinata is out";
  EXPECT_FALSE(out->isBombPinata);
  EXPECT_EQ(out->transform().parent(), &gc().hunterGame->transform());
  EXPECT_NEAR(out->transform().position().x, 0, 0.1f);
  EXPECT_NEAR(out->transform().position().z, 0, 0.1f);
  ASSERT_TRUE(runner.until([&] { return out->isStarted; }, 1));
  runner.seconds(0.3f);
  const Vec3 v = out->rb->velocity();
  EXPECT_GT(std::sqrt(v.x * v.x + v.z * v.z), 0.8f * out->upVelLimit) << "it walks";
  EXPECT_FALSE(out->gotArrow);
}

TEST_F(HunterField, AShotGoldPinataHealsTheShooter) {
  play(false);
  onlyCrateSet(-1);
  gc().sliceFill1 = 50;
  // The second crate of set 0 holds a gold pinata.
  auto* crate = field().boxSets[0]->transform().getChild(1)->gameObject().getComponent<BonusBoxControl>();
  ASSERT_EQ(crate->Bonus.size(), 1u);
  pinataControl* gold = crate->Bonus[0]->getComponent<pinataControl>();
  ASSERT_TRUE(gold->gameObject().compareTag("GoldPinata"));
  // Out of play it stands still in the line between the two sides.
  gold->transform().setParent(&gc().hunterGame->transform());
  gold->transform().setPosition(Vec3(0, 0.5f, 0));
  gold->gameObject().setActive(true);
  PersonControls thumb(engine(), 1);
  thumb.stick(Vec2(0.2f, 0));
  ASSERT_TRUE(runner.until([&] { return gold->gotArrow; }, 3));
  EXPECT_FLOAT_EQ(gc().sliceFill1, 50 - field().pinataGoldPoint);
  EXPECT_EQ(gc().sliceFill2, 100) << "the pinata took the arrow";
}

TEST_F(HunterField, AFallIntoTheOutOfFieldZoneEndsTheRoundOnce) {
  for (bool onePlayer : {false, true}) {
    SCOPED_TRACE(onePlayer ? "against the computer" : "two players");
    store().setInt(keys::p1Rounds, 0);
    store().setInt(keys::p2Rounds, 0);
    play(onePlayer);
    const int before = loads();
    shift(p2(), Vec3(0, -6, 0));
    ASSERT_TRUE(runner.until([&] { return gc().inDead; }, 1));
    EXPECT_EQ(gc().sliceFill2, 0);
    EXPECT_TRUE(p1().isWinner);
    EXPECT_TRUE(p2().isLoser);
    // The hidden player 2 of a one-player round is no winner.
    EXPECT_FALSE(gc().playerSettingsHunter2->isWinner);
    // The winner falling after the decision changes nothing.
    shift(p1(), Vec3(0, -6, 0));
    runner.seconds(0.5f);
    EXPECT_FALSE(p1().isLoser);
    EXPECT_EQ(gc().sliceFill1, 100);
    ASSERT_TRUE(waitLoad(before, 6));
    EXPECT_EQ(store().getInt(keys::p1Rounds), 1);
    EXPECT_EQ(store().getInt(keys::p2Rounds), 0);
  }
}

TEST_F(HunterField, APinataComingNearAWalkerShowsOnItsRadar) {
  play(false);
  onlyCrateSet(-1);
  // The first crate of set 0 holds a normal pinata.
  auto* crate = field().boxSets[0]->transform().getChild(0)->gameObject().getComponent<BonusBoxControl>();
  pinataControl* p = crate->Bonus[0]->getComponent<pinataControl>();
  p->transform().setParent(&gc().hunterGame->transform());
  p->transform().setPosition(rootOf(p1()) + Vec3(2, -0.5f, 0));
  p->gameObject().setActive(true);
  runner.frames(3);
  const auto& listed = field().pinChecker1->pinatasInRadar;
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].get(), &p->transform());
  EXPECT_TRUE(p1().isClosePinata);
  EXPECT_EQ(p1().closestPinata.get(), &p->transform());
  EXPECT_TRUE(field().pinChecker2->pinatasInRadar.empty()) << "player 2 stands far off";
}

TEST_F(HunterField, AnEmptyBarStopsTheLosersCrossbowAndTheField) {
  for (int loser : {1, 2}) {
    SCOPED_TRACE(loser);
    play(true);
    PersonControls thumb(engine(), 1);
    thumb.stick(Vec2(0, 0.5f));
    arbaletControl& bow = loser == 1 ? *gc().arbalet1 : *gc().arbaletBot;
    ASSERT_TRUE(runner.until([&] { return bow.arrow.get() != nullptr; }, 2));
    if (loser == 1)
      gc().pinata1(200);
    else
      gc().pinata2(200);
    EXPECT_TRUE(gc().inDead);
    EXPECT_TRUE(field().isFinished);
    EXPECT_TRUE((loser == 1 ? p1() : p2()).isLoser);
    const arrowControl* last = bow.arrow.get();
    runner.seconds(1.5f);
    EXPECT_EQ(bow.arrow.get(), last) << "it fires no more";
    thumb.releaseAll();
  }
}

TEST_F(HunterField, HealthBarsTakeTheLowColourInTheFirstBandAndTheTopColourWhenFull) {
  play(false);
  GameControl& g = gc();
  struct Case {
    float bar;
    int colour;  // -1: unchanged
  };
  for (Case c : {Case{10, 0}, Case{30, 2}, Case{60, 3}, Case{80, 4}, Case{100, 4}, Case{25, -1}, Case{0, -1}}) {
    SCOPED_TRACE(c.bar);
    g.barImage1->color = Color::black();
    g.player1ColorCheckHunter(c.bar);
    EXPECT_EQ(g.barImage1->color, c.colour < 0 ? Color::black() : g.healthColors[static_cast<size_t>(c.colour)]);
  }
}

// As the camera check of every game: a few seconds into a round both sides
// are in the main camera's view.
TEST_F(HunterField, TheCameraFramesBothSides) {
  struct Row {
    int game;
    bool onePlayer;
  };
  for (Row r : {Row{3, false}, Row{3, true}}) {
    SCOPED_TRACE(r.onePlayer ? "against the computer" : "two players");
    play(r.onePlayer);
    runner.seconds(2);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    for (PlayerSettings* p : {&p1(), &p2()}) {
      const Vec3 v = cam->worldToViewportPoint(rootOf(*p));
      EXPECT_TRUE(v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.9f && v.z > 0) << p->name();
    }
  }
}

// The hunter body reused by the second scene's games never fires.
TEST(HunterCrossbow, AWalkingHunterBodyFiresOnlyInTheFirstScenesGames) {
  for (int game : {3, 12, 15}) {
    SCOPED_TRACE(game);
    HeadlessRunner runner;
    Engine& e = runner.engine();
    log::setPrintLevel(log::Level::Error);
    e.store().setInt(keys::whatGame, game);
    buildGroundFloor(e, Vec3(0), Vec3(20, 1, 20));
    AvatarOptions o;
    o.game = 3;
    GameObject* g = buildPartyAvatar(e, o);
    auto* body = g->getComponent<APRController>();
    auto* bow = e.createObject("Crossbow")->addComponent<arbaletControl>();
    body->arbaletControl = bow;
    body->useControls = true;
    runner.seconds(0.5f);
    auto* stick = body->joystick.get();
    ASSERT_NE(stick, nullptr);
    stick->setAxes(1, 0);
    runner.seconds(0.3f);
    EXPECT_EQ(bow->isStarted, game == 3);
  }
}

}  // namespace
}  // namespace pd::test
