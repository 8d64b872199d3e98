// Crossbows and the computer hunter: when arrows leave, how long a crossbow
// fires on, what stops it, an empty pool, and what the computer's target
// and walk gate do.
#include "core/avatar/apr_controller.h"
#include "minigames_first/hunter/hunter_bot_controller.h"
#include "platform/diag/log.h"
#include "platform/physics/configurable_joint.h"
#include "tests/minigames_first/hunter/hunter_rules_fixture.h"

namespace pd::test {
namespace {

// The bow gets a pool of 20 arrows and one shot per 0.3 s. An untouched arrow is out for 3 s, so
// about ten are out at once and the pool never runs dry unless a test empties it.
class Crossbow : public HunterRules {
 protected:
  arbaletControl* bow = nullptr;
  void SetUp() override {
    HunterRules::SetUp();
    bow = e.createObject("Crossbow")->addComponent<arbaletControl>();
    bow->spawnTime = 0.3f;
    for (int i = 0; i < 20; ++i) arrow();
    runner.frames(1);
  }
  // Counts arrows out of the pool, which equals shots fired only until the first one returns;
  // longer spans need firedDuring().
  int fired() const { return 20 - repo->arrows.size(); }
  // Arrows that set off over `s` seconds (they come back 3 s later).
  int firedDuring(float s) {
    int n = 0;
    const double end = now() + s;
    while (now() < end) {
      // A shot shows as a change of the bow's current arrow between two frames. This relies on
      // successive shots using different arrows, which holds while others wait in the pool.
      arrowControl* last = bow->arrow.get();
      runner.frames(1);
      if (bow->arrow.get() != last && bow->arrow) ++n;
    }
    return n;
  }
};

TEST_F(Crossbow, TheFirstArrowLeavesOneSpawnTimeAfterTheStart) {
  bow->startArbalet();
  runner.seconds(0.25f);
  EXPECT_EQ(fired(), 0);
  runner.seconds(0.1f);
  EXPECT_EQ(fired(), 1);
  arrowControl* a = bow->arrow.get();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->inPlay);
  EXPECT_EQ(a->whatArrow, bow->whatPlayer);
}

TEST_F(Crossbow, AfterTheWalkEndsItFiresOnForTwoSecondsWithOneRoutine) {
  bow->startArbalet();
  runner.seconds(1);
  bow->stopArbalet();
  runner.seconds(1);
  // Moving again within the 2 s keeps the same routine: still one arrow
  // per 0.3 s, not two.
  bow->startArbalet();
  // 3 s at 0.3 s per shot gives 10; a second routine running alongside would give about 20.
  EXPECT_EQ(firedDuring(3), 10);
  bow->stopArbalet();
  bow->stopArbalet();  // a second release changes nothing
  // 1.9 s has room for six full intervals (1.8 s). The 0.2 s after it carries the clock past the 2
  // s limit.
  EXPECT_GE(firedDuring(1.9f), 6);
  runner.seconds(0.2f);
  EXPECT_FALSE(bow->isStarted);
  EXPECT_EQ(firedDuring(2), 0);
}

TEST_F(Crossbow, AKnockDownAndTheRoundEndStopItAtOnce) {
  Collider* torso = nullptr;
  PlayerSettings* owner = avatar(1, torso);
  owner->arbaletControl = bow;
  // With a limit of 0 the very first hit is already one too many, so a single call knocks the
  // owner down.
  owner->maxArrow = 0;
  bow->startArbalet();
  runner.seconds(0.5f);
  owner->shootByArrow();  // hit number maxArrow + 1: down
  EXPECT_TRUE(owner->isDead);
  EXPECT_FALSE(bow->isStarted);
  EXPECT_EQ(firedDuring(1), 0);
  bow->startArbalet();
  runner.seconds(0.5f);
  bow->stopAllRoutines();
  EXPECT_EQ(firedDuring(1), 0);
}

TEST_F(Crossbow, AnEmptyPoolSkipsShotsWithOneWarningAndFiringGoesOn) {
  ParticleRepo& r = *repo;
  std::vector<arrowControl*> held;
  // Keeps the drained arrows at hand so that one can be given back later.
  for (int i = 0; i < 20; ++i) held.push_back(r.getArrow());
  log::clearRecorded();
  bow->startArbalet();
  // Shots fall due at about 0.3, 0.6 and 0.9 s, so several misses must share the one warning.
  runner.seconds(1);
  EXPECT_TRUE(bow->isStarted);
  EXPECT_EQ(log::countContaining("'arrows' is empty"), 1);
  r.listArrow(held.front());
  runner.seconds(0.35f);
  EXPECT_TRUE(held.front()->inPlay) << "the next shot takes the arrow that came back";
}

// Body and target start 10 m apart on the x axis at equal height, so the aim is straight along -x.
// Gravity is off, leaving the body's velocity to the bot. Each test assigns targetHunt itself.
class HunterBot : public HunterRules {
 protected:
  hunterBotController* bot = nullptr;
  arbaletControl* bow = nullptr;
  Rigidbody* root = nullptr;
  Transform* target = nullptr;
  void SetUp() override {
    HunterRules::SetUp();
    GameObject* body = e.createObject("BotRoot");
    body->transform().setPosition(Vec3(5, 1, 0));
    root = body->addComponent<Rigidbody>();
    root->setUseGravity(false);
    bot = e.createObject("hunterBot")->addComponent<hunterBotController>();
    bow = e.createObject("Crossbow")->addComponent<arbaletControl>();
    bot->Root = &body->transform();
    bot->rootRigid = root;
    bot->arbaletControl = bow;
    bot->moveLerp = 0.5f;
    target = &e.createObject("Player1Root")->transform();
    target->setPosition(Vec3(-5, 1, 0));
    runner.frames(1);
  }
};

TEST_F(HunterBot, WithoutATargetItStandsStillAndSaysSoOnce) {
  log::clearRecorded();
  bot->startBot();
  bot->startBot();
  runner.seconds(1);
  EXPECT_FALSE(bow->isStarted);
  EXPECT_EQ(root->velocity(), Vec3(0));
  EXPECT_EQ(log::countContaining("has no target"), 1);
}

TEST_F(HunterBot, ItFiresAtALiveTargetAndStopsWhenTheTargetIsGone) {
  bot->targetHunt = target;
  bot->startBot();
  runner.frames(2);
  EXPECT_TRUE(bow->isStarted);
  EXPECT_LT(bot->forceVector.x, 0);
  EXPECT_EQ(bot->forceVector.y, 0);
  // targetHunt is not cleared here: the bot has to notice by itself that the object is gone.
  e.destroy(&target->gameObject());
  runner.frames(2);
  EXPECT_FALSE(bow->isStarted);
}

TEST_F(HunterBot, ItsWalkPushesOnlyWhileTheBodyAlreadyRunsTowardsMinusX) {
  bot->targetHunt = target;
  bot->moveSpeed = 5;
  bot->startBot();
  runner.frames(1);
  struct Case {
    Vec3 velocity;
    bool pushed;
  };
  // The push begins somewhere between 3.4 and 4 m/s towards -x, and a vertical speed of 3.5 blocks
  // it even at -4. The pushed case goes from (-4, 0, 2) to (-4.5, 0, 1).
  for (Case c : {Case{Vec3(0), false}, Case{Vec3(-3.4f, 0, 0), false}, Case{Vec3(-4, 0, 2), true},
                 Case{Vec3(-4, 3.5f, 0), false}}) {
    SCOPED_TRACE(c.velocity.x);
    root->setVelocity(c.velocity);
    // Called by hand so that exactly one step acts on the velocity just set, with no physics step
    // in between.
    bot->update();
    // Half way (moveLerp 0.5) to 5 m/s along -x, the aim at player 1.
    const Vec3 expected = c.pushed ? c.velocity + (Vec3(-5, 0, 0) - c.velocity) * 0.5f : c.velocity;
    EXPECT_NEAR(root->velocity().x, expected.x, 1e-4f);
    EXPECT_NEAR(root->velocity().z, expected.z, 1e-4f);
  }
}

}  // namespace
}  // namespace pd::test
