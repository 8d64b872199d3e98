// The obstacle movers, spinners and bumper on bare objects.
#include <gtest/gtest.h>

#include <cmath>

#include "core/avatar/apr_controller.h"
#include "minigames_second/runner/obs_bump_control.h"
#include "minigames_second/runner/obs_control.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {

// The triangle wave the movers ride: up from 0 to 1 and back every 2 units.
float triangle(double x) {
  // Folds x into one period, then mirrors its second half: 2.6 gives 0.6 on the way up, 1.3 gives
  // 0.7 on the way down. x must not be negative, since fmod keeps the sign and the result would
  // drop below 0.
  const double m = std::fmod(x, 2.0);
  return static_cast<float>(m <= 1 ? m : 2 - m);
}

// run must stay declared before e: members are initialised in order, and e is taken from run.
struct Movers : ::testing::Test {
  HeadlessRunner run;
  Engine& e = run.engine();
  Transform* point(const Vec3& at) {
    GameObject* g = e.createObject("point");
    g->transform().setPosition(at);
    return &g->transform();
  }
  Transform* moved() { return &e.createObject("moved")->transform(); }
};

}  // namespace

// One mover runs on the game's clock, the vertical one on the time since it
// started: started together late in the game, they stand in different places.
TEST_F(Movers, TheSweeperFollowsTheGameClockAndTheVerticalOneItsOwnStart) {
  auto* sweep = e.createObject("sweep")->addComponent<obsControl>();
  sweep->a = point(Vec3(0, 0, 0));
  sweep->b = point(Vec3(10, 0, 0));
  sweep->main = moved();
  sweep->speed = 0.4f;
  auto* lift = e.createObject("lift")->addComponent<obsControl3>();
  lift->pos1 = point(Vec3(0, 0, 0));
  lift->pos2 = point(Vec3(0, 10, 0));
  lift->verticalMain = moved();
  lift->speed = 0.4f;
  // Separates the two clocks before the start. Without this wait both movers would be at the same
  // phase and the test could not tell them apart.
  run.seconds(1.3f);
  sweep->StartObs();
  lift->StartObs();
  const double startedAt = e.time().time;
  // The waits add up to 0.5, 2.2 and 5.3 s after the start. At speed 0.4 the lift's phases are
  // 0.2, 0.88 and 2.12, so it is seen low, near the top and in its second cycle.
  for (float wait : {0.5f, 1.7f, 3.1f}) {
    run.seconds(wait);
    const double t = e.time().time;
    SCOPED_TRACE(t);
    EXPECT_NEAR(sweep->main->position().x, 10 * triangle(t * 0.4), 0.01f);
    EXPECT_NEAR(lift->verticalMain->position().y, 10 * triangle((t - startedAt) * 0.4), 0.01f);
  }
}

TEST_F(Movers, TheEntryMoverReachesItsTrackOnceThenSwingsOnlyAlongIt) {
  auto* m = e.createObject("entry")->addComponent<obsControl2>();
  m->a = point(Vec3(-10, 0, 0));
  m->b = point(Vec3(0, 0, 0));
  m->c = point(Vec3(10, 0, 0));
  m->main = moved();
  // The mover has to begin at a. Left at the origin it would already stand on b, and the approach
  // would go untested.
  m->main->setPosition(m->a->position());
  m->speed = 0.5f;
  m->minDif = 0.3f;
  m->StartObs();
  float lowest = 0, highest = 0;
  bool switched = false;
  // Stepping one frame at a time catches the frame in which isChange first turns true, so x is
  // read right at the switch and not somewhere later on the track.
  for (int i = 0; i < 60 * 12; ++i) {
    run.frames(1);
    const float x = m->main->position().x;
    if (!switched && m->isChange) {
      switched = true;
      EXPECT_NEAR(x, 0, 0.3f) << "the switch comes at b";
    }
    if (switched) {
      lowest = std::min(lowest, x);
      highest = std::max(highest, x);
    }
  }
  ASSERT_TRUE(switched);
  // The switch may come up to minDif, 0.3, short of b, and that position counts towards lowest.
  // The bound adds 0.05 of slack to it.
  EXPECT_GT(lowest, -0.35f) << "never back towards a";
  EXPECT_GT(highest, 9.5f) << "out to c and back";
}

TEST_F(Movers, TheRoamingSpinnerEntersItsTrackFromEitherEnd) {
  bool seen[2] = {false, false};
  // The direction is drawn at random, so seeds are tried in turn until both have come up, 39 at
  // most. Fixed seeds make each run repeat the same draws. No frames run in the loop: the choice
  // is checked straight after StartObs.
  for (uint64_t seed = 1; seed < 40 && !(seen[0] && seen[1]); ++seed) {
    e.random().seed(seed);
    auto* m = e.createObject("roamer")->addComponent<obsControl4>();
    Transform *b = point(Vec3(-4, 0, 0)), *c = point(Vec3(4, 0, 0));
    m->a = point(Vec3(0, 0, 8));
    m->b = b;
    m->c = c;
    m->main = moved();
    m->StartObs();
    // Also guards the next line, which uses whatDirect as an index into a list of two.
    ASSERT_TRUE(m->whatDirect == 0 || m->whatDirect == 1);
    seen[m->whatDirect] = true;
    // Direction 0 swaps the mover's own b and c, so it enters at the end that was c. The local
    // pointers keep the original ends for comparison.
    if (m->whatDirect == 0) {
      EXPECT_EQ(m->b.get(), c);
      EXPECT_EQ(m->c.get(), b);
      EXPECT_EQ(m->ghostPos.get(), c);
    } else {
      EXPECT_EQ(m->b.get(), b);
      EXPECT_EQ(m->c.get(), c);
    }
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

// The spin adds its push every physics step, only while the mover runs.
TEST_F(Movers, ASpinnerGainsItsPushEveryPhysicsStepWhileStarted) {
  GameObject* g = e.createObject("spinner");
  g->addComponent<BoxCollider>()->setSize(Vec3(3, 0.2f, 0.2f));
  auto* rb = g->addComponent<Rigidbody>();
  // With gravity, drag and every motion but the turn about y removed, the mover's push is the only
  // thing left to change the spin.
  rb->setUseGravity(false);
  rb->setAngularDrag(0);
  rb->setConstraints(RigidbodyConstraints::FreezePosition | RigidbodyConstraints::FreezeRotationX |
                     RigidbodyConstraints::FreezeRotationZ);
  auto* m = g->addComponent<obsControl>();
  m->rb = rb;
  m->torq = 0.1f;
  run.seconds(0.5f);
  EXPECT_NEAR(rb->angularVelocity().y, 0, 1e-4f);
  m->StartObs();
  // Counting the physics steps that really ran avoids assuming how many fit into half a second.
  const uint64_t steps0 = e.time().fixedStepCount;
  run.seconds(0.5f);
  const auto steps = static_cast<float>(e.time().fixedStepCount - steps0);
  // Each step adds torq to the spin, so 25 steps would give 2.5. The tolerance allows one step
  // more or less around the start.
  EXPECT_NEAR(rb->angularVelocity().y, 0.1f * steps, 0.1f + 1e-3f);
  m->isStarted = false;
  const float spin = rb->angularVelocity().y;
  // Without drag the spin neither grows nor fades once the mover stops, so a change here would
  // mean that it still pushes.
  run.seconds(0.5f);
  EXPECT_NEAR(rb->angularVelocity().y, spin, 1e-3f);
}

// Only runners' parts are bumped, each handed to its own body.
TEST_F(Movers, TheBumperKnocksOnlyARunnersPart) {
  auto* bumper = e.createObject("bar")->addComponent<obsBumpControl>();
  GameObject* runner = e.createObject("runner");
  auto* body = runner->addComponent<APRController>();
  // The touched part is a child and the controller sits on its parent, so the bumper has to find
  // the body from the part.
  GameObject* shin = e.createObject("shin", &runner->transform());
  GameObject* tile = e.createObject("tile");
  tile->tag = "Ground";
  auto touch = [&](GameObject& other) {
    Collision c;
    c.gameObject = &other;
    ContactPoint p;
    p.point = Vec3(1, 0.3f, 0);
    p.normal = Vec3(1, 0, 0);
    c.contacts.push_back(p);
    bumper->onCollisionEnter(c);
  };
  // The shin belongs to a runner throughout, yet these tags must not set off a bump: the part's
  // tag decides, not its parent alone.
  for (const char* tag : {"Untagged", "Ground"}) {
    shin->tag = tag;
    touch(*shin);
  }
  touch(*tile);
  EXPECT_FALSE(body->inBumped);
  EXPECT_FALSE(bumper->aprController);
  for (const char* tag : {"player1", "player2"}) {
    SCOPED_TRACE(tag);
    // Cleared for each tag, or the bump from player1 would make the check for player2 pass by
    // itself.
    body->inBumped = false;
    shin->tag = tag;
    touch(*shin);
    EXPECT_TRUE(body->inBumped);
    EXPECT_EQ(bumper->aprController.get(), body);
    EXPECT_EQ(bumper->contactNormal, Vec3(1, 0, 0));
  }
}
