// Serving: an order leaves the hand after its kind's delay and flies from
// the drink's hand position toward the customer; with no item ready nothing
// flies but the hands still empty.
#include <functional>

#include "minigames_second/restaurant/burger_control.h"
#include "minigames_second/restaurant/stick_control.h"
#include "platform/physics/collider.h"
#include "tests/core/carry/carry_fixture.h"

namespace pd::test {

// A row holds pointers to members rather than objects, so the constant table can be applied to the
// hub and floor that each test builds afresh: the list is reached through floor and the hand
// through the carrier's hub.
struct Kind {
  const char* name;
  std::function<void(PlayerSettings&)> open;
  std::function<void(PlayerSettings&, Transform*, Rigidbody*)> send;
  std::vector<Ref<stickControl>> burgerControl::*items;
  Ref<GameObject> PlayerSettings::*hand;
  // Seconds from the send call until the item leaves its list and the hand closes. The throw test
  // looks 0.05 s before and after it, so a delay of 0.4 is sampled at 0.35 and 0.45.
  float delay;
};

// The order matters: the test without a ready item picks the burger row by index 2.
const Kind kinds[] = {
    {"fanta", [](PlayerSettings& p) { p.fantaOpen(); },
     [](PlayerSettings& p, Transform* c, Rigidbody* h) { p.sendFantaOrder(c, h); }, &burgerControl::fantaControls,
     &PlayerSettings::fantaGame, 0.4f},
    {"coke", [](PlayerSettings& p) { p.cokeOpen(); },
     [](PlayerSettings& p, Transform* c, Rigidbody* h) { p.sendCokeOrder(c, h); }, &burgerControl::cokeControls,
     &PlayerSettings::cokeGame, 0.3f},
    {"burger", [](PlayerSettings& p) { p.burgerOpen(); },
     [](PlayerSettings& p, Transform* c, Rigidbody* h) { p.sendBurgerOrder(c, h); }, &burgerControl::burgerControls,
     &PlayerSettings::burgerGame, 0.3f},
};

class Serve : public ::testing::Test {
 protected:
  HeadlessRunner run;
  Carrier a;
  burgerControl* floor = nullptr;
  Transform* customer = nullptr;
  Rigidbody* head = nullptr;

  // Links the hub to the floor and the hands first, runs half a second, and calls startBurger
  // last, so the restaurant mode begins with its references in place.
  void SetUp() override {
    buildGroundFloor(run.engine(), Vec3(0), Vec3(40, 1, 40));
    a = spawnCarrier(run.engine(), 12);
    a.hub->orderForce = 8;
    a.hub->rootParent = &a.object->transform();
    floor = run.engine().createObject("BurgerControl")->addComponent<burgerControl>();
    a.hub->burgerControl = floor;
    // The hand objects sit apart, so the throw's start tells them apart.
    const char* names[] = {"Fanta", "Coke", "Burger"};
    Ref<GameObject>* hands[] = {&a.hub->fantaGame, &a.hub->cokeGame, &a.hub->burgerGame};
    for (int i = 0; i < 3; ++i) {
      GameObject* g = run.engine().createObject(names[i]);
      // The hands stand at x 0.3, 1.3 and 2.3 with equal y and z. A throw from the wrong one
      // starts at least 1 m off, far beyond the 1e-4 tolerance on the direction.
      g->transform().setPosition(Vec3(0.3f + i, 1.6f, 0.3f));
      g->setActive(false);
      *hands[i] = g;
    }
    GameObject* c = run.engine().createObject("Customer");
    c->transform().setPosition(Vec3(-3, 1.5f, 6));
    customer = &c->transform();
    head = c->addComponent<Rigidbody>();
    // Kinematic, so the customer does not fall and the aim point holds still through the three
    // throws.
    head->setKinematic(true);
    run.seconds(0.5f);
    a.hub->startBurger();
  }

  // The item waits inactive in the floor's list, so its turning active marks the throw. Gravity is
  // off to keep the velocity read a moment after launch equal to the launch velocity.
  stickControl* readyItem(const Kind& k) {
    GameObject* g = run.engine().createObject(std::string(k.name) + "Item");
    g->addComponent<SphereCollider>()->setRadius(0.1f);
    g->addComponent<Rigidbody>()->setUseGravity(false);
    auto* item = g->addComponent<stickControl>();
    g->setActive(false);
    (floor->*k.items).push_back(item);
    return item;
  }
};

// One carrier serves the three kinds in turn, so each pass has to leave the hands empty and the
// target cleared for the next one.
TEST_F(Serve, OrderIsThrownTowardTheCustomer) {
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    stickControl* item = readyItem(k);
    k.open(*a.hub);
    GameObject& hand = *(a.hub->*k.hand);
    EXPECT_TRUE(hand.activeSelf());
    k.send(*a.hub, customer, head);
    EXPECT_TRUE(a.body->isClosePinata);
    EXPECT_EQ(a.body->closestPinata.get(), &customer->gameObject());
    EXPECT_TRUE(same(a.rightArm(), a.hub->targetQuatForSend));

    run.seconds(k.delay - 0.05f);
    EXPECT_EQ((floor->*k.items).size(), 1u);
    run.seconds(0.1f);  // the hand closes
    EXPECT_TRUE((floor->*k.items).empty());
    EXPECT_EQ(item->whatPlayer, 1);
    EXPECT_FALSE(hand.activeSelf());
    EXPECT_FALSE(a.hub->hasBurger);
    EXPECT_TRUE(same(a.rightArm(), a.hub->baseQuatRight));
    // The item has left the list here but is still inactive: closing the hand and launching are
    // two steps, and the launch shows in the next 0.1 s.
    EXPECT_FALSE(item->gameObject().activeSelf());

    run.seconds(0.1f);  // thrown
    // The fanta hand is the start point for coke and burger too, whichever hand was open.
    Vec3 from = a.hub->fantaGame->transform().position();
    Vec3 aim = normalized(customer->position() - from);
    ASSERT_TRUE(item->gameObject().activeSelf());
    // The stored direction is the full offset, not a unit vector, while the speed comes from
    // orderForce. From (0.3, 1.6, 0.3) to (-3, 1.5, 6) the offset is (-3.3, -0.1, 5.7), about 6.59
    // long, which at force 8 gives a velocity near (-4.0, -0.1, 6.9).
    EXPECT_NEAR(glm::distance(item->forceDirection, customer->position() - from), 0, 1e-4f);
    EXPECT_EQ(item->whatHeadRb.get(), head);
    Vec3 v = item->gameObject().getComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(glm::distance(v, aim * 8.0f), 0, 0.05f);
    EXPECT_FALSE(a.body->isClosePinata);
    EXPECT_FALSE(a.body->closestPinata);
  }
}

// No readyItem call is made, so the burger list has nothing to give when the 0.3 s delay ends; the
// 0.5 s run goes well past it.
TEST_F(Serve, NoItemReadyThrowsNothingButEmptiesTheHands) {
  const Kind& burger = kinds[2];
  burger.open(*a.hub);
  burger.send(*a.hub, customer, head);
  run.seconds(0.5f);
  EXPECT_FALSE(a.hub->stickControl);
  EXPECT_FALSE(a.hub->hasBurger);
  EXPECT_FALSE(a.hub->burgerGame->activeSelf());
  EXPECT_FALSE(a.body->isClosePinata);
  EXPECT_TRUE(same(a.rightArm(), a.hub->baseQuatRight));
}

// The three kinds are opened with no serving in between, so the single clean call fails the test
// if it leaves an earlier opened hand active.
TEST_F(Serve, TrashEmptiesEveryHand) {
  for (const Kind& k : kinds) k.open(*a.hub);
  a.hub->cleanHandsForTrash();
  for (const Kind& k : kinds) EXPECT_FALSE((a.hub->*k.hand)->activeSelf()) << k.name;
  EXPECT_FALSE(a.hub->hasBurger);
  EXPECT_TRUE(same(a.rightArm(), a.hub->baseQuatRight));
}

}  // namespace pd::test
