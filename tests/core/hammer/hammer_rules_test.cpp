/*
 * Tests the rules of the hammer game. Where a rule starts from a touch, the test calls the
 * collision or trigger handler directly with a hand-made contact, so no physics has to bring the
 * objects together. The shared fixture builds a blue side 1 and a red side 2; strikes, bullets and
 * wall zones end in the isWinner and isDead flags of their settings, while pickups and power-ups
 * change the state of a hammer head. Timed behaviour is checked by stepping the runner to either
 * side of each limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/hammer/bonus_control.h"
#include "core/hammer/bot_controller.h"
#include "core/hammer/bullet_control.h"
#include "core/hammer/chicken_control.h"
#include "core/hammer/collision_control.h"
#include "core/hammer/hammer_match.h"
#include "core/hammer/hammer_set.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/match_games.h"
#include "platform/anim/legacy_animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/crates/prop_templates.h"

using namespace pd;

namespace {

// Two bare avatars, each with a hammer head, and the parts a hit can land
// on. No bodies: the rules are what is under test.
struct HammerRules : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  PlayerSettings *blue = nullptr, *red = nullptr;
  CollisionControl *blueHammer = nullptr, *redHammer = nullptr;
  GameObject *bluePart = nullptr, *redPart = nullptr;

  void SetUp() override {
    blue = avatar("Blue", 1, blueHammer, bluePart);
    red = avatar("Red", 2, redHammer, redPart);
    runner.frames(1);
  }
  PlayerSettings* avatar(const char* name, int side, CollisionControl*& rules, GameObject*& part) {
    GameObject* g = e.createObject(name);
    auto* p = g->addComponent<PlayerSettings>();
    p->whatPlayer = side;
    // Body is a child of the object that holds the settings and has none itself, so a strike on it
    // must be traced back to its owner.
    part = e.createObject("Body", &g->transform());
    part->tag = side == 1 ? "player1" : "player2";
    GameObject* head = e.createObject("Head", &g->transform());
    head->tag = "Hammer";
    rules = head->addComponent<CollisionControl>();
    rules->whatPlayer = side;
    // Power-up times follow from this: 2 s for the short ones and 4 s for those that last twice as
    // long.
    rules->bonusTime = 2;
    auto* anim = head->addComponent<Animation>();
    anim->playAutomatically = false;
    for (const char* clip : {"Default", "Bigger", "Smaller", "twohammer"}) anim->addClip(AnimationClip(clip, 0.2f));
    rules->hammerAnim = anim;
    p->collisionControl = rules;
    return p;
  }
  // The collision keeps the address of the touched object, so that object must outlive the call.
  // The point defaults to the origin for tests that do not care where the contact was.
  static Collision touch(GameObject& other, const Vec3& at = Vec3(0)) {
    Collision c;
    c.gameObject = &other;
    ContactPoint p;
    p.point = at;
    c.contacts.push_back(p);
    return c;
  }
};

}  // namespace

TEST_F(HammerRules, FirstStrikeWinsAndAHammerStrikesOnce) {
  blueHammer->onCollisionEnter(touch(*redPart, Vec3(1, 2, 3)));
  EXPECT_TRUE(blue->isWinner);
  EXPECT_TRUE(red->isDead);
  EXPECT_EQ(blueHammer->targetPlayerSettings.get(), red);
  EXPECT_TRUE(blueHammer->getHit);
  EXPECT_EQ(blueHammer->collisionPoint, Vec3(1, 2, 3));
  // The other strike of the same step finds a winner and a downed avatar.
  redHammer->onCollisionEnter(touch(*bluePart));
  EXPECT_FALSE(blue->isDead);
  EXPECT_FALSE(red->isWinner);
}

TEST_F(HammerRules, OwnSideAndBareObjectsAreNotStruck) {
  blueHammer->onCollisionEnter(touch(*bluePart));
  GameObject* floor = e.createObject("Floor");
  // The floor has neither a player tag nor settings, so the handler must cope with finding no one
  // to strike.
  blueHammer->onCollisionEnter(touch(*floor));
  EXPECT_FALSE(blueHammer->getHit);
  EXPECT_FALSE(blue->isWinner);
  EXPECT_FALSE(blue->isDead);
}

TEST_F(HammerRules, PowerUpsLastTheirTimeAndRefuseASecond) {
  struct Case {
    std::function<void(CollisionControl&)> check;
    const char* clip;
    float lasts;
  };
  // With bonusTime at 2, CheckBigger and CheckFire run for 2 x 2 = 4 s and the other two for 2 s.
  // CheckFire shares the Smaller clip, so two rows carry the same trace label.
  const Case cases[] = {{[](CollisionControl& h) { h.CheckBigger(); }, "Bigger", 4},
                        {[](CollisionControl& h) { h.CheckSmaller(); }, "Smaller", 2},
                        {[](CollisionControl& h) { h.CheckTwoHammer(); }, "twohammer", 2},
                        {[](CollisionControl& h) { h.CheckFire(); }, "Smaller", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    c.check(*blueHammer);
    EXPECT_TRUE(blueHammer->inBonus);
    EXPECT_EQ(blueHammer->hammerAnim->currentClip(), c.clip);
    blueHammer->CheckTwoHammer();  // refused while one runs
    EXPECT_EQ(blueHammer->hammerAnim->currentClip(), c.clip);
    // Stops 0.1 s short of the end and then passes it by 0.1 s, so a 4 s power-up is looked at
    // near 3.9 and 4.1 s. This also leaves the head free for the next row.
    runner.seconds(c.lasts - 0.1f);
    EXPECT_TRUE(blueHammer->inBonus);
    runner.seconds(0.2f);
    EXPECT_FALSE(blueHammer->inBonus);
    EXPECT_EQ(blueHammer->hammerAnim->currentClip(), "Default");
    EXPECT_FALSE(blueHammer->inHammerGun);
  }
}

TEST_F(HammerRules, GunFiresEveryIntervalWhileItsPowerUpLasts) {
  GameObject* bullet = e.createObject("Bullet");
  bullet->setActive(false);
  bullet->addComponent<BulletControl>()->bulletVel = 0;
  GameObject* muzzle = e.createObject("Muzzle");
  GameObject* gun = e.createObject("Gun");
  gun->setActive(false);
  blueHammer->bullet = bullet;
  blueHammer->bulletPos = &muzzle->transform();
  blueHammer->hammerGun = gun;
  blueHammer->gunFireTime = 0.3f;  // a bullet every 0.5 s
  blueHammer->CheckFire();
  EXPECT_TRUE(gun->activeSelf());
  // Bullets live 1.5 s, so count every one ever seen.
  std::set<uint64_t> seen;
  // Advances one frame at a time because a look at the end alone would miss bullets that have
  // already expired. Ids are collected rather than pointers, as a freed address may be used again.
  auto run = [&](float seconds) {
    for (int f = 0; f < static_cast<int>(std::lround(seconds * 60)); ++f) {
      runner.frames(1);
      for (BulletControl* b : e.findObjectsOfType<BulletControl>())
        if (b->myCollisionControl.get() == blueHammer) seen.insert(b->instanceId());
    }
  };
  run(1.2f);
  EXPECT_EQ(seen.size(), 2u) << "at 0.3 and 0.8 s";
  // Now 4.2 s in total: shots at 0.3, 0.8, 1.3 and so on up to 3.8 s make eight.
  run(3.0f);
  EXPECT_FALSE(gun->activeSelf()) << "the gun goes with its power-up after 2 x bonusTime";
  EXPECT_EQ(seen.size(), 8u) << "one every 0.5 s up to 4 s";
  // Had the gun gone on, shots at 4.3 and 4.8 s would raise the count to ten.
  run(1.0f);
  EXPECT_EQ(seen.size(), 8u);
}

TEST_F(HammerRules, BulletsKnockOutOnlyTheOtherSide) {
  GameObject* shot = e.createObject("Bullet");
  auto* b = shot->addComponent<BulletControl>();
  b->whatPlayer = 1;
  b->myCollisionControl = blueHammer;
  runner.frames(1);
  b->onCollisionEnter(touch(*bluePart));
  runner.frames(1);
  EXPECT_TRUE(shot->activeSelf()) << "its own side: flies on";
  EXPECT_FALSE(blue->isDead);
  b->onCollisionEnter(touch(*redPart));
  EXPECT_TRUE(blue->isWinner);
  EXPECT_TRUE(red->isDead);
  runner.frames(1);
  EXPECT_EQ(e.findObjectOfType<BulletControl>(), nullptr);
}

TEST_F(HammerRules, BulletLoseIgnoresTheWrongSide) {
  redHammer->bulletShotLose(2, Vec3(0));  // a bullet that hit a "player1" collider
  blueHammer->bulletShotLose(3, Vec3(0));
  EXPECT_FALSE(red->isDead);
  EXPECT_FALSE(blue->isDead);
  // 2 stands for a hit on side 1, so the value that red ignored above now downs blue.
  blueHammer->bulletShotLose(2, Vec3(0));
  EXPECT_TRUE(blue->isDead);
}

TEST_F(HammerRules, PickupsWaitThenGoToTheToucherAndCoinsPayAnyone) {
  GameControl* gc = e.createObject("GameControl")->addComponent<GameControl>();
  runner.frames(1);
  // Receives a pointer to the flag that selects the kind of pickup, so one helper makes the three
  // kinds used here.
  auto pickup = [&](bool bonusControl::*kind) {
    auto* p = e.createObject("Pickup")->addComponent<bonusControl>();
    p->*kind = true;
    return p;
  };
  bonusControl* bigger = pickup(&bonusControl::biggerBonus);
  runner.frames(1);
  bigger->onCollisionEnter(touch(*redPart));
  EXPECT_FALSE(bigger->isHanded) << "not live for 1.5 s";
  // Together with the frame already run this passes the 1.5 s wait, and the same touch now counts.
  runner.seconds(1.5f);
  bigger->onCollisionEnter(touch(*redPart));
  EXPECT_TRUE(redHammer->inBonus);
  EXPECT_TRUE(bigger->isHanded);
  // A second pickup while the first runs is taken, and its power-up refused.
  bonusControl* smaller = pickup(&bonusControl::smallerBonus);
  // Long enough for the new pickup to go live, yet short of the 4 s that Bigger lasts, so the
  // refusal is tested while red is still in a bonus.
  runner.seconds(1.6f);
  smaller->onCollisionEnter(touch(*redPart));
  EXPECT_TRUE(smaller->isHanded);
  EXPECT_EQ(redHammer->hammerAnim->currentClip(), "Bigger");
  runner.frames(1);
  EXPECT_EQ(e.findObjectOfType<bonusControl>(), nullptr);
  // A coin touched by side 2 (the computer, say) still pays.
  int before = e.store().getInt(keys::moneyPR);
  bonusControl* coin = pickup(&bonusControl::coin);
  runner.seconds(1.6f);
  coin->onCollisionEnter(touch(*redPart));
  // The second touch must pay nothing: the balance rises by 10, not 20.
  coin->onCollisionEnter(touch(*redPart));
  EXPECT_EQ(e.store().getInt(keys::moneyPR), before + 10);
  (void)gc;
}

TEST(HammerSetTest, ShowsOneSetAndOnePickupAfterItsWait) {
  // A fresh engine per seed, since the set and the wait are already chosen after the first frame.
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    HeadlessRunner runner;
    Engine& e = runner.engine();
    e.random().seed(seed);
    auto* set = e.createObject("HammerSet")->addComponent<HammerSet>();
    set->bonusMintime = 1;
    set->bonusMaxTime = 2;
    auto hidden = [&](const char* name) {
      GameObject* g = e.createObject(name);
      g->setActive(false);
      return g;
    };
    for (int i = 0; i < 2; ++i) {
      set->boxSets.push_back(hidden("Box"));
      set->barrelSets.push_back(hidden("Barrel"));
    }
    for (int i = 0; i < 3; ++i) set->Bonuses.push_back(hidden("Bonus"));
    runner.frames(1);
    auto shown = [](const std::vector<Ref<GameObject>>& list) {
      int n = 0;
      for (const auto& g : list) n += g->activeSelf();
      return n;
    };
    EXPECT_EQ(shown(set->boxSets) + shown(set->barrelSets), 1);
    // whatType 0 means a box set and other values a barrel set. With the total of one checked
    // above, the set on show must be of the announced type.
    EXPECT_EQ(shown(set->whatType == 0 ? set->boxSets : set->barrelSets), 1);
    EXPECT_GE(set->bonusWaitTime, 1);
    EXPECT_LE(set->bonusWaitTime, 2);
    // The wait is random between 1 and 2 s, so the steps are taken from the drawn value: nothing
    // 0.05 s before it, one pickup 0.05 s after.
    runner.seconds(set->bonusWaitTime - 0.05f);
    EXPECT_EQ(shown(set->Bonuses), 0);
    runner.seconds(0.1f);
    EXPECT_EQ(shown(set->Bonuses), 1);
  }
}

TEST(BotControllerTest, ChasesItsTargetButNotWhileLimpAndNeverWithNaN) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameObject* root = e.createObject("BotRoot");
  auto* rb = root->addComponent<Rigidbody>();
  // With gravity off, the vertical speed checked below comes from the bot's steering.
  rb->setUseGravity(false);
  GameObject* target = e.createObject("Target");
  // The target is 3 higher than the bot's root, so an aim that kept the height would show up as
  // upward speed.
  target->transform().setPosition(Vec3(10, 3, 0));
  auto* body = e.createObject("Body")->addComponent<APRController>();
  auto* bot = e.createObject("Bot")->addComponent<BotController>();
  bot->Root = &root->transform();
  bot->targetPlayer = &target->transform();
  bot->rootRigid = rb;
  bot->aprController = body;
  bot->moveSpeed = 4;
  bot->moveLerp = 0.5f;
  runner.frames(2);
  bot->startBot();
  runner.frames(10);
  EXPECT_NEAR(rb->velocity().x, 4, 0.05f);
  EXPECT_NEAR(rb->velocity().y, 0, 0.05f) << "the aim is flat";
  EXPECT_TRUE(body->WalkForward);
  EXPECT_TRUE(body->isKeyDown);
  body->isRagdolled = true;
  // Clears the speed gained so far; a chase that went on would build it up again.
  rb->setVelocity(Vec3(0));
  runner.frames(10);
  EXPECT_NEAR(rb->velocity().x, 0, 0.05f) << "a knocked-out body is left alone";
  body->isRagdolled = false;
  // At zero distance the direction has no length, and normalising it without a check would divide
  // by zero and yield NaN.
  target->transform().setPosition(root->transform().position());
  runner.seconds(0.6f);
  Vec3 v = rb->velocity();
  EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.z));
}

TEST_F(HammerRules, AHeadInAWallOffZoneLosesTheRoundForItsSide) {
  GameObject* zone = e.createObject("WallOff");
  zone->tag = "WallOff";
  auto* trigger = zone->addComponent<BoxCollider>();
  trigger->setTrigger(true);
  GameObject* other = e.createObject("Wall");
  auto* wall = other->addComponent<BoxCollider>();
  // Registered before GameControl has its first frame. With both sides' settings handed over, a
  // loss by red can also make blue the winner.
  e.module<MatchGames>().add(std::make_unique<HammerMatch>());
  GameControl* gc = e.createObject("GameControl")->addComponent<GameControl>();
  gc->playerSettingsHammer1 = blue;
  gc->playerSettingsHammer2 = red;
  runner.frames(1);
  redHammer->gameControl = gc;
  redHammer->onTriggerEnter(*wall);
  EXPECT_FALSE(red->isDead) << "only a \"WallOff\" zone counts";
  redHammer->onTriggerEnter(*trigger);
  EXPECT_TRUE(red->isDead);
  EXPECT_TRUE(blue->isWinner);
}

TEST(ChickenVision, AFlyerOutOfViewIsGoneAWalkerStays) {
  for (bool flying : {true, false}) {
    HeadlessRunner runner;
    Engine& e = runner.engine();
    GameObject* chicken = e.createObject("Chicken");
    auto* vision = e.createObject("View", &chicken->transform())->addComponent<visionControl>();
    vision->mainChicken = chicken;
    vision->inFly = flying;
    runner.frames(1);
    vision->onBecameInvisible();
    runner.frames(1);
    EXPECT_EQ(e.findByName("Chicken") == nullptr, flying);
  }
}

// After a crate or barrel the head ignores both for 0.2 s, so a second prop
// within that time is neither pushed nor broken.
TEST_F(HammerRules, ACrateThenABarrelWithinTheReArmBreaksOnlyTheFirst) {
  Transform& field = e.createObject("1_Hammer")->transform();
  GameObject* release = e.createObject("Release");
  release->setActive(false);
  // The two delays lie on either side of the 0.2 s: 0.1 s is too soon, 0.25 s is late enough.
  const struct {
    float barrelAfter;
    bool barrelBreaks;
  } cases[] = {{0.1f, false}, {0.25f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("barrel " + std::to_string(c.barrelAfter) + " s after the crate");
    Ref<GameObject> crate(buildCrate(e, field, field, Vec3(-3, 0.5f, 0), {release}));
    GameObject* barrel = buildBarrel(e, field, field, Vec3(3, 0.5f, 0));
    // The Ref turns empty when the barrel is destroyed, while the raw pointer would dangle. After
    // the second strike the pointer is therefore used only once the Ref has been tested.
    Ref<GameObject> barrelRef(barrel);
    // Without gravity the props keep still, so a speed of zero later shows that the head did not
    // push.
    for (GameObject* prop : {crate.get(), barrel}) prop->getComponent<Rigidbody>()->setUseGravity(false);
    runner.frames(1);
    blueHammer->onCollisionEnter(touch(*crate, Vec3(-3.5f, 0.5f, 0)));
    runner.seconds(c.barrelAfter);
    EXPECT_FALSE(crate) << "the crate broke";
    blueHammer->onCollisionEnter(touch(*barrel, Vec3(2.5f, 0.5f, 0)));
    runner.frames(1);
    EXPECT_EQ(!barrelRef, c.barrelBreaks);
    if (barrelRef) {
      EXPECT_EQ(barrel->getComponent<Rigidbody>()->velocity(), Vec3(0)) << "not even pushed";
    }
    // Outlasts the 0.2 s, so the head is ready again for the next case.
    runner.seconds(0.3f);
  }
}

// A struck crate flies off at the head's push strength; a struck TNT crate
// slides flat away at 0.3 of it, and its fuse is lit.
TEST_F(HammerRules, ATntCrateIsPushedFlatAtAThirdOfTheStrike) {
  Transform& field = e.createObject("1_Hammer")->transform();
  blueHammer->boxForce = 10;
  GameObject* crate = buildCrate(e, field, field, Vec3(-3, 0.5f, 0), {}, /*bomba=*/false);
  GameObject* tnt = buildTnt(e, field, Vec3(3, 0.5f, 0));
  // Gravity would add a downward part to the speeds measured below.
  for (GameObject* prop : {crate, tnt}) prop->getComponent<Rigidbody>()->setUseGravity(false);
  runner.frames(1);
  // Both struck from low on the left.
  blueHammer->onCollisionEnter(touch(*tnt, Vec3(2.5f, 0.2f, 0.1f)));
  // Struck in the same frame as the TNT and still pushed, so a TNT strike does not start the
  // head's wait for crates.
  blueHammer->onCollisionEnter(touch(*crate, Vec3(-3.5f, 0.2f, 0.1f)));
  runner.frames(1);
  const Vec3 crateVelocity = crate->getComponent<Rigidbody>()->velocity();
  const Vec3 tntVelocity = tnt->getComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(glm::length(crateVelocity), 10, 0.1f);
  EXPECT_GT(crateVelocity.y, 0) << "a crate is lifted";
  EXPECT_NEAR(glm::length(tntVelocity), 0.3f * 10, 0.05f);
  EXPECT_NEAR(tntVelocity.y, 0, 1e-4f);
  // Two unit vectors have a dot product of 1 when they point the same way. The push runs from the
  // contact to the centre, (3, 0.5, 0) - (2.5, 0.2, 0.1) = (0.5, 0.3, -0.1), with the height
  // dropped.
  EXPECT_NEAR(glm::dot(glm::normalize(tntVelocity), glm::normalize(Vec3(0.5f, 0, -0.1f))), 1, 1e-3f);
  EXPECT_TRUE(tnt->getComponent<Animation>()->isPlaying()) << "the fuse burns";
}
