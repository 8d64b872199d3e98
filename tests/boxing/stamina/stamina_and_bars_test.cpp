// Punch stamina and health bars on the match controller, with real boxers:
// drain while a punch is held, limp arms below 25, the accelerating refill,
// super blows and the health bar's colour bands.
#include <gtest/gtest.h>

#include "boxing/bot_controller.h"
#include "boxing/game_control.h"
#include "boxing/player_controller.h"
#include "platform/anim/legacy_animation.h"
#include "platform/time/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "tests/boxing/boxing_field.h"

using namespace pd;

namespace {

constexpr Color kReset{0.2f, 0.2f, 0.2f, 1}, kLow{0.9f, 0.1f, 0.1f, 1};
constexpr Color kRed{1, 0, 0, 1}, kCyan{0, 1, 1, 1};

bool same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class Stamina : public test::BoxingField {
 protected:
  playerControllerBoxing* p1 = nullptr;
  Image *bar = nullptr, *carrier = nullptr, *icon = nullptr;
  Animation* anim = nullptr;
  CanvasGroup* group = nullptr;

  void SetUp() override {
    BoxingField::SetUp();
    gc->reduceStrength = 30;
    gc->strengthFillReset1 = gc->strengthFillReset2 = gc->strengthFill1 = gc->strengthFill2 = 5;
    gc->strengthFillLow = 2;
    gc->strengthColorReset = kReset;
    gc->strengthColorLow = kLow;
    wireBars(1);
    wireBars(2);
    // Not started: a started player 1 writes its own punch flags each frame.
    p1 = spawn(1, -1.6f);
    run.seconds(1);
    bar = gc->strengthImage1.get();
    carrier = gc->strengthColorImage1.get();
    icon = gc->thunderp1.get();
    anim = gc->barAnim1.get();
    group = gc->barCanvas1.get();
  }
  void wireBars(int side) {
    GameObject* g = e.createObject("bars" + std::to_string(side));
    auto* a = g->addComponent<Animation>();
    a->playAutomatically = false;
    AnimationClip beat{"barAnim", 0.5f, WrapMode::Loop};
    beat.curves().localScale = {{0, Vec3(1)}, {0.5f, Vec3(1.1f)}};
    a->addClip(std::move(beat));
    auto* c = e.createObject("carrier", &g->transform())->addComponent<Image>();
    c->color = kReset;
    (side == 1 ? gc->strengthImage1 : gc->strengthImage2) = e.createObject("bar", &g->transform())->addComponent<Image>();
    (side == 1 ? gc->strengthColorImage1 : gc->strengthColorImage2) = c;
    (side == 1 ? gc->thunderp1 : gc->thunderp2) = e.createObject("icon", &g->transform())->addComponent<Image>();
    (side == 1 ? gc->barAnim1 : gc->barAnim2) = a;
    (side == 1 ? gc->barCanvas1 : gc->barCanvas2) = g->addComponent<CanvasGroup>();
  }
  // The controller's frame step, as an undecided fight runs it.
  void fight(float seconds) {
    const float until = Time::unscaledTime() + seconds;
    while (Time::unscaledTime() < until - 1e-4f) {
      run.frames(1);
      gc->strengthBarCheck();
    }
  }
  float seconds(const std::function<bool()>& done, float max) {
    const float from = Time::unscaledTime();
    while (!done() && Time::unscaledTime() - from < max) {
      run.frames(1);
      gc->strengthBarCheck();
    }
    return Time::unscaledTime() - from;
  }
};

TEST_F(Stamina, AHeldPunchReachesTheLowMarkOnTimeAndLimpsTheArmsOncePerSpell) {
  gc->inPunch1 = true;
  const float t = seconds([&] { return gc->strength1 < 25; }, 5);
  EXPECT_NEAR(t, 75 / gc->reduceStrength, 2.0f / 60);
  EXPECT_TRUE(p1->inLow);
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_TRUE(same(carrier->color, kLow));
  EXPECT_TRUE(same(icon->color, kRed));
  EXPECT_FLOAT_EQ(gc->strengthFill1, gc->strengthFillLow);
  EXPECT_NEAR(bar->fillAmount(), gc->strength1 * 0.01f, 1e-4f);
  // Held on, the spell goes on: the arms are not limped again (a second
  // limp would replay the low sound) and the bar stops at 0.
  p1->armactiveragdoll();
  fight(2);
  EXPECT_FALSE(p1->inLow) << "limped twice in one low spell";
  EXPECT_FLOAT_EQ(gc->strength1, 0);
}

TEST_F(Stamina, TheRefillFromLowAcceleratesBringsTheArmsBackAboveTwentyFiveAndIsFullAt99) {
  gc->inPunch1 = true;
  seconds([&] { return gc->strength1 < 10; }, 5);
  gc->inPunch1 = false;
  gc->strengthCheck1 = true;
  const float from = gc->strength1;
  fight(1);
  const float firstSecond = gc->strength1 - from;
  const float mid = gc->strength1;
  fight(1);
  EXPECT_GT(gc->strength1 - mid, firstSecond + 0.5f) << "the refill rate grows by 1 per second";
  EXPECT_NEAR(firstSecond, gc->strengthFillLow + 0.5f, 0.1f) << "starts at the low rate";

  seconds([&] { return gc->strength1 > 25; }, 10);
  EXPECT_FALSE(p1->inLow);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_TRUE(same(carrier->color, kReset));
  EXPECT_FLOAT_EQ(gc->strengthFill1, gc->strengthFillReset1);
  EXPECT_TRUE(same(icon->color, kRed)) << "the icon stays red until the bar is full";

  seconds([&] { return !gc->strengthCheck1; }, 20);
  EXPECT_FLOAT_EQ(gc->strength1, 100);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
  EXPECT_TRUE(same(icon->color, kCyan));
}

TEST_F(Stamina, ASuperBlowEmptiesTheBarWithoutTheBarAnimation) {
  gc->strength1 = 30;
  gc->player1DeadPunch();
  EXPECT_FLOAT_EQ(gc->strength1, 0);
  EXPECT_TRUE(p1->inLow);
  EXPECT_TRUE(same(icon->color, kRed));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_TRUE(gc->strengthCheck1) << "the drop shows at the next refill step";
}

// Against the computer a super blow on side 2 limps the computer boxer,
// not the switched-off player 2, and turns its brain to low energy; the
// refill brings both back.
TEST_F(Stamina, ASuperBlowOnTheComputerLimpsItAndLowersItsBrain) {
  gc->inBot = true;
  playerControllerBoxing* bot = spawnStarted(2, 1.6f, true);
  gc->player2DeadPunch();
  EXPECT_TRUE(bot->inLow);
  EXPECT_TRUE(bot->botcontroller->inLowEnergy);
  seconds([&] { return gc->strength2 > 25; }, 15);
  EXPECT_FALSE(bot->inLow);
  EXPECT_FALSE(bot->botcontroller->inLowEnergy);
}

// The winner poses clear both sides' punch and refill flags: the bars stop.
TEST_F(Stamina, WinnerPosesFreezeTheBars) {
  gc->strength1 = gc->strength2 = 50;
  gc->strengthCheck1 = gc->strengthCheck2 = true;
  p1->roundWin();
  fight(1);
  EXPECT_FLOAT_EQ(gc->strength1, 50);
  EXPECT_FLOAT_EQ(gc->strength2, 50);
}

TEST_F(Stamina, HealthBarsTakeTheColourOfTheirBandAndKeepItOnALimit) {
  const Color bands[] = {Color::white(), Color(1, 0, 0), Color(1, 0.5f, 0), Color(1, 1, 0), Color(0, 1, 0)};
  gc->healthColors.assign(std::begin(bands), std::end(bands));
  gc->h1 = 0, gc->h2 = 25, gc->h3 = 50, gc->h4 = 75, gc->h5 = 100;
  auto* fill = e.createObject("healthFill1")->addComponent<Image>();
  auto* colour = e.createObject("healthImage1")->addComponent<Image>();
  gc->healthFill1 = fill;
  gc->healthImage1 = colour;
  struct Case {
    float health;
    int band;  // expected colour; -1: the one before
  } cases[] = {{90, 4}, {75, -1}, {60, 3}, {50, -1}, {30, 2}, {10, 1}, {0, -1}, {100, -1}};
  Color before = colour->color;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    gc->player1HealthCheck(c.health);
    EXPECT_FLOAT_EQ(fill->fillAmount(), c.health * 0.01f);
    EXPECT_TRUE(same(colour->color, c.band < 0 ? before : bands[c.band]));
    before = colour->color;
  }
}

}  // namespace
