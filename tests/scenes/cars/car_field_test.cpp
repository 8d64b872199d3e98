// The two car fields headless: the real scene, the cars driven through
// their joysticks and keys, and what goals, splashes and police hits do to
// the round, the cars and the drivers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/match_events.h"
#include "minigames_first/cars/car_controller.h"
#include "minigames_first/cars/puck_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/input/joystick.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/cars/car_tuning.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd {
namespace {

class CarField : public ::testing::Test {
 protected:
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameControl* gc = nullptr;
  std::vector<RoundCounted> rounds;
  MatchEvents::Subscription listening;

  // Game 4 or 10, two players or against the computer; the round is in play.
  void play(int game, bool againstComputer) {
    log::setPrintLevel(log::Level::Error);
    registerScenes(e);
    listening = e.module<MatchEvents>().subscribe({[this](const RoundCounted& r) { rounds.push_back(r); }, {}});
    e.store().setInt(keys::whatGame, game);
    e.store().setInt(keys::inBot, againstComputer ? 1 : 0);
    ASSERT_TRUE(runner.load(scene_names::Game));
    ASSERT_TRUE(runner.until([&] { return (gc = e.findObjectOfType<GameControl>()) && gc->isStarted; }, 10));
  }
  carController& car(PlayerSettings* p) { return *p->carController.get(); }
  carController& car1() { return car(gc->playerSettings1.get()); }
  carController& car2() { return car(gc->side2()); }
  carController& police() {
    return car(gc->soccerGame && gc->soccerGame->activeSelf() ? gc->playerSettingsPolice.get()
                                                             : gc->playerSettingsPoliceDrop.get());
  }
  void moveTo(carController& c, const Vec3& at) {
    Rigidbody* rb = c.body();
    rb->setPosition(at);
    rb->setVelocity(Vec3(0));
    c.transform().setPosition(at);
  }
  // A police car's contact, as the physics reports it.
  void policeHits(carController& c) {
    Collision hit;
    hit.gameObject = &police().transform().find("PoliceCollider")->gameObject();
    hit.rigidbody = police().body();
    c.onCollisionEnter(hit);
  }
};

TEST_F(CarField, APuckInTheRightGoalScoresForPlayerOneOnceAndNoCarDrivesAfter) {
  play(4, /*againstComputer=*/false);
  const int money = e.store().getInt(keys::moneyPR);
  GameObject* puck = e.findWithTag("Puck");
  GameObject* right = e.findWithTag("RightWall");
  GameObject* left = e.findWithTag("LeftWall");
  ASSERT_TRUE(puck && right && left);
  auto* rb = puck->getComponent<Rigidbody>();
  rb->setPosition(right->transform().position());
  rb->setVelocity(Vec3(0));
  ASSERT_TRUE(runner.until([&] { return gc->inDead; }, 1)) << "the goal decides the round";
  EXPECT_TRUE(puck->getComponent<puckControl>()->isGoal);
  // The same puck then reaching the other goal counts for nobody.
  rb->setPosition(left->transform().position());
  // Both drivers push their sticks; no car may move off under them.
  gc->playerSettings1->carController->joystick->setAxes(1, 0);
  gc->playerSettings2->carController->joystick->setAxes(-1, 0);
  const Vec3 from1 = car1().transform().position(), from2 = car2().transform().position();
  runner.seconds(1);
  EXPECT_FALSE(car1().useControls);
  EXPECT_FALSE(car2().useControls);
  EXPECT_FALSE(police().isStarted) << "the police car stops with the goal";
  EXPECT_LT(magnitude(car1().transform().position() - from1), 1.0f);
  EXPECT_LT(magnitude(car2().transform().position() - from2), 1.0f);
  EXPECT_TRUE(gc->playerSettings1->isWinner);
  EXPECT_TRUE(gc->playerSettings2->isLoser);
  ASSERT_TRUE(runner.until([&] { return !rounds.empty(); }, 10));
  runner.seconds(1);
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0].winner, 1);
  EXPECT_EQ(e.store().getInt(keys::moneyPR), money + 10) << "ten coins for a person's goal";
}

TEST_F(CarField, TwoCarsSplashingWithinHalfASecondGiveOneResultTheFirstCars) {
  play(10, /*againstComputer=*/true);
  const int money = e.store().getInt(keys::moneyPR);
  GameObject* water = e.findByName("DeepWater");
  ASSERT_NE(water, nullptr);
  const Vec3 under = water->transform().position();
  moveTo(car1(), under);
  runner.seconds(0.2f);
  moveTo(car2(), under + Vec3(3, 0, 0));
  ASSERT_TRUE(runner.until([&] { return !rounds.empty(); }, 10));
  runner.seconds(1);
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0].winner, 2) << "player 1's car went in first";
  EXPECT_TRUE(car1().body()->isKinematic());
  EXPECT_TRUE(car2().body()->isKinematic()) << "both cars sink";
  EXPECT_EQ(e.store().getInt(keys::moneyPR), money) << "a drop round pays nothing";
}

// The bar's height and the lamps' colour at each level a police hit leaves.
TEST_F(CarField, PoliceHitsTakeOneLevelPerHalfSecondAndAnEmptyCarIsBackWholeAfterThreeSeconds) {
  play(4, /*againstComputer=*/false);
  carController& c = car1();
  struct Level {
    int left;
    Color lamps;
  };
  const Color green(78.0f / 255, 1, 0, 1), yellow(243.0f / 255, 1, 0, 1), red(1, 5.0f / 255, 0, 1);
  const Level levels[] = {{4, green}, {3, yellow}, {2, red}, {1, red}};
  for (const Level& l : levels) {
    SCOPED_TRACE("level " + std::to_string(l.left));
    policeHits(c);
    policeHits(c);  // the same contact again within the half second
    EXPECT_EQ(c.whatCapacity, l.left);
    EXPECT_FLOAT_EQ(c.capacityMain->localScale().y, car_tuning::barHeights[l.left]);
    const Color lamp = c.capacityMainChild.front()->getComponent<MeshRenderer>()->material()->color;
    EXPECT_EQ(lamp, l.lamps);
    EXPECT_TRUE(c.capacityMainChildPartical->activeSelf()) << "smoke while damaged";
    runner.seconds(0.55f);
  }
  EXPECT_TRUE(c.teksefer) << "the last level blinks";
  policeHits(c);
  EXPECT_EQ(c.whatCapacity, 0);
  EXPECT_FALSE(c.isStarted) << "out";
  EXPECT_FALSE(c.useControls);
  runner.seconds(1);
  policeHits(c);  // hit while out: still back three seconds after it went out
  EXPECT_EQ(c.whatCapacity, 0);
  runner.seconds(2.1f);
  EXPECT_EQ(c.whatCapacity, 5);
  EXPECT_TRUE(c.isStarted);
  EXPECT_TRUE(c.useControls);
  EXPECT_FALSE(c.capacityMainChildPartical->activeSelf());
  EXPECT_FLOAT_EQ(c.capacityMain->localScale().y, 0);
}

TEST_F(CarField, ACarThatRunsOutJustBeforeTheGoalStaysStoppedAfterIt) {
  play(4, /*againstComputer=*/true);
  carController& c = car1();
  c.whatCapacity = 1;
  policeHits(c);
  ASSERT_FALSE(c.isStarted);
  gc->point2();
  runner.seconds(3.5f);
  EXPECT_FALSE(c.isStarted) << "the round is over; its reset does not restart it";
  EXPECT_FALSE(c.useControls);
}

// Which car the police chases: the nearer running one; ties and both out go
// to player 1.
TEST_F(CarField, ThePoliceChasesTheNearerRunningCar) {
  play(10, /*againstComputer=*/false);
  carController& p = police();
  p.stopPoliceCar();  // the choice is made by hand below
  struct Case {
    const char* name;
    float x1, x2;  // metres from the police car along x
    bool run1, run2;
    int chased;  // 1 or 2
  };
  const Case cases[] = {
      {"player 1 nearer", 2, -4, true, true, 1},     {"player 2 nearer", 4, -2, true, true, 2},
      {"a tie", 3, -3, true, true, 1},               {"player 1 out", 1, -5, false, true, 2},
      {"player 2 out", 5, -1, true, false, 1},       {"both out", 5, -1, false, false, 1},
  };
  const Vec3 at = p.transform().position();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    car1().transform().setPosition(at + Vec3(k.x1, 0, 0));
    car2().transform().setPosition(at + Vec3(k.x2, 0, 0));
    car1().isStarted = k.run1;
    car2().isStarted = k.run2;
    p.chooseTarget();
    EXPECT_EQ(p.targetTransform.get(), &(k.chased == 1 ? car1() : car2()).transform());
  }
}

// Full stick along the near side for a second: the velocity closes on the
// target speed at the drive rate, v = top (1 - e^(-rate t)) less what the
// body's drag takes.
class CarSpeed : public CarField, public ::testing::WithParamInterface<bool> {};

TEST_P(CarSpeed, FullStickApproachesItsTopSpeedThenEasesOffKeepingItsHeading) {
  const bool againstComputer = GetParam();
  play(4, againstComputer);
  police().stopPoliceCar();
  carController& c = car1();
  moveTo(c, Vec3(-8, c.transform().position().y, -4.5f));
  c.joystick->setAxes(1, 0);
  runner.seconds(1);
  // Player 1 against the computer reads its stick twice over.
  const float top = (againstComputer ? 2 : 1) * car_tuning::moveSpeed;
  const float v = c.body()->velocity().x;
  EXPECT_GT(v, 0.7f * top);
  EXPECT_LT(v, top * (1 - std::exp(-car_tuning::moveLerp)));
  // Let go: it slows by the stop rate and keeps its last heading.
  c.joystick->setAxes(0, 0);
  const float before = c.body()->velocity().x;
  runner.seconds(0.5f);
  const float after = c.body()->velocity().x;
  EXPECT_LT(after, before * std::exp(-0.5f * car_tuning::stopLerp) * 1.1f);
  EXPECT_GT(after, 0.1f * before) << "it eases off rather than stopping dead";
  EXPECT_GT(c.transform().forward().x, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(BothModes, CarSpeed, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? "AgainstTheComputer" : "TwoPlayers";
                         });

TEST_F(CarField, HoldingWDrivesPlayerOnesCarUpThePitch) {
  play(4, /*againstComputer=*/false);
  police().stopPoliceCar();
  carController& c = car1();
  const Vec3 from = c.transform().position();
  input::press(KeyCode::W);
  runner.seconds(1);
  input::release(KeyCode::W);
  runner.frames(1);
  EXPECT_GT(c.transform().position().z - from.z, 2) << "W drives it towards the far side";
  EXPECT_NEAR(c.transform().position().x, from.x, 1);
  EXPECT_LT(magnitude(car2().body()->velocity()), 0.5f) << "player 2's car does not answer W";
}

}  // namespace
}  // namespace pd
