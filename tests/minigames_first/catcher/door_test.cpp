// A door scores a delivery only for its own side, with a chicken in the
// hands, facing into the door, and one at a time; the cage scores it 0.5 s
// after the avatar came in.
#include "tests/minigames_first/catcher/catcher_rules.h"

#include "minigames_first/catcher/chicken_catch_control.h"
#include "minigames_first/catcher/door_control.h"

namespace pd::test {
namespace {

class Doors : public CatcherRules {
 protected:
  chickenCatchControl* cage = nullptr;
  doorControl* doors[2] = {};
  void SetUp() override {
    CatcherRules::SetUp();
    cage = e.createObject("Cage")->addComponent<chickenCatchControl>();
    cage->gameControl = match;
    cage->whatPoint = 25;
    for (int side = 1; side <= 2; ++side) {
      doorControl* d = e.createObject("DoorZone" + std::to_string(side))->addComponent<doorControl>();
      d->whatDoor = side;
      d->catchControl = cage;
      doors[side - 1] = d;
    }
  }
  float& bar(int side) { return side == 1 ? match->sliceFill1 : match->sliceFill2; }
  // An avatar of `side` that walks into `door` carrying (or not), its root
  // turned to `yaw` degrees.
  LightAvatar carrier(int side, float yaw, bool carrying = true) {
    LightAvatar a = avatar(side, Vec3(0));
    a.root().setLocalEulerAngles(Vec3(0, yaw, 0));
    a.hub->inHand = carrying;
    return a;
  }
};

struct YawCase {
  int door;
  float yaw;
  bool scores;
};

TEST_F(Doors, FacingIntoTheDoorMeansALocalYawStrictlyInsideItsWindow) {
  const YawCase cases[] = {{1, 220, false}, {1, 221, true}, {1, 270, true}, {1, 319, true}, {1, 320, false},
                           {1, 90, false},  {2, 40, false}, {2, 41, true},  {2, 139, true}, {2, 140, false},
                           {2, 270, false}};
  for (const YawCase& c : cases) {
    SCOPED_TRACE("door " + std::to_string(c.door) + " at yaw " + std::to_string(c.yaw));
    bar(1) = bar(2) = 0;
    LightAvatar a = carrier(c.door, c.yaw);
    doors[c.door - 1]->onTriggerEnter(*a.part);
    runner.seconds(0.45f);
    EXPECT_FLOAT_EQ(bar(c.door), 0) << "not before half a second";
    runner.seconds(0.1f);
    EXPECT_FLOAT_EQ(bar(c.door), c.scores ? 25 : 0);
    EXPECT_EQ(a.hub->inHand, !c.scores) << "a delivery throws the chicken";
    EXPECT_EQ(c.door == 1 ? a.hub->DoorActive : a.hub->DoorActive2, c.scores) << "and ends the door's blink";
    EXPECT_FLOAT_EQ(bar(3 - c.door), 0);
  }
}

TEST_F(Doors, EntriesThatDoNotCountAreIgnored) {
  struct Case {
    const char* name;
    int door, side;
    bool carrying;
  };
  for (const Case& c : {Case{"a player 1 collider at door 2", 2, 1, true},
                        Case{"a player 2 collider at door 1", 1, 2, true},
                        Case{"empty hands", 1, 1, false}}) {
    SCOPED_TRACE(c.name);
    LightAvatar a = carrier(c.side, c.door == 1 ? 270 : 90, c.carrying);
    doors[c.door - 1]->onTriggerEnter(*a.part);
    EXPECT_FALSE(doors[c.door - 1]->inDoor);
    runner.seconds(1);
    EXPECT_FLOAT_EQ(bar(1), 0);
    EXPECT_FLOAT_EQ(bar(2), 0);
  }
}

// A second carrier coming in while a delivery is under way is not counted;
// once the throw has gone, the door counts again.
TEST_F(Doors, OneDeliveryAtATime) {
  LightAvatar first = carrier(2, 90), second = carrier(2, 90);
  doors[1]->onTriggerEnter(*first.part);
  runner.seconds(0.1f);
  doors[1]->onTriggerEnter(*second.part);
  runner.seconds(1);
  EXPECT_FLOAT_EQ(bar(2), 25);
  EXPECT_TRUE(second.hub->inHand);
  doors[1]->onTriggerEnter(*second.part);
  runner.seconds(1);
  EXPECT_FLOAT_EQ(bar(2), 50);
}

}  // namespace
}  // namespace pd::test
