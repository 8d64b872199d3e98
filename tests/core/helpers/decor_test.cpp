/*
 * Tests small scenery behaviours one at a time: a scrolling texture, a crane changing containers,
 * random headings, a turning blade and a wall tint. Components get their fields first, then frames
 * are stepped or a method is called, and the resulting values are compared. Random choices are
 * covered by many seeds or by leaving a single possible result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/helpers/decor_motion.h"
#include "core/helpers/decor_random.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"

using namespace pd;

TEST(Decor, TextureScrollSlowsToItsTargetSpeedThenHolds) {
  HeadlessRunner runner;
  GameObject* belt = runner.engine().createObject("Belt");
  belt->addComponent<MeshRenderer>()->setMaterial(Material::create("belt"));
  auto* scroll = belt->addComponent<texture_offset2>();
  scroll->targetVel = 0.2f;
  runner.frames(5);
  EXPECT_FLOAT_EQ(scroll->ScrollX, 0.5f) << "nothing scrolls before waitRun";
  scroll->callMethod("waitRun");
  runner.frames(3);
  // After waitRun the speed falls by 3 per second: three frames of 1/60 s take 0.15 off the
  // starting 0.5 and leave 0.35.
  EXPECT_NEAR(scroll->ScrollX, 0.5f - 3 * 3 / 60.0f, 1e-4f);
  runner.seconds(1);
  float settled = scroll->ScrollX;
  EXPECT_LE(settled, 0.2f);
  // The last step may pass the target of 0.2 by less than one frame's 0.05, so the speed settles
  // between 0.15 and 0.2.
  EXPECT_GT(settled, 0.2f - 3 / 60.0f - 1e-4f);
  runner.seconds(1);
  EXPECT_FLOAT_EQ(scroll->ScrollX, settled);
  EXPECT_NEAR(belt->getComponent<MeshRenderer>()->material()->mainTextureOffset.x, scroll->OffsetX, 1e-6f);
}

TEST(Decor, CraneWrapsFromTheLastContainerToTheFirst) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  auto* crane = e.createObject("Crane")->addComponent<craneControl>();
  for (int i = 0; i < 3; ++i) {
    GameObject* c = e.createObject("Cont");
    c->setActive(false);
    crane->conts.push_back(c);
  }
  runner.frames(1);
  // Hides the container current after the first frame, then makes the last one current by hand so
  // that the next change has to wrap.
  crane->conts[crane->whatint]->setActive(false);
  crane->whatint = 2;
  crane->conts[2]->setActive(true);
  crane->callMethod("setNewCont");
  EXPECT_EQ(crane->whatint, 0);
  EXPECT_TRUE(crane->conts[0]->activeSelf());
  EXPECT_FALSE(crane->conts[2]->activeSelf());
}

TEST(Decor, RandomHeadingsStayInTheirSets) {
  std::set<int> rightAngles, yaws;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    HeadlessRunner runner;
    Engine& e = runner.engine();
    e.random().seed(seed);
    auto* rot = e.createObject("Rot")->addComponent<randomRot>();
    auto* dolly = e.createObject("Dolly")->addComponent<dollyRandom>();
    GameObject* animal = e.createObject("Animal");
    animal->setActive(false);
    dolly->animals = {animal};
    dolly->animalCount = 4;  // beyond the list: only the real entry can show
    runner.frames(1);
    // An angle just under 360 rounds to 360; the remainder merges it with 0, so the size check
    // below counts different headings. The yaws keep a 360 as it is, since that value must not
    // occur.
    rightAngles.insert(static_cast<int>(std::lround(rot->transform().eulerAngles().y)) % 360);
    yaws.insert(static_cast<int>(std::lround(dolly->transform().eulerAngles().y)));
    EXPECT_TRUE(animal->activeSelf());
  }
  for (int a : rightAngles) EXPECT_EQ(a % 90, 0) << a;
  EXPECT_GT(rightAngles.size(), 1u);
  EXPECT_EQ(yaws.count(360), 0u);
}

TEST(Decor, BladeTurnsPerFrameWhateverTheFrameTime) {
  for (float frame : {1 / 30.0f, 1 / 120.0f}) {
    HeadlessRunner runner(frame);
    auto* blade = runner.engine().createObject("Blade")->addComponent<bladeTurn>();
    blade->turnForce = 1;
    runner.seconds(0.25f);
    float turned = blade->transform().localEulerAngles().x;
    // With turnForce 1 the blade turns one degree per frame: at 1/120 s a quarter of a second is
    // 30 frames and 30 degrees.
    EXPECT_NEAR(turned, std::lround(0.25f / frame), 0.05f);
  }
}

TEST(Decor, WallColourSkipsTheExcludedFirstEntry) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  auto* tint = e.createObject("Wall")->addComponent<ColorControl>();
  tint->mat = Material::create("wall");
  tint->wallColors = {Color::red(), Color::green()};
  // With red excluded, green is the one choice left, so ten draws must agree.
  for (int i = 0; i < 10; ++i) {
    tint->setColor();
    EXPECT_EQ(tint->mat->color, Color::green());
  }
  tint->wallColors = {Color::red()};
  tint->mat->color = Color::blue();
  tint->setColor();
  EXPECT_EQ(tint->mat->color, Color::blue()) << "nothing left to choose keeps the colour";
}
