// The story's draw and its four twists in the real match scene: which
// fighters get them in each mode, the growing heads, the longer legs, the
// higher speed and its pause.
#include <cmath>
#include <set>
#include <string>

#include "boxing/target_move.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "tests/boxing/story/story_scene.h"

using namespace pd;

namespace {

using Story = pd::test::StoryScene;

TEST_F(Story, WithTheStoryOffNothingIsDrawnAndTheTitleIsEmpty) {
  load(0, 0);
  EXPECT_EQ(story->whatStory, gameStoryBoxing::None);
  EXPECT_EQ(story->titleText->text, "");
  EXPECT_FALSE(hc1().inHeadLevel || hc1().inBombLevel || gc->inBombLevel);
}

// Seeded: each seed draws the same twist every run, all five over a few
// seeds, and the title matches the twist.
TEST(StoryDraw, WithTheStoryOnEachLoadDrawsOneOfTheFiveWithItsTitle) {
  std::set<int> drawn;
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    int twice[2];
    for (int& w : twice) {
      struct Load : pd::test::StoryScene {
        void TestBody() override {}
      } s;
      s.load(1, 1, seed);
      w = s.story->whatStory;
      ASSERT_GE(w, 0);
      ASSERT_LT(w, gameStoryBoxing::Count);
      EXPECT_EQ(s.story->titleText->text, s.story->titles[static_cast<size_t>(w)]);
      EXPECT_EQ(s.story->titleText->text.empty(), w == gameStoryBoxing::None);
    }
    EXPECT_EQ(twice[0], twice[1]);
    drawn.insert(twice[0]);
  }
  EXPECT_EQ(drawn.size(), static_cast<size_t>(gameStoryBoxing::Count));
}

struct TwistCase {
  const char* name;
  int inBot;
};

class Twists : public pd::test::StoryScene, public ::testing::WithParamInterface<TwistCase> {};

// Each twist reaches player 1 and the fighter of side 2 in this mode, and
// leaves the switched-off one alone.
TEST_P(Twists, EachReachesPlayerOneAndTheOtherFighterOfTheMode) {
  load(GetParam().inBot);
  hitControllerBoxing* both[] = {&hc1(), &hc2()};

  twist(gameStoryBoxing::GrowingHeads);
  for (hitControllerBoxing* h : both) EXPECT_TRUE(h->inHeadLevel);
  EXPECT_FALSE(unused().inHeadLevel);

  twist(gameStoryBoxing::BombRain);
  EXPECT_TRUE(gc->inBombLevel);
  for (hitControllerBoxing* h : both) EXPECT_TRUE(h->inBombLevel);
  EXPECT_FALSE(unused().inBombLevel);

  twist(gameStoryBoxing::LongerLegs);
  for (hitControllerBoxing* h : both) {
    SCOPED_TRACE(h->gameObject().name);
    EXPECT_EQ(h->capsuleCol->center(), h->centerVector);
    EXPECT_FLOAT_EQ(h->capsuleCol->height(), h->capsuleHeight);
    for (const Ref<Transform>* leg : {&h->leftLeg, &h->rightLeg, &h->leftDownLeg, &h->rightDownLeg}) {
      EXPECT_FLOAT_EQ((*leg)->localScale().x, h->longerMultiplier);
      EXPECT_FLOAT_EQ((*leg)->localScale().y, 1);
    }
    EXPECT_FLOAT_EQ(h->controller->springGround, 13000);
    EXPECT_NEAR(h->legsBlock->size().y, 0.6f + h->legsGrowth, 1e-5f) << "the legs stand on the floor";
  }
  EXPECT_NE(unused().controller->springGround, 13000);

  twist(gameStoryBoxing::HigherSpeed);
  for (hitControllerBoxing* h : both) EXPECT_TRUE(h->timeTrail->activeSelf());
  EXPECT_FALSE(unused().timeTrail->activeSelf());
  run.seconds(0.2f);
  EXPECT_FLOAT_EQ(Time::timeScale(), story->whatTime);
}

INSTANTIATE_TEST_SUITE_P(Modes, Twists, ::testing::Values(TwistCase{"ForTwo", 0}, TwistCase{"AgainstTheComputer", 1}),
                         [](const ::testing::TestParamInfo<TwistCase>& i) { return i.param.name; });

// The longer legs land after the match controller's tuning copy: the first
// landing of the fight drives the hip hinge with the stiffer spring.
TEST_F(Story, LongerLegsHoldTheStifferGroundSpringIntoTheFight) {
  load(0);
  twist(gameStoryBoxing::LongerLegs);
  startFight();
  run.seconds(1);
  EXPECT_FLOAT_EQ(gc->player1->joint->spring().spring, 13000);
}

// A pause holds the game at 0 even when the speed-up comes due under it;
// a resume plays at 1 for the rest of the round.
TEST_F(Story, HigherSpeedNeverOverridesAPauseAndAResumeEndsIt) {
  load(0);
  startFight();
  gc->pauseFight();
  twist(gameStoryBoxing::HigherSpeed);
  run.seconds(0.3f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  gc->resumeButton();
  run.seconds(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);

  twist(gameStoryBoxing::HigherSpeed);
  run.seconds(0.2f);
  ASSERT_FLOAT_EQ(Time::timeScale(), story->whatTime);
  gc->pauseFight();
  gc->resumeButton();
  run.seconds(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

class Heads : public pd::test::StoryScene {
 protected:
  void SetUp() override {
    load(0);
    twist(gameStoryBoxing::GrowingHeads);
    // Only the test's blows: the moving target would strike one too.
    e.findObjectOfType<targetMoveBoxing>()->gameObject().setActive(false);
  }
  Transform& head() { return *hc2().mainHead; }
  void blow() { hc2().hitWithPunch(head().position(), 0); }
};

// 1.9 × 1.2 passes 2 across, so the head is set to the limit; it holds 3 s
// and then shrinks back to where it started.
TEST_F(Heads, AGrowthPastTwoIsSetToTheLimitAndShrinksBackAfterThreeSeconds) {
  head().setLocalScale(Vec3(1.9f));
  blow();
  run.seconds(0.4f);
  EXPECT_FLOAT_EQ(head().localScale().x, 1.9f) << "the growth waits half a second";
  run.seconds(0.2f);
  EXPECT_EQ(head().localScale(), hc2().upLimitScale);
  EXPECT_TRUE(hc2().headUpPart->activeSelf());
  run.seconds(2.7f);
  EXPECT_EQ(head().localScale(), hc2().upLimitScale) << "held for 3 s";
  run.seconds(0.5f);
  EXPECT_LT(head().localScale().x, 2.0f);
  ASSERT_TRUE(run.until([&] { return std::fabs(head().localScale().x - hc2().resetScale.x) <= 0.011f; }, 8));
}

// Two blows within half a second each start a growth: the head grows twice.
TEST_F(Heads, ASecondBlowWithinHalfASecondGrowsTheHeadTwice) {
  const float start = head().localScale().x;
  blow();
  run.seconds(0.2f);
  blow();
  run.seconds(0.6f);
  EXPECT_NEAR(head().localScale().x, start * hc2().headMultiplier * hc2().headMultiplier, 1e-4f);
}

}  // namespace
