/*
 * Starts tweens on objects in a headless engine and checks the values they write, when their
 * callbacks run and how many tweens the module still holds. A test builds an object, starts a
 * tween, steps the runner by frames or seconds and then reads the transform, camera or material
 * back. Time passes only through those steps, so the amounts stepped between two checks are part
 * of the expected numbers. Handles and the module's active count show whether a tween has ended,
 * whether it finished, was killed or lost its target.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/test/headless_runner.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/body_tweens.h"
#include "platform/tween/tweens.h"

using namespace pd;

namespace {

// Frames of 1/8 s keep the expected values exact.
struct TweenTest : ::testing::Test {
  // Must stay above the engine reference, because members are initialised in declaration order and
  // that reference is taken from the runner. With this step, half a second is four frames.
  HeadlessRunner runner{0.125f};
  Engine& e = runner.engine();
  Transform& make(const char* name = "box") { return e.createObject(name)->transform(); }
  TweenModule& module() { return e.module<TweenModule>(); }
};

}  // namespace

// All three tweens last 1 s and are looked at halfway, where OutQuad gives 1 - 0.5 * 0.5 = 0.75 of
// the way and Linear gives 0.5.
TEST_F(TweenTest, CompletesOnceAtTheNaturalEndAndNeverOnKill) {
  Transform& a = make("a");
  Transform& b = make("b");
  int aDone = 0, bDone = 0, killedDone = 0;
  tween::moveY(a, 20, 1).onComplete([&] { ++aDone; });
  tween::localMoveZ(b, -3, 1).setEase(Ease::Linear).onComplete([&] { ++bDone; });
  TweenHandle killed = tween::scale(a, 2.0f, 1).onComplete([&] { ++killedDone; });

  runner.seconds(0.5f);
  EXPECT_FLOAT_EQ(a.position().y, 20 * 0.75f) << "OutQuad by default";
  EXPECT_FLOAT_EQ(b.localPosition().z, -1.5f);
  // The kill lands at 0.5 s of 1 s, so the callback would still be due later. The further second
  // stepped below gives it time to fire if the kill had failed to cancel it.
  killed.kill();
  EXPECT_FALSE(killed.isActive());
  // Goes half a second past the natural end, so a callback that fired again on a later frame would
  // push the counts above 1.
  runner.seconds(1);
  EXPECT_FLOAT_EQ(a.position().y, 20);
  EXPECT_FLOAT_EQ(b.localPosition().z, -3);
  EXPECT_EQ(aDone, 1);
  EXPECT_EQ(bDone, 1);
  EXPECT_EQ(killedDone, 0);
  EXPECT_EQ(module().activeCount(), 0u) << "finished tweens are removed";
}

// One callback counter is shared by three tweens. Only the one on the kept object may raise it, so
// it must read 1 after the scene change and still 1 after the direct destroy.
TEST_F(TweenTest, DestroyedTargetDropsItsTweensSilentlyIncludingSceneLoads) {
  Transform* doomed = nullptr;
  Transform* kept = nullptr;
  int completions = 0;
  // The pointers are filled when the scene's build function runs, so they stay null until the load
  // below. Only the second object is marked to outlive a scene change.
  e.scenes().add("level", 1, [&](Engine& en) {
    doomed = &en.createObject("doomed")->transform();
    kept = &en.createObject("kept")->transform();
    en.dontDestroyOnLoad(&kept->gameObject());
  });
  e.scenes().add("other", 2, [](Engine&) {});
  runner.load("level");
  tween::move(*doomed, Vec3(5), 1).onComplete([&] { ++completions; });
  TweenHandle survivor = tween::move(*kept, Vec3(5), 1).onComplete([&] { ++completions; });
  // A target that is only inactive keeps tweening.
  kept->gameObject().setActive(false);
  // One frame gets both tweens under way before the load, so the doomed target disappears in the
  // middle of its tween.
  runner.frames(1);
  e.scenes().loadScene("other");
  runner.seconds(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(kept->position(), Vec3(5));
  EXPECT_FALSE(survivor.isActive());

  Transform& t = make();
  TweenHandle h = tween::localMove(t, Vec3(1), 1).onComplete([&] { ++completions; });
  // Same rule without a scene load: destroying the object ends its tween, the handle turns
  // inactive and the callback stays silent.
  e.destroy(&t.gameObject());
  runner.seconds(2);
  EXPECT_FALSE(h.isActive());
  EXPECT_EQ(completions, 1);
  h.kill(true);  // a dead handle is harmless
}

// Two clocks are compared. At time scale 0 the move stays at 0, while the unscaled value goes from
// 14 to 23 in 0.5 s and so stands at 14 + 9 / 2 = 18.5 after 0.25 s.
TEST_F(TweenTest, ScaledTimeFreezesAtTimeScaleZeroAndRealTimeRunsOn) {
  Transform& t = make();
  float fov = 14;
  tween::moveY(t, 8, 1).setEase(Ease::Linear);
  tween::to([&] { return fov; }, [&](float v) { fov = v; }, 23, 0.5f).setUnscaled().setEase(Ease::Linear);
  Time::setTimeScale(0);
  runner.seconds(0.25f);
  EXPECT_FLOAT_EQ(t.position().y, 0) << "frozen while paused";
  EXPECT_FLOAT_EQ(fov, 18.5f);
  runner.seconds(0.5f);
  EXPECT_FLOAT_EQ(fov, 23);
  Time::setTimeScale(0.5f);
  // The runner counts real seconds: one second at scale 0.5 advances the move by 0.5 s, half of
  // the way to 8. The 0.75 s spent frozen adds nothing.
  runner.seconds(1);
  EXPECT_FLOAT_EQ(t.position().y, 4) << "slow motion runs at half speed";
}

// After 0.25 s the older tween would give 2.5 and the newer gives -5. Both write the same property
// in that frame, so the value left standing shows which one wrote last.
TEST_F(TweenTest, OverlappingTweensAllRunInCreationOrderAndTheNewestWritesLast) {
  Transform& t = make();
  auto older = tween::localMoveZ(t, 10, 1).setEase(Ease::Linear);
  auto newer = tween::localMoveZ(t, -10, 0.5f).setEase(Ease::Linear);
  runner.seconds(0.25f);
  EXPECT_FLOAT_EQ(t.localPosition().z, -5) << "newer writes last";
  EXPECT_TRUE(older.isActive());
  // The total is now 0.75 s: the newer tween ended at 0.5 s, and the older one is at 0.75 of the
  // way from 0 to 10. Had it restarted from the -10 left by the newer one, the result would
  // differ.
  runner.seconds(0.5f);
  EXPECT_FALSE(newer.isActive());
  // The older one still runs from the start value it captured at creation.
  EXPECT_FLOAT_EQ(t.localPosition().z, 7.5f);
}

// With time frozen no tween can finish by itself, so a caller that starts a rotation on each frame
// would pile up 50 of them unless the replacement removes the previous one.
TEST_F(TweenTest, ReplaceTweenKeepsOneTweenPerPropertyWhileTimeIsFrozen) {
  Transform& t = make();
  tween::scale(t, 3.0f, 1);
  Time::setTimeScale(0);
  for (int i = 0; i < 50; ++i) {
    tween::replaceTween(tween::localRotate(t, Vec3(0, 90, 0), 1));
    runner.frames(1);
  }
  EXPECT_EQ(module().activeCount(), 2u) << "one rotation plus the untouched scale";
  Time::setTimeScale(1);
  // The last rotation has made no progress while frozen and needs its full 1 s from here; the
  // extra 0.25 s leaves room for it to end.
  runner.seconds(1.25f);
  EXPECT_NEAR(t.localEulerAngles().y, 90, 1e-3);
}

// The counter separates the two ways to stop a tween early: completing runs the callback and jumps
// to the end value, killing does neither. Both calls return how many tweens they hit.
TEST_F(TweenTest, KillAndCompleteByTargetAndProperty) {
  Transform& t = make();
  Transform& other = make("other");
  int completions = 0;
  tween::moveY(t, 4, 1).onComplete([&] { ++completions; });
  tween::scale(t, 2.0f, 1).onComplete([&] { ++completions; });
  tween::scale(other, 2.0f, 1).onComplete([&] { ++completions; });
  runner.frames(1);
  EXPECT_EQ(tween::killTweens(&t, "position"), 1) << "\"position\" covers \"position.y\"";
  // Only the scale tween is left on this target after the kill above, so one is completed and the
  // scale is 2 at once, with no frame stepped.
  EXPECT_EQ(tween::completeTweens(&t), 1);
  EXPECT_EQ(t.localScale(), Vec3(2));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tween::killTweens(&other), 1);
  EXPECT_EQ(module().activeCount(), 0u);
  EXPECT_EQ(completions, 1);
}

// The delay is waited out once, before the first loop, and the callback runs once after the last.
// Timeline: start at 0.25 s, value 1 at 0.75 s, halfway back at 1 s, and 0 again at 1.25 s.
TEST_F(TweenTest, DelayLoopsAndEases) {
  float v = 0;
  auto get = [&] { return v; };
  auto set = [&](float x) { v = x; };
  int done = 0;
  tween::to(get, set, 1, 0.5f).setEase(Ease::Linear).setDelay(0.25f).setLoops(2, LoopType::Yoyo).onComplete([&] {
    ++done;
  });
  runner.seconds(0.25f);
  EXPECT_FLOAT_EQ(v, 0) << "still in the delay";
  runner.seconds(0.5f);
  EXPECT_FLOAT_EQ(v, 1);
  runner.seconds(0.25f);
  EXPECT_FLOAT_EQ(v, 0.5f) << "yoyo on its way back";
  runner.seconds(0.25f);
  EXPECT_FLOAT_EQ(v, 0);
  EXPECT_EQ(done, 1);

  // Checks the curves directly. The midpoint tells Linear, OutQuad and InQuad apart, and each
  // listed curve has to give 1 at its end, or a tween would stop short of its target.
  struct Case {
    Ease ease;
    float mid;
  } cases[] = {{Ease::Linear, 0.5f}, {Ease::OutQuad, 0.75f}, {Ease::InOutQuad, 0.5f}, {Ease::InQuad, 0.25f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(evaluateEase(c.ease, 0.5f), c.mid);
    EXPECT_FLOAT_EQ(evaluateEase(c.ease, 1), 1);
  }
  EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1) << "overshoots";
}

// The start pose is set to values other than zero for rotation and position, so that returning to
// the original can be told from resetting to zero.
TEST_F(TweenTest, PunchesAndShakesEndOnTheOriginalValueAndLeaveGameRandomAlone) {
  Transform& t = make();
  t.setLocalScale(Vec3(1));
  t.setLocalEulerAngles(Vec3(0, 30, 0));
  t.setLocalPosition(Vec3(1, 2, 3));
  // Two generators share a seed. If a shake drew even one number from the engine's generator, its
  // next value would no longer match that of the reference compared at the end.
  e.random().seed(42);
  Random reference(42);
  tween::punchScale(t, Vec3(0.5f), 0.7f, 2, 2);
  tween::shakeRotation(t, 1, 40, 2, 40, false);
  tween::shakePosition(t, 1, 0.5f);
  // At 0.5 s the 0.7 s punch and both 1 s shakes are still running; the further second takes all
  // three past their end.
  runner.seconds(0.5f);
  EXPECT_NE(t.localScale(), Vec3(1)) << "moves meanwhile";
  EXPECT_NE(t.localPosition(), Vec3(1, 2, 3));
  runner.seconds(1);
  EXPECT_EQ(t.localScale(), Vec3(1));
  EXPECT_NEAR(angle(t.localRotation(), euler(0, 30, 0)), 0, 1e-3);
  EXPECT_NEAR(distance(t.localPosition(), Vec3(1, 2, 3)), 0, 1e-5);
  EXPECT_EQ(e.random().rangeInt(0, 1 << 30), reference.rangeInt(0, 1 << 30));
}

// The target lies on the x axis from an object at the origin, so facing it means that forward
// equals the right vector.
TEST_F(TweenTest, LookAtAndJumpReachTheirEnds) {
  Transform& t = make();
  tween::lookAt(t, Vec3(10, 0, 0), 2);
  runner.seconds(2);
  EXPECT_NEAR(distance(t.forward(), vec3::right), 0, 1e-4);

  Transform& hopper = make("hopper");
  float highest = 0;
  tween::jump(hopper, Vec3(4, 0, 0), 2, 0, 1).setEase(Ease::Linear);
  // The height is back at 0 when the jump ends, so the peak has to be caught on the way. Eight
  // frames cover the 1 s jump, and the fourth falls exactly on the top at 0.5 s.
  for (int i = 0; i < 8; ++i) {
    runner.frames(1);
    highest = std::max(highest, hopper.position().y);
  }
  EXPECT_FLOAT_EQ(highest, 2) << "fewer than one jump counts as one";
  EXPECT_NEAR(distance(hopper.position(), Vec3(4, 0, 0)), 0, 1e-5);
}

// The body's own hop: it ends on the point and, with 0 jumps asked, still
// makes one arc of the given height; contacts on the way stay live because
// the body is moved, not teleported past them.
TEST_F(TweenTest, BodyJumpEndsOnThePointWithOneHopAtLeast) {
  GameObject* g = e.createObject("body");
  auto* rb = g->addComponent<Rigidbody>();
  rb->setKinematic(true);
  float highest = 0;
  tween::jump(*rb, Vec3(2, 0, 0), 0.5f, 0, 1).setEase(Ease::Linear);
  // Ten frames span 1.25 s for a 1 s jump, leaving two to spare before the end point is checked.
  // The peak is sampled after each frame, as above.
  for (int i = 0; i < 10; ++i) {
    runner.frames(1);
    highest = std::max(highest, g->transform().position().y);
  }
  EXPECT_FLOAT_EQ(highest, 0.5f);
  EXPECT_NEAR(distance(g->transform().position(), Vec3(2, 0, 0)), 0, 1e-4f);
}

// Starting a tween from inside another's completion callback must work, and a colour tween must
// leave the material shared between renderers alone.
TEST_F(TweenTest, MaterialColourAndCameraFieldOfView) {
  GameObject* g = e.createObject("mesh");
  auto* r = g->addComponent<MeshRenderer>();
  auto shared = Material::create("paint", Color::white());
  r->setSharedMaterial(shared);
  auto* cam = e.createObject("cam")->addComponent<Camera>();
  cam->fieldOfView = 14;
  int back = 0;
  tween::color(*r, Color(0, 1, 0, 1), 1);
  tween::fieldOfView(*cam, 23, 0.5f).onComplete([&] {
    tween::fieldOfView(*cam, 14, 0.5f).onComplete([&] { ++back; });
  });
  // The first camera tween has just ended and its callback has started the way back. The value
  // still reads 23, so the new tween has not moved it within this frame.
  runner.seconds(0.5f);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 23);
  // The total reaches 1.25 s, enough for the way back, which ends at 1 s, and for the 1 s colour
  // tween.
  runner.seconds(0.75f);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 14);
  EXPECT_EQ(back, 1);
  EXPECT_EQ(r->material()->color, Color(0, 1, 0, 1));
  EXPECT_EQ(shared->color, Color::white()) << "the tint went to the renderer's own instance";

  // The instance dies with its renderer, and so does a tween on it.
  auto* doomed = e.createObject("doomed")->addComponent<MeshRenderer>();
  TweenHandle h = tween::color(*doomed, Color::red(), 1);
  e.destroy(&doomed->gameObject());
  runner.frames(2);
  EXPECT_FALSE(h.isActive());
}

// Bad arguments must not crash. A missing target gives a handle that is inactive from the start,
// and a negative duration still reaches its end value, after one frame, with a message in the log.
TEST_F(TweenTest, BadInputIsLoggedAndHarmless) {
  log::clearRecorded();
  Transform& t = make();
  TweenHandle none = tween::to<float>(Ref<Object>(), "value", [] { return 0.0f; }, [](const float&) {}, 1, 1);
  EXPECT_FALSE(none.isActive());
  TweenHandle negative = tween::scale(t, 2.0f, -1);
  runner.frames(1);
  EXPECT_EQ(t.localScale(), Vec3(2)) << "a negative duration acts as 0";
  EXPECT_FALSE(negative.isActive());
  EXPECT_GE(log::countContaining("duration"), 1);
}
