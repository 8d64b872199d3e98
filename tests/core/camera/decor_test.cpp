/*
 * Checks three small scene components by letting time or frames pass and reading the result: a
 * sign that turns to its target, a billboard that blinks one lamp and a label that trails a body.
 */
#include <gtest/gtest.h>

#include "core/camera/camera_follow.h"
#include "core/camera/decor.h"
#include "platform/core/engine.h"
#include "platform/test/headless_runner.h"
#include "platform/tween/tween_module.h"

using namespace pd;

TEST(Decor, LookatKeepsOneTurnRunningAndFacesItsTarget) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  auto* look = e.createObject("sign")->addComponent<Lookat>();
  look->target = e.createObject("target");
  look->target->transform().setPosition(Vec3(10, 0, 0));
  runner.seconds(1);
  EXPECT_EQ(e.module<TweenModule>().activeCount(), 1u);
  runner.seconds(3);
  // A dot product above 0.99 puts the sign within about 8 degrees of its target.
  EXPECT_GT(dot(look->transform().forward(), vec3::right), 0.99f);
}

TEST(Decor, BillboardBlinksOneLightOffAndOnForEqualSpells) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  auto* board = e.createObject("billboard")->addComponent<bilboardControl>();
  for (int i = 0; i < 3; ++i) board->lights.push_back(e.createObject("lamp")->addComponent<Light>());
  // Equal bounds leave no randomness in the spell length, so the samples land in known phases.
  board->lightTimeMin = board->lightTimeMax = 0.5f;
  runner.frames(1);
  ASSERT_TRUE(board->whatLight);
  EXPECT_FALSE(board->whatLight->enabled());
  runner.seconds(0.55f);
  EXPECT_TRUE(board->whatLight->enabled());
  runner.seconds(0.5f);
  EXPECT_FALSE(board->whatLight->enabled());  // a fresh spell began
  int on = 0;
  for (auto& l : board->lights) on += l->enabled();
  EXPECT_EQ(on, 2);  // the others never blink

  // With no lamps there is nothing to pick, and the board must run on without a chosen light.
  auto* empty = e.createObject("dark board")->addComponent<bilboardControl>();
  runner.frames(2);
  EXPECT_FALSE(empty->whatLight);
}

TEST(Decor, NameLabelClosesAFixedShareOfTheGapPerFrame) {
  for (float dt : {1.0f / 30, 1.0f / 120}) {
    HeadlessRunner runner(dt);
    Engine& e = runner.engine();
    auto* label = e.createObject("label")->addComponent<nameFollow>();
    label->moveLerp = 0.25f;
    label->target = &e.createObject("body")->transform();
    label->target->setPosition(Vec3(8, 0, 0));
    runner.frames(2);
    // Two frames leave 8 * 0.75 * 0.75 = 4.5 of the gap, so x is 3.5 at either frame rate.
    EXPECT_NEAR(label->transform().position().x, 8 - 8 * 0.75f * 0.75f, 1e-4f) << dt;
  }
}
