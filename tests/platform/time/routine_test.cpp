/*
 * Checks coroutine waits and delayed calls against frames, physics steps and the time scale. A
 * recording component runs routines that write to a shared journal or to its done fields when they
 * resume; a test starts them, advances a headless runner and reads what they left. The fixture
 * first gets past start-up and empties the journal, so later entries stem from the test itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/test/headless_runner.h"
#include "platform/time/scheduler.h"
#include "tests/platform/core/recorder.h"

using namespace pd;
using pd::testing::Journal;
using pd::testing::Recorder;

namespace {

// Builds on Recorder, whose notes go to the journal with the object's name in front: "end" from
// object w reads "w:end".
class Waiter : public ComponentOf<Waiter, Recorder> {
 public:
  using ComponentOf<Waiter, Recorder>::ComponentOf;
  // 0 means not finished.
  uint64_t doneFrame = 0;
  double doneTime = -1;
  Routine afterScaled(float s) {
    // Before the first wait, so it is noted inside startRoutine() itself.
    note("begin");
    co_await waitSeconds(s);
    doneFrame = Time::frameCount();
    doneTime = Time::time();
    note("end");
  }
  Routine afterReal(float s) {
    co_await waitRealSeconds(s);
    doneFrame = Time::frameCount();
  }
  Routine ticker() {
    // Has no end of its own: it ticks until it is stopped or its object is deactivated.
    for (;;) {
      co_await nextFrame();
      note("tick");
    }
  }
  Routine afterFixed() {
    co_await waitFixedStep();
    // Writes the flag as a digit, so 1 shows that the routine resumed inside the physics step.
    note("fixedwait:" + std::to_string(engine().time().inFixedStep));
  }
};

struct TimeTest : ::testing::Test {
  HeadlessRunner runner;  // 60 frames a second
  Engine& e = runner.engine();
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  Waiter* w = nullptr;
  void SetUp() override {
    w = e.createObject("w")->addComponent<Waiter>(journal);
    runner.frames(2);  // past its start and first physics step
    journal->clear();
  }
};

}  // namespace

struct ScaleCase {
  float timeScale;
  // 50 a second at normal speed, a step of 0.02 s; half the time scale halves the count.
  int fixedStepsPerSecond;
  int frameOfOneSecondWait;  // 0: never within 3 s
};

class TimeScaleTest : public TimeTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleTest, StepsAndScaledWaitsFollowTheTimeScale) {
  const ScaleCase c = GetParam();
  Time::setTimeScale(c.timeScale);
  // The fixture has already run frames, so the test works with differences.
  uint64_t startSteps = e.time().fixedStepCount;
  uint64_t startFrame = e.time().frameCount;
  w->startRoutine(w->afterScaled(1.0f));
  runner.frames(60);
  // 60 frames are one real second. Where the first step falls within them can shift the count by
  // one.
  EXPECT_NEAR(static_cast<int>(e.time().fixedStepCount - startSteps), c.fixedStepsPerSecond, 1);
  runner.frames(120);
  if (c.frameOfOneSecondWait == 0) {
    EXPECT_EQ(w->doneFrame, 0u);
  } else {
    // At half speed one scaled second takes two real ones, 120 frames, within the 180 run so far.
    EXPECT_NEAR(static_cast<double>(w->doneFrame - startFrame), c.frameOfOneSecondWait, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 50, 60}, ScaleCase{0.5f, 25, 120},
                                           ScaleCase{0.0f, 0, 0}));

TEST_F(TimeTest, RoutineRunsAtOnceToItsFirstWaitAndNeverFinishesAZeroWaitInTheSameFrame) {
  w->startRoutine(w->afterScaled(0.0f));
  EXPECT_EQ(*journal, Journal{"w:begin"});
  uint64_t frame = e.time().frameCount;
  runner.frames(1);
  EXPECT_EQ(w->doneFrame, frame + 1);
}

TEST_F(TimeTest, RealTimeWaitsRunOnWhilePaused) {
  Time::setTimeScale(0);
  uint64_t start = e.time().frameCount;
  w->startRoutine(w->afterReal(0.5f));
  runner.frames(40);
  // Half a real second at 60 frames a second.
  EXPECT_NEAR(static_cast<double>(w->doneFrame - start), 30, 1);
  EXPECT_EQ(Time::deltaTime(), 0.0f) << "frames still run at time scale 0, with no scaled time";
}

TEST_F(TimeTest, FixedStepWaitResumesAfterAPhysicsStep) {
  w->startRoutine(w->afterFixed());
  // At 50 steps to 60 frames some frames have no step, but two frames last 33 ms and so contain at
  // least one 20 ms step.
  runner.frames(2);
  EXPECT_EQ(*journal, Journal{"w:fixedwait:1"});
}

TEST_F(TimeTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
  w->startRoutine(w->ticker());
  runner.frames(2);
  w->setEnabled(false);
  runner.frames(2);
  // Two ticks while enabled and two while disabled; starting the routine adds none, because it
  // waits before its first note.
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "w:tick"), 4);
  w->gameObject().setActive(false);
  w->gameObject().setActive(true);
  // Coming back must not revive the routine, so the count stays at 4.
  runner.frames(3);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "w:tick"), 4);
  // A routine started on an inactive object starts nothing.
  w->gameObject().setActive(false);
  RoutineHandle h = w->startRoutine(w->ticker());
  EXPECT_FALSE(h);
}

TEST_F(TimeTest, StoppingAHandleStopsOnlyThatRoutineAndStoppingTwiceIsHarmless) {
  RoutineHandle a = w->startRoutine(w->ticker());
  w->startRoutine(w->afterScaled(0.1f));
  w->stopRoutine(a);
  w->stopRoutine(a);
  // The 0.1 s wait is about six frames, so the other routine has time to finish.
  runner.frames(10);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "w:tick"), 0);
  EXPECT_EQ(journal->back(), "w:end");
}

TEST_F(TimeTest, DelayedCallsDueTogetherRunInSchedulingOrderAndSurviveStopAll) {
  w->invoke("pong", 0.5f);
  w->invoke("ping", 0.5f);
  w->invoke("ping", 0.25f);
  w->stopAllRoutines();
  // Just the call due at 0.25 s has run, although it was scheduled last. The two due at 0.5 s
  // follow in the next stretch, pong first because it was scheduled first.
  runner.seconds(0.3f);
  EXPECT_EQ(*journal, Journal{"w:ping"});
  runner.seconds(0.3f);
  EXPECT_EQ(*journal, (Journal{"w:ping", "w:pong", "w:ping"}));
}

TEST_F(TimeTest, DelayedCallsRunWhileInactiveWaitWhilePausedAndDieWithTheObject) {
  w->invoke("ping", 0.2f);
  // The object stays inactive for the rest of the test, so the later calls are scheduled on an
  // inactive object too.
  w->gameObject().setActive(false);
  runner.seconds(0.3f);
  EXPECT_EQ(journal->back(), "w:ping");
  journal->clear();

  Time::setTimeScale(0);
  w->invoke("ping", 0.1f);
  // A second of frames adds no scaled time, so the 0.1 s call does not come due.
  runner.seconds(1);
  EXPECT_TRUE(journal->empty());
  Time::setTimeScale(1);
  // Cancelled while still pending; the 0.2 s after it would have been long enough for the call to
  // run.
  w->cancelInvoke("ping");
  runner.seconds(0.2f);
  EXPECT_TRUE(journal->empty());

  w->invoke("ping", 0.1f);
  EXPECT_TRUE(w->isInvoking("ping"));
  // Tells whether the component is gone, which `w` itself cannot do after the destroy.
  Ref<Waiter> ref = w;
  e.destroy(&w->gameObject());
  runner.seconds(0.5f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "w:ping"), 0);
}

TEST_F(TimeTest, UnknownMethodIsALoggedErrorNotACrash) {
  // Compared with the earlier count, so lines logged before this test do not matter.
  int before = log::countContaining("no method 'nothing'");
  w->invoke("nothing", 0.1f);
  runner.seconds(0.2f);
  EXPECT_GT(log::countContaining("no method 'nothing'"), before);
}

TEST_F(TimeTest, SceneLoadsDoNotResetTime) {
  e.scenes().add("s", 2, [](Engine& en) { en.createObject("x"); });
  runner.seconds(1);
  double before = e.time().time;
  e.scenes().loadScene("s");
  runner.frames(1);
  // A clock reset by the load would fall back below the second already run.
  EXPECT_GT(e.time().time, before);
}
