// The runner floor with bare tiles: when the cycle warns and drops, how it
// speeds up, what a finish leaves behind, and scene values out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "minigames_second/runner/obs_control.h"
#include "minigames_second/runner/runner_bot_controller.h"
#include "minigames_second/runner/runner_control.h"
#include "minigames_second/runner/water_detector.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/layers.h"
#include "platform/physics/world.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {

// The floor's constructor waits, in order.
constexpr float kWaits[] = {0.3f, 0.9f, 0.6f, 0.5f, 0.4f, 0.18f, 0.8f};

// Six tiles in four groups: {0, 1}, {2, 3}, {4}, {5}; fine frames so the
// chained waits drift by well under a hundredth of a second each.
struct Floor : ::testing::Test {
  HeadlessRunner run{1.0f / 240};
  Engine& e = run.engine();
  runnerControl* floor = nullptr;
  AudioSource* beep = nullptr;
  int ground = -1;
  double startedAt = 0;

  void SetUp() override {
    log::setPrintLevel(log::Level::Error);
    ground = e.module<PhysicsWorld>().layers().add("Ground");
    auto graph = std::make_shared<AnimatorController>();
    graph->parameters = {{"isStarted", AnimatorParameter::Bool},
                         {"groundDown", AnimatorParameter::Bool},
                         {"speed", AnimatorParameter::Float, 1}};
    graph->states = {{"Idle", AnimationClip{"Idle", 1, WrapMode::Loop}}};
    floor = e.createObject("runnerControl")->addComponent<runnerControl>();
    for (int i = 0; i < 6; ++i) {
      GameObject* tile = e.createObject("Tile" + std::to_string(i));
      tile->layer = ground;
      auto* a = tile->addComponent<Animator>();
      a->controller = graph;
      floor->groundAnimators.emplace_back(a);
      floor->groundColliders.emplace_back(tile);
      floor->groundTransforms[static_cast<size_t>(i < 4 ? i / 2 : i - 2)].emplace_back(&tile->transform());
    }
    floor->groundGroups = {{{0, 1}, {2, 3}, {4}, {5}}};
    floor->groupCounts = {2, 2, 1, 1};
    floor->groundDownTime = 2;
    floor->speedUpTimer = 1000;
    beep = sound("beep");
    floor->groundWarnSound = beep;
  }
  AudioSource* sound(const char* name) {
    auto* s = e.createObject(name)->addComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = AudioClip::make(name, 0.05f);
    return s;
  }
  void start() {
    run.frames(1);
    startedAt = e.time().time;
    floor->startGame();
  }
  double since() const { return e.time().time - startedAt; }
  std::vector<int> warned() const {
    std::vector<int> out;
    for (size_t i = 0; i < floor->groundAnimators.size(); ++i)
      if (floor->groundAnimators[i]->getBool("groundDown")) out.push_back(static_cast<int>(i));
    return out;
  }
  bool tileDown(int i) const { return floor->groundColliders[static_cast<size_t>(i)]->layer == Layers::IgnoreRaycast; }
  std::vector<int> downTiles() const {
    std::vector<int> out;
    for (int i = 0; i < 6; ++i)
      if (tileDown(i)) out.push_back(i);
    return out;
  }
  bool runUntil(const std::function<bool()>& p, float seconds) { return run.until(p, seconds); }
};

}  // namespace

TEST_F(Floor, WarnsWithFiveBeepsFromThreePointThreeSecondsAndDropsAtFivePointEightEight) {
  start();
  std::vector<double> beeps;
  double warnedAt = -1, droppedAt = -1, raisedAt = -1, warnedAgainAt = -1;
  bool playing = false;
  while (since() < 10.5) {
    run.frames(1);
    if (beep->isPlaying() && !playing) beeps.push_back(since());
    playing = beep->isPlaying();
    const bool anyDown = !downTiles().empty();
    if (warnedAt < 0 && !warned().empty()) warnedAt = since();
    if (droppedAt < 0 && anyDown) droppedAt = since();
    if (droppedAt >= 0 && raisedAt < 0 && !anyDown) raisedAt = since();
    if (raisedAt >= 0 && warnedAgainAt < 0 && !warned().empty()) warnedAgainAt = since();
  }
  // 2 s to the first cycle, its 1 s, then the waits; the drop lasts 2 s,
  // then the last wait and the next cycle's 1 s.
  const double expectedBeeps[] = {3.3, 4.2, 4.8, 5.3, 5.7, 9.98};
  ASSERT_EQ(beeps.size(), 6u);
  for (size_t i = 0; i < beeps.size(); ++i) EXPECT_NEAR(beeps[i], expectedBeeps[i], 0.04) << "beep " << i;
  EXPECT_NEAR(warnedAt, 3.0, 0.02);
  EXPECT_NEAR(droppedAt, 5.88, 0.04);
  EXPECT_NEAR(raisedAt, 7.88, 0.05);
  EXPECT_NEAR(warnedAgainAt, 9.68, 0.06);
}

TEST_F(Floor, EachSpeedUpDividesEveryWaitAndSpeedsEveryTileButNotTheTimeDown) {
  floor->speedUpTimer = 0.5f;
  floor->speedMult = 1.5f;
  start();
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(runUntil([&] { return since() > 0.5 * k + 0.1; }, 2));
    const float factor = std::pow(1.5f, static_cast<float>(k));
    const float waits[] = {floor->waitTime1, floor->waitTime2, floor->waitTime3, floor->waitTime4,
                           floor->waitTime5, floor->waitTime6, floor->waitTime7};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(waits[i], kWaits[i] / factor, 1e-5f) << "waitTime" << i + 1;
    for (const Ref<Animator>& a : floor->groundAnimators) EXPECT_NEAR(a->getFloat("speed"), factor, 1e-4f);
    EXPECT_FLOAT_EQ(floor->groundDownTime, 2);
  }
}

// With the waits sped up to nothing, a cycle is still its first second and
// the time down.
TEST_F(Floor, ACycleNeverGetsShorterThanItsFirstSecondAndTheTimeDown) {
  floor->speedUpTimer = 0.05f;
  floor->speedMult = 100;
  floor->groundDownTime = 1;
  start();
  std::vector<double> drops;
  bool wasDown = false;
  while (since() < 12) {
    run.frames(1);
    const bool down = !downTiles().empty();
    if (down && !wasDown) drops.push_back(since());
    wasDown = down;
  }
  ASSERT_GE(drops.size(), 4u);
  for (size_t i = 2; i < drops.size(); ++i) EXPECT_NEAR(drops[i] - drops[i - 1], 2.0, 0.06) << "cycle " << i;
}

struct FinishCase {
  const char* name;
  double at;        // s after the start of play
  bool withBot;
  int winner;
};

void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }

class FloorFinish : public Floor, public ::testing::WithParamInterface<FinishCase> {};

// A finish stops the movers and the cycle and marks the winner's detector.
// A group that is only warning goes back up; one already down stays down;
// before the first cycle there is no group to touch.
TEST_P(FloorFinish, StopsEverythingRaisesAWarnedGroupAndMarksTheWinner) {
  const FinishCase c = GetParam();
  floor->withBot = c.withBot;
  auto detector = [&](const char* name) { return e.createObject(name)->addComponent<waterDetector>(); };
  waterDetector *d1 = detector("d1"), *d2 = detector("d2"), *dBot = detector("dBot");
  floor->waterDetector1 = d1;
  floor->waterDetector2 = d2;
  floor->waterDetectorBot = dBot;
  floor->runnerBoController = e.createObject("bot")->addComponent<RunnerBotController>();
  auto* mover = e.createObject("mover")->addComponent<obsControl3>();
  floor->obsControl31 = mover;
  mover->isStarted = true;
  start();
  ASSERT_TRUE(runUntil([&] { return since() >= c.at; }, 12));
  const std::vector<int> warnedBefore = warned(), downBefore = downTiles();
  const int group = floor->whatGroup;
  floor->setFinish(c.winner);
  run.frames(1);

  EXPECT_FALSE(mover->isStarted);
  if (!downBefore.empty()) {
    EXPECT_EQ(warned(), warnedBefore) << "a dropped group stays down";
    EXPECT_EQ(downTiles(), downBefore);
  } else {
    EXPECT_TRUE(warned().empty()) << "group " << group << " goes back up";
  }
  // Nothing more happens: no beeps, no drop, no return. Before the first
  // cycle the floor's pending start still comes, as in the original.
  const std::vector<int> downAtFinish = downTiles();
  bool beeped = false;
  for (int i = 0; i < 240 * 6; ++i) {
    run.frames(1);
    beeped = beeped || beep->isPlaying();
  }
  if (c.at < 2) {
    EXPECT_TRUE(beeped);
  } else {
    EXPECT_FALSE(beeped);
    EXPECT_EQ(downTiles(), downAtFinish);
  }
  EXPECT_EQ(d1->isWinner, c.winner == 1);
  EXPECT_EQ(d2->isWinner, c.winner == 2 && !c.withBot);
  EXPECT_EQ(dBot->isWinner, c.winner == 2 && c.withBot);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, FloorFinish,
    ::testing::Values(FinishCase{"BeforeTheFirstCycleForPlayerOne", 0.5, false, 1},
                      FinishCase{"WhileWarningForPlayerTwo", 3.5, false, 2},
                      FinishCase{"WhileWarningForTheComputer", 4.5, true, 2},
                      FinishCase{"WhileDownForPlayerOne", 6.5, true, 1}),
    [](const ::testing::TestParamInfo<FinishCase>& i) { return i.param.name; });

// Counts beyond their lists read as the lists' length, a speed factor below
// 1 as 1, each with one line; a tile the scene does not have is skipped.
TEST_F(Floor, OutOfRangeSceneValuesAreReadSafelyWithOneLineEach) {
  log::clearRecorded();
  floor->groupCounts = {9, -3, 1, 1};
  floor->groundGroups[3] = {99};  // no such tile
  floor->obsGroup = {e.createObject("set0"), e.createObject("set1")};
  for (const Ref<GameObject>& s : floor->obsGroup) s->setActive(false);
  floor->obsGroupCount = 7;
  floor->speedMult = 0.5f;
  floor->speedUpTimer = 0.25f;
  start();
  EXPECT_EQ(log::countContaining("group1Count is 9"), 1);
  EXPECT_EQ(log::countContaining("group2Count is -3"), 1);
  EXPECT_EQ(log::countContaining("obsGroupCount is 7"), 1);
  EXPECT_EQ(log::countContaining("speedMult"), 1);
  EXPECT_EQ(floor->tilesOf(1), (std::vector<int>{0, 1}));
  EXPECT_TRUE(floor->tilesOf(2).empty());
  ASSERT_GE(floor->whatObsGroup, 0);
  EXPECT_LT(floor->whatObsGroup, 2);
  EXPECT_TRUE(floor->obsGroup[static_cast<size_t>(floor->whatObsGroup)]->activeSelf());
  // Cycles run over the missing tile without a crash; nothing slows down.
  run.seconds(12);
  EXPECT_FLOAT_EQ(floor->waitTime2, kWaits[1]);
  EXPECT_GT(log::countContaining("tile 99 has no"), 0);
}

// Detectors, rings, bodies and endpoints the scene leaves out are skipped
// with a line each; nothing else changes.
TEST_F(Floor, MissingSceneObjectsAreSkipped) {
  log::clearRecorded();
  floor->setFinish(1);
  floor->setFinish(2);
  floor->winnerWaterControl1(Vec3(1, 2, 3));
  EXPECT_TRUE(floor->waterWinner1) << "floats without its ring";
  auto* lonely = e.createObject("detector")->addComponent<waterDetector>();
  lonely->intoWater();
  lonely->intoWater();
  auto* mover = e.createObject("mover")->addComponent<obsControl2>();
  mover->StartObs();
  run.frames(3);
  EXPECT_EQ(log::countContaining("no waterDetector1"), 1);
  EXPECT_EQ(log::countContaining("no side-2 detector"), 1);
  EXPECT_EQ(log::countContaining("no float ring"), 1);
  EXPECT_EQ(log::countContaining("no root body"), 1);
  EXPECT_EQ(log::countContaining("no match controller"), 1) << "a detector reports once";
  EXPECT_TRUE(lonely->inWater);
}
