// The restaurant's burger stick: parked on it, controlled after 0.85 s,
// released by a key, free to ride again 0.3 s later.
#include "minigames_second/restaurant/burger_bot_controller.h"
#include "platform/input/input_system.h"
#include "tests/core/carry/carry_fixture.h"

namespace pd::test {

class StickRide : public ::testing::Test {
 protected:
  HeadlessRunner run;
  Carrier a;
  Transform* stick = nullptr;

  // The restaurant floor lies 1 m below the stick track's root height.
  void SetUp() override {
    buildGroundFloor(run.engine(), Vec3(0, -6.8f, 0), Vec3(40, 1, 40));
    stick = &run.engine().createObject("BurgerStick")->transform();
    stick->setPosition(Vec3(2, -5.8f, 0));
  }
  void spawn(bool bot) {
    a = spawnCarrier(run.engine(), 12, Vec3(0, -6.8f, 0), bot);
    a.hub->burgerParent = stick;
    a.hub->rootParent = &a.object->transform();
    a.hub->forward = KeyCode::W;
    run.seconds(0.5f);
    a.hub->startBurger();
  }
};

TEST_F(StickRide, SequenceOnItsTimings) {
  spawn(false);
  a.hub->burgerStick();
  EXPECT_EQ(a.root().parent(), stick);
  EXPECT_FLOAT_EQ(a.root().position().y, -5.8f);
  EXPECT_TRUE(a.rootRb().isKinematic());
  EXPECT_FALSE(a.body->useControls);
  EXPECT_GT(dot(a.root().forward(), Vec3(1, 0, 0)), 0.99f);  // faces the stick
  EXPECT_TRUE(same(a.rightArm(), a.hub->burgerQuatRight));
  EXPECT_TRUE(same(a.hub->rightArmJoint2->targetRotation(), a.hub->burgerQuatRight2));

  run.seconds(0.8f);
  EXPECT_FALSE(a.hub->stickControlled);
  a.hub->burgerStick();  // already riding: ignored
  run.seconds(0.1f);
  EXPECT_TRUE(a.hub->stickControlled);

  input::press(KeyCode::W);
  run.frames(1);
  input::release(KeyCode::W);
  EXPECT_FALSE(a.hub->stickControlled);
  EXPECT_EQ(a.root().parent(), &a.object->transform());
  EXPECT_FALSE(a.rootRb().isKinematic());
  EXPECT_TRUE(a.body->useControls);
  EXPECT_TRUE(same(a.rightArm(), a.hub->baseQuatRight));
  EXPECT_TRUE(a.hub->burgerSticked);
  run.seconds(0.25f);
  EXPECT_TRUE(a.hub->burgerSticked);
  run.seconds(0.1f);
  EXPECT_FALSE(a.hub->burgerSticked);
}

TEST_F(StickRide, ComputerIsHandedTheStick) {
  spawn(true);
  auto* bot = run.engine().createObject("BurgerBot")->addComponent<BurgerBotController>();
  a.hub->burgerBotController = bot;
  a.hub->burgerStick();
  run.seconds(0.9f);
  EXPECT_TRUE(bot->stickControlled);
  EXPECT_FALSE(a.hub->stickControlled);
}

// Right on top of the stick there is no direction to face: keep the heading.
TEST_F(StickRide, ParkedOnTheStickKeepsItsHeading) {
  spawn(false);
  Vec3 p = a.root().position();
  stick->setPosition(Vec3(p.x, -5.8f, p.z));
  Quat before = a.root().rotation();
  a.hub->burgerStick();
  EXPECT_TRUE(same(a.root().rotation(), before));
  a.hub->burgerOut();
  EXPECT_TRUE(same(a.root().rotation(), before));
  EXPECT_EQ(a.body->rotVector, Vec3(0));
  EXPECT_TRUE(a.body->WalkForward);
}

// A burger finished on the stick ends the ride with the burger raised.
TEST_F(StickRide, ReadyBurgerEndsTheRide) {
  spawn(false);
  GameObject* burger = run.engine().createObject("BurgerInHand", &a.root());
  burger->setActive(false);
  a.hub->burgerGame = burger;
  a.hub->burgerStick();
  run.seconds(0.9f);
  a.hub->burgerOpen();
  EXPECT_TRUE(a.hub->hasBurger);
  EXPECT_TRUE(burger->activeSelf());
  EXPECT_FALSE(a.rootRb().isKinematic());
  EXPECT_TRUE(same(a.rightArm(), a.hub->targetQuatRight3));
  EXPECT_TRUE(same(a.leftArm(), a.hub->baseQuatLeft));
}

}  // namespace pd::test
