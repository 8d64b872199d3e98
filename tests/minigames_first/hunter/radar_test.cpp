// The avatar's pinata radar and its look at the nearest pinata: what gets
// listed, what stays listed, the clean-ups the field runs, and the end of
// the look when the list empties.
#include "core/avatar/apr_controller.h"
#include "minigames_first/hunter/pinata_checker.h"
#include "platform/diag/log.h"
#include "tests/minigames_first/hunter/hunter_rules_fixture.h"

namespace pd::test {
namespace {

// Builds an avatar whose radar feeds its look, then calls the trigger handlers directly with
// pinata colliders. An accepted pinata goes into pinatasInRadar and starts the look, which
// publishes the nearest one to both the settings hub and the body controller. Entries leave
// through the clean-ups, reached directly or through the field, and not through the trigger exit.
// When the list empties, the look ends and the flags on both components fall together.
class Radar : public HunterRules {
 protected:
  PlayerSettings* hub = nullptr;
  APRController* body = nullptr;
  pinataChecker* radar = nullptr;
  Transform* root = nullptr;
  void SetUp() override {
    HunterRules::SetUp();
    GameObject* avatar = e.createObject("Hunter");
    hub = avatar->addComponent<PlayerSettings>();
    body = avatar->addComponent<APRController>();
    hub->aprController = body;
    // The tests wait 0.25 s for a new nearest pinata, a little longer than this interval; a longer
    // interval here needs longer waits there.
    hub->checkTime = 0.2f;
    root = &e.createObject("Root", &avatar->transform())->transform();
    root->setPosition(Vec3(0, 1, 0));
    hub->rootTransform = root;
    GameObject* tag = e.createObject("RadarTag");
    tag->tag = "Pinata";
    radar = e.createObject("Radar", root)->addComponent<pinataChecker>();
    radar->playerSettings = hub;
    radar->EnemyplayerTagObje = tag;
    // The field reaches the radar through this reference, so shootPinata1 and fireBombByself would
    // clean nothing in these tests without it.
    field->pinChecker1 = radar;
    runner.frames(1);
  }
  // A normal pinata at `x` metres along the floor from the avatar.
  pinataControl* near(float x) {
    pinataControl* p = pinata(Kind::Normal);
    p->gameObject().setActive(true);
    p->transform().setPosition(Vec3(x, 1, 0));
    return p;
  }
  Collider& collider(pinataControl* p) { return *p->gameObject().getComponent<Collider>(); }
  bool listed(pinataControl* p) const {
    for (const Ref<Transform>& t : radar->pinatasInRadar)
      if (t.get() == &p->transform()) return true;
    return false;
  }
};

TEST_F(Radar, ItListsEachUnshotPinataOfItsTagOnceAndKeepsThoseThatLeave) {
  pinataControl* a = near(2);
  pinataControl* shot = near(1);
  // Set before the trigger call, since the flag is judged on entry. This pinata is also nearer
  // than the first one, so listing it by mistake could change the closest too.
  shot->gotArrow = true;
  pinataControl* gold = pinata(Kind::Gold);
  radar->onTriggerEnter(collider(a));
  radar->onTriggerEnter(collider(a));
  radar->onTriggerEnter(collider(shot));
  radar->onTriggerEnter(collider(gold));
  // Four entries leave one: the repeat, the shot pinata and the gold one are all turned away.
  ASSERT_EQ(radar->pinatasInRadar.size(), 1u);
  EXPECT_TRUE(listed(a));
  EXPECT_TRUE(hub->isClosePinata);
  EXPECT_EQ(hub->closestPinata.get(), &a->transform());
  EXPECT_EQ(body->closestPinata.get(), &a->gameObject());
  radar->onTriggerExit(collider(a));
  EXPECT_TRUE(listed(a)) << "leaving the zone keeps the entry";
  EXPECT_TRUE(hub->isClosePinata);
}

TEST_F(Radar, TheLookFindsTheNearestAndTheFirstOfEqualOnes) {
  pinataControl* first = near(3);
  // At x = 3 and x = -3 both are 3 m from the root, so a later equal distance must not replace the
  // earlier find.
  pinataControl* twin = near(-3);
  radar->onTriggerEnter(collider(first));
  radar->onTriggerEnter(collider(twin));
  runner.seconds(0.25f);
  EXPECT_EQ(hub->closestPinata.get(), &first->transform());
  // Listed last but only 1 m away, so the choice follows distance and not list order.
  pinataControl* closer = near(1);
  radar->onTriggerEnter(collider(closer));
  runner.seconds(0.25f);
  EXPECT_EQ(hub->closestPinata.get(), &closer->transform());
}

TEST_F(Radar, CleanUpsDropShotAndGonePinatasAndAnEmptyListEndsTheLook) {
  pinataControl* normal = near(2);
  pinataControl* other = near(4);
  radar->onTriggerEnter(collider(normal));
  radar->onTriggerEnter(collider(other));
  // A recognisable value, so the end of the look can be seen copying it into rotVector.
  body->rotPinataVector = Vec3(1, 0, 2);
  // Shot pinatas go when the field relays a shot.
  normal->gotArrow = true;
  field->shootPinata1(&normal->transform());
  EXPECT_FALSE(listed(normal));
  EXPECT_TRUE(listed(other));
  EXPECT_TRUE(hub->isClosePinata);
  // Gone ones on the bomb clean-up.
  other->gameObject().setActive(false);
  // This clean-up goes by the arrow flag alone, so an inactive pinata without an arrow stays until
  // the bomb clean-up.
  radar->checkIfOffNormal();
  EXPECT_TRUE(listed(other)) << "not shot";
  field->fireBombByself();
  EXPECT_TRUE(radar->pinatasInRadar.empty());
  EXPECT_FALSE(hub->isClosePinata);
  EXPECT_FALSE(body->isClosePinata);
  EXPECT_EQ(body->rotVector, Vec3(1, 0, 2));
  // Half a second covers more than two look intervals, enough for a look that was still running to
  // raise the flag again.
  hub->closestPinata = nullptr;
  runner.seconds(0.5f);
  EXPECT_FALSE(hub->isClosePinata) << "the look has ended";
}

TEST_F(Radar, AColliderWithThePinataTagButNoControllerIsIgnoredWithOneWarning) {
  Collider* fake = tagged("Fake", "Pinata");
  log::clearRecorded();
  radar->onTriggerEnter(*fake);
  // The second entry of the same collider must add neither a list entry nor another warning.
  radar->onTriggerEnter(*fake);
  EXPECT_TRUE(radar->pinatasInRadar.empty());
  EXPECT_EQ(log::countContaining("has no pinata controller"), 1);
}

}  // namespace
}  // namespace pd::test
