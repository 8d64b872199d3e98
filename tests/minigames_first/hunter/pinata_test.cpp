// Pinatas: the bomb's arrow count, target and ticking bands, walking
// bounces, and a bomb going off on an avatar.
#include <cmath>

#include "platform/audio/audio_source.h"
#include "tests/minigames_first/hunter/hunter_rules_fixture.h"

namespace pd::test {
namespace {

// Calls the pinata's own handlers straight from the test and reads back its public fields, the
// bomb pool and the two match fills. The arrow and contact tests need no physics step, while the
// bounce test also runs time forward to see the walk take over again. BombTicking adds placed
// transforms and an audio source, so one chooseTarget call can be judged by the target it picks
// and the pitch it leaves. Fields are set before the call under test, because the result depends
// on them at that moment.
TEST_F(HunterRules, ABombGoesOffOnTheArrowAfterItsMaxArrowth) {
  for (int maxArrow : {0, 3}) {
    SCOPED_TRACE(maxArrow);
    pinataControl* bomb = pinata(Kind::Bomb);
    bomb->maxArrow = maxArrow;
    // With maxArrow 3, arrows 1 to 3 leave the bomb standing and the fourth sets it off. With 0
    // the loop is skipped and the first arrow does it.
    for (int hit = 1; hit <= maxArrow; ++hit) {
      bomb->bombPinataGetShoot();
      EXPECT_TRUE(bomb->gameObject().activeSelf()) << "arrow " << hit;
    }
    EXPECT_EQ(bomb->arrowCount, maxArrow);
    bomb->bombPinataGetShoot();
    EXPECT_FALSE(bomb->gameObject().activeSelf());
    // The count must be back at zero when the bomb returns to its pool, or its next use would go
    // off too early.
    EXPECT_EQ(bomb->arrowCount, 0);
    EXPECT_TRUE(repo->bombPinatas.contains(bomb));
  }
  EXPECT_EQ(match->sliceFill1, 100) << "going off on arrows scores nothing";
  EXPECT_EQ(match->sliceFill2, 100);
}

// A bomb at the origin between player 1 and the other avatar, each on the x
// axis at a chosen squared distance.
class BombTicking : public HunterRules {
 protected:
  pinataControl* bomb = nullptr;
  AudioSource* tick = nullptr;
  Transform *p1 = nullptr, *p2 = nullptr, *bot = nullptr;
  void SetUp() override {
    HunterRules::SetUp();
    bomb = pinata(Kind::Bomb, Vec3(0));
    tick = bomb->gameObject().addComponent<AudioSource>();
    bomb->bombTimeSound = tick;
    // These are squared distances, so the bands end at 10, 6 and 3 m, and the pitch rises as the
    // target gets nearer.
    bomb->bDist1 = 100;
    bomb->bDist2 = 36;
    bomb->bDist3 = 9;
    bomb->bPitch1 = 1;
    bomb->bPitch2 = 2;
    bomb->bPitch3 = 3;
    p1 = &e.createObject("P1")->transform();
    p2 = &e.createObject("P2")->transform();
    bot = &e.createObject("Bot")->transform();
    bomb->root1 = p1;
    bomb->root2 = p2;
    bomb->rootBot = bot;
  }
  // Takes squared distances and turns them into positions: place(400, 4) puts player 1 at x = -20
  // and the other avatar at x = 2. The computer is parked 1000 m off, so a test that wants it near
  // must move it afterwards.
  void place(float d1, float d2) {
    p1->setPosition(Vec3(-std::sqrt(d1), 0, 0));
    p2->setPosition(Vec3(std::sqrt(d2), 0, 0));
    bot->setPosition(Vec3(0, 0, 1000));
  }
};

TEST_F(BombTicking, ThePitchBandsAreStrictAndPlayerOnesFarBandIsBounded) {
  struct Case {
    float d1, d2;
    bool chasesPlayer1;
    float pitch;  // 0: the previous pitch stays
  };
  // Exactly 9 or 36 falls in no band. At 200 the other avatar still gets pitch 1, but player 1
  // gets none from 100 upward.
  const Case cases[] = {
      // Chasing the other avatar (player 1 farther).
      {400, 4, false, 3},    {400, 9, false, 0},  {400, 20, false, 2}, {400, 36, false, 0},
      {400, 50, false, 1},   {400, 200, false, 1},  // beyond the far band too
      // Chasing player 1.
      {4, 400, true, 3},     {9, 400, true, 0},   {20, 400, true, 2},  {36, 400, true, 0},
      {50, 400, true, 1},    {100, 400, true, 0}, {200, 400, true, 0},
      // A tie goes to player 1.
      {20, 20, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.d1) + " / " + std::to_string(c.d2));
    place(c.d1, c.d2);
    // 7 is not a band pitch, so finding it afterwards proves that chooseTarget left the pitch
    // alone.
    tick->pitch = 7;
    bomb->chooseTarget();
    EXPECT_EQ(bomb->targetTransform.get(), c.chasesPlayer1 ? p1 : p2);
    EXPECT_FLOAT_EQ(tick->pitch, c.pitch == 0 ? 7 : c.pitch);
  }
}

TEST_F(BombTicking, InOnePlayerModeTheOtherAvatarIsTheComputer) {
  field->inBot = true;
  bomb->startPinata();
  place(50, 4);
  // The second avatar stands at 2 m and the computer at 3 m, so picking the computer shows that
  // the second avatar is passed over, not merely farther away.
  bot->setPosition(Vec3(0, 0, 3));
  bomb->chooseTarget();
  EXPECT_EQ(bomb->targetTransform.get(), bot);
}

TEST_F(HunterRules, AWalkingPinataBouncesAtLeastAtItsWalkingSpeedAndTurnsOnlyAboutUp) {
  Collider* wall = tagged("Wall", "Wall");
  struct Case {
    Vec3 last;
    float speed;
  };
  // The first velocity has length 5 and keeps it. The second has length 0.5, below upVelLimit, so
  // it is raised to 2.5.
  for (Case c : {Case{Vec3(3, 0, 4), 5}, Case{Vec3(0.3f, 0, 0.4f), 2.5f}}) {
    SCOPED_TRACE(c.speed);
    pinataControl* p = pinata(Kind::Normal);
    p->upVelLimit = 2.5f;
    p->gameObject().setActive(true);
    p->transform().setEulerAngles(Vec3(-90, 0, 0));  // as a crate lets it out
    p->isStarted = true;
    p->lastVelocity = c.last;
    // A wall whose face looks along -z.
    p->onCollisionEnter(touch(wall->gameObject(), Vec3(0), Vec3(0, 0, -1)));
    // The wall's normal lies along z, so only z flips: (3, 0, 4) leaves as (3, 0, -4).
    const Vec3 away = normalized(Vec3(c.last.x, 0, -c.last.z)) * c.speed;
    EXPECT_NEAR(p->targetVel.x, away.x, 1e-4f);
    EXPECT_NEAR(p->targetVel.z, away.z, 1e-4f);
    EXPECT_EQ(p->targetVel.y, 0);
    EXPECT_NEAR(p->rb->velocity().z, away.z, 1e-4f);
    const Vec3 facing = p->transform().forward();
    EXPECT_NEAR(facing.y, 0, 1e-4f) << "upright";
    EXPECT_NEAR(dot(facing, normalized(away)), 1, 1e-4f);
    // For 0.2 s the walk leaves the bounce alone; then it walks the new way.
    EXPECT_TRUE(p->inReflect);
    // Stopping the body by hand shows who writes its velocity: it is still zero after 0.1 s, and
    // the walk has restored it by 0.25 s.
    p->rb->setVelocity(Vec3(0));
    runner.seconds(0.1f);
    EXPECT_EQ(p->rb->velocity().x, 0);
    EXPECT_EQ(p->rb->velocity().z, 0);
    runner.seconds(0.15f);
    EXPECT_FALSE(p->inReflect);
    EXPECT_NEAR(p->rb->velocity().z, away.z, 1e-3f);
    p->gameObject().setActive(false);
  }
}

TEST_F(HunterRules, ABombOnAnAvatarKnocksItDownGoesOffAndCostsItsSideOnce) {
  Collider* torso = nullptr;
  PlayerSettings* blue = avatar(1, torso);
  field->pinataBombPoint = 20;
  pinataControl* bomb = pinata(Kind::Bomb);
  bomb->gameObject().setActive(true);
  bomb->isStarted = true;
  bomb->onCollisionEnter(touch(torso->gameObject(), Vec3(1, 1, 1), Vec3(1, 0, 0)));
  // A repeated contact must not charge again: the fill goes from 100 to 80, not 60.
  bomb->onCollisionEnter(touch(torso->gameObject(), Vec3(1, 1, 1), Vec3(1, 0, 0)));
  EXPECT_TRUE(blue->isDead);
  EXPECT_FALSE(bomb->gameObject().activeSelf());
  EXPECT_EQ(bomb->hitPos, Vec3(1, 1, 1));
  EXPECT_EQ(match->sliceFill1, 80);
  EXPECT_EQ(match->sliceFill2, 100);
}

}  // namespace
}  // namespace pd::test
