// The computer runner's choices with bare tiles and zones: where it flees,
// when it jumps, which places it may walk to, and which obstacles it dodges.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/avatar/apr_controller.h"
#include "minigames_second/runner/obs_trigger_control.h"
#include "minigames_second/runner/runner_bot_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {

struct Bot : ::testing::Test {
  HeadlessRunner run;
  Engine& e = run.engine();
  RunnerBotController* bot = nullptr;
  AudioSource* jumpSound = nullptr;
  int jumps = 0;
  bool sounding = false;

  void SetUp() override {
    GameObject* g = e.createObject("RunnerBot");
    auto* body = g->addComponent<APRController>();
    body->isBot = true;
    jumpSound = g->addComponent<AudioSource>();
    jumpSound->playOnAwake = false;
    body->jumpSound = jumpSound;
    body->jumpClips = {AudioClip::make("jump", 0.05f)};
    body->jumpClipCounts = 1;
    bot = e.createObject("runnerBot")->addComponent<RunnerBotController>();
    bot->aprController = body;
    bot->rootTransform = &e.createObject("Root")->transform();
    bot->groundMoveTime = 1000;  // no random moves unless a test wants them
  }
  Transform* tile(const Vec3& at) {
    GameObject* t = e.createObject("Tile");
    t->transform().setPosition(at);
    return &t->transform();
  }
  // Runs frames, counting the jumps begun.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) {
      run.frames(1);
      if (jumpSound->isPlaying() && !sounding) ++jumps;
      sounding = jumpSound->isPlaying();
    }
  }
  bool listed(const Transform* t) const {
    return std::any_of(bot->groundPoses.begin(), bot->groundPoses.end(),
                       [t](const Ref<Transform>& p) { return p.get() == t; });
  }
};

struct FleeCase {
  float distance;  // m from the bot to the nearest safe tile
  bool goes;       // or stays on its own, warned tile
  bool jumps;
};

}  // namespace

TEST_F(Bot, FleesToTheNearestSafeTileWithinSixJumpingOnlyStrictlyBetweenFourAndSix) {
  const FleeCase cases[] = {{3, true, false}, {4, true, false}, {5, true, true}, {6, true, false}, {7, false, false}};
  for (const FleeCase& c : cases) {
    SCOPED_TRACE(c.distance);
    Transform* own = tile(Vec3(0));
    Transform* safe = tile(Vec3(c.distance, 0, 0));
    Transform* further = tile(Vec3(0, 0, c.distance + 1));
    bot->isStarted = false;
    bot->groundPoses = {own, safe, further};
    bot->startBot();
    ASSERT_EQ(bot->oldGround.get(), own);
    jumps = 0;
    bot->downGrounds({own});
    seconds(0.2f);
    EXPECT_EQ(bot->whatTarget.get(), c.goes ? safe : own);
    EXPECT_EQ(jumps, c.jumps ? 1 : 0);
    EXPECT_EQ(bot->oldGround.get(), c.goes ? safe : own);
    EXPECT_FALSE(listed(bot->oldGround.get()));
    EXPECT_FALSE(listed(own)) << "a warned tile is not a place to go";
    bot->upGrounds();
    bot->stopAllRoutines();
  }
}

// After staying on its own warned tile, the all-clear must not put that tile
// back on the list: the walk never draws the tile the bot stands on, and no
// place is listed twice.
TEST_F(Bot, AfterStayingOnAWarnedTileTheWalkStillNeverDrawsItsOwnTile) {
  Transform* own = tile(Vec3(0));
  bot->groundPoses = {own, tile(Vec3(9, 0, 0)), tile(Vec3(0, 0, 10)), tile(Vec3(-11, 0, 0))};
  bot->startBot();
  bot->downGrounds({own});
  seconds(0.2f);
  ASSERT_EQ(bot->whatTarget.get(), own) << "nothing safe within reach";
  bot->groundMoveTime = 0;
  bot->upGrounds();
  for (int draw = 0; draw < 40; ++draw) {
    SCOPED_TRACE(draw);
    const Transform* standing = bot->oldGround.get();
    EXPECT_FALSE(listed(standing));
    std::set<const Transform*> unique;
    for (const Ref<Transform>& p : bot->groundPoses) unique.insert(p.get());
    EXPECT_EQ(unique.size(), bot->groundPoses.size());
    EXPECT_EQ(unique.size(), 3u);
    ASSERT_TRUE(run.until([&] { return bot->oldGround.get() != standing; }, 2));
    EXPECT_NE(bot->whatTarget.get(), standing);
  }
}

namespace {

struct Sensor : Bot {
  obsTriggerControl* sensor = nullptr;
  Collider *outer = nullptr, *inner = nullptr, *other = nullptr;

  void SetUp() override {
    Bot::SetUp();
    bot->groundPoses = {tile(Vec3(0)), tile(Vec3(3, 0, 0))};
    bot->startBot();
    sensor = e.createObject("ObstacleSensor")->addComponent<obsTriggerControl>();
    sensor->runnerBotController = bot;
    outer = zone("Box");
    inner = zone("tntBox");
    other = zone("Finish");
  }
  // A zone 2 m ahead whose part runs along x.
  Collider* zone(const char* tag) {
    GameObject* z = e.createObject(tag);
    z->tag = tag;
    z->transform().setPosition(Vec3(1.5f, 0, 2));
    auto* c = z->addComponent<BoxCollider>();
    c->setTrigger(true);
    return c;
  }
  int dodge() {
    const int before = jumps;
    sensor->onTriggerEnter(*outer);
    sensor->onTriggerEnter(*inner);
    seconds(0.5f);
    return jumps - before;
  }
};

}  // namespace

TEST_F(Sensor, DodgesAnObstacleOnlyAfterItsOuterZoneAndAgainOnlyOnceReArmed) {
  sensor->onTriggerEnter(*inner);
  sensor->onTriggerEnter(*other);
  seconds(0.5f);
  EXPECT_EQ(jumps, 0) << "an inner zone without the outer one first";
  EXPECT_FALSE(bot->inObsDetect);

  sensor->onTriggerEnter(*outer);
  sensor->onTriggerEnter(*inner);
  EXPECT_TRUE(bot->inObsDetect);
  EXPECT_EQ(bot->forceVector, Vec3(0, 0, 2)) << "it faces across the obstacle";
  seconds(0.5f);
  EXPECT_EQ(jumps, 1);
  EXPECT_FALSE(bot->inObsDetect);

  EXPECT_EQ(dodge(), 0) << "disarmed until re-armed";
  sensor->onTriggerExit(*inner);
  EXPECT_EQ(dodge(), 1) << "leaving the inner zone re-arms it";
}

TEST(ObstacleDirection, RunsAcrossTheZoneNotAlongIt) {
  struct Case {
    Vec3 zoneAt, right, across;
  };
  const Case cases[] = {
      {{3, 5, 2}, {1, 0, 0}, {0, 0, 2}},    // height and the part's length drop out
      {{2, 0, 2}, {0.7071f, 0, 0.7071f}, {0, 0, 0}},
      {{-1, 0, 4}, {0, 0, 1}, {-1, 0, 0}},
      {{1, 0, 1}, {0, 0, 0}, {1, 0, 1}},    // no axis: the flat direction
  };
  for (const Case& c : cases) {
    const Vec3 d = obsTriggerControl::acrossZone(Vec3(0), c.zoneAt, c.right);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(d[i], c.across[i], 1e-4f) << c.zoneAt.x << "," << c.zoneAt.z;
  }
}
