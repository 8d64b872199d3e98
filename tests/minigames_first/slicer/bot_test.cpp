// The computer slicer: what it chases, when it picks a new fruit, and when
// it stops.
#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "minigames_first/slicer/slicer_bot_controller.h"
#include "scenes/avatar/party_avatar.h"
#include "tests/minigames_first/slicer/slicer_rules.h"

namespace pd::test {
namespace {

// Runs a computer slicer on a flat floor with a full party avatar and a separately wired
// controller. Each test puts fruit into the controller's list and calls checkFruit by hand to
// choose a target, then runs time and reads the avatar's root position. Setup gives the new
// objects one frame before the avatar and then the bot are started.
class SlicerBot : public SlicerRules {
 protected:
  PlayerSettings* avatar = nullptr;
  slicerBotController* bot = nullptr;

  void SetUp() override {
    buildGroundFloor(e, Vec3(0), Vec3(40, 1, 40));
    AvatarOptions o;
    o.bot = true;
    o.game = 2;
    o.gameControl = gc;
    avatar = buildPartyAvatar(e, o)->getComponent<PlayerSettings>();
    bot = e.createObject("slicerBot")->addComponent<slicerBotController>();
    bot->playerSettings = avatar;
    bot->Root = avatar->rootTransform;
    bot->aprController = avatar->aprController;
    bot->moveSpeed = 6;
    bot->moveLerp = 0.4f;
    runner.frames(1);
    avatar->startSlicer();
    bot->startBot();
  }
  // A fruit on the ground at `at`, as the guns hand it over.
  GameObject* fruitAt(const Vec3& at) {
    // The fruit has no gravity, so it stays at the height given. It goes into the gun's table as
    // well as the bot's own list.
    fruitControl* f = liveFruit(at);
    bot->fruitsOnField.emplace_back(&f->gameObject());
    return &f->gameObject();
  }
  Vec3 root() const { return avatar->rootTransform->position(); }
};

TEST_F(SlicerBot, WithoutFruitItStandsAndWithOneItWalksThere) {
  const Vec3 start = root();
  bot->checkFruit();
  runner.seconds(1);
  EXPECT_LT(distance(root(), start), 0.1f);
  EXPECT_FALSE(avatar->aprController->WalkForward);
  GameObject* fruit = fruitAt(Vec3(3, 0.3f, 0));
  bot->checkFruit();
  EXPECT_EQ(bot->targetFruit.get(), &fruit->transform());
  // Using the root's own height makes this a purely horizontal distance to the fruit.
  EXPECT_TRUE(runner.until([&] { return distance(root(), Vec3(3, root().y, 0)) < 1.0f; }, 3));
  EXPECT_TRUE(avatar->aprController->WalkForward);
}

TEST_F(SlicerBot, ATargetCutByTheOtherSideIsReplacedATenthLater) {
  GameObject* first = fruitAt(Vec3(3, 0.3f, 0));
  bot->checkFruit();
  GameObject* second = fruitAt(Vec3(-3, 0.3f, 0));
  bot->checkFruit();
  ASSERT_EQ(bot->targetFruit.get(), &first->transform()) << "a live target is kept";
  // The gun learns of the bot only now, just before the cut that has to empty the target and
  // shorten the bot's list.
  gun->inBot = true;
  gun->botController = bot;
  runner.frames(1);
  first->getComponent<fruitControl>()->setFruitSlice1();
  runner.seconds(0.05f);
  EXPECT_FALSE(bot->targetFruit);
  // The target is empty at 0.05 s and replaced by 0.15 s, which brackets the tenth.
  runner.seconds(0.1f);
  EXPECT_EQ(bot->targetFruit.get(), &second->transform());
  EXPECT_EQ(bot->fruitsOnField.size(), 1u);
}

TEST_F(SlicerBot, ItStopsForTheRoundOnceItsAvatarIsDownOrHasWon) {
  for (bool PlayerSettings::*flag : {&PlayerSettings::isDead, &PlayerSettings::isWinner}) {
    SCOPED_TRACE(flag == &PlayerSettings::isDead ? "down" : "won");
    // The first pass leaves the bot stopped, so its state is put back before the second flag is
    // tried.
    bot->isStarted = true;
    bot->teksefer = false;
    fruitAt(Vec3(3, 0.3f, 0));
    bot->checkFruit();
    avatar->*flag = true;
    runner.frames(1);
    EXPECT_FALSE(bot->isStarted);
    // Up again, it stays where it is.
    avatar->*flag = false;
    const Vec3 at = root();
    runner.seconds(1);
    EXPECT_FALSE(bot->isStarted);
    EXPECT_LT(distance(root(), at), 0.3f);
  }
}

TEST_F(SlicerBot, WithoutItsAvatarItStandsStillAndSaysSoOnce) {
  bot->playerSettings = nullptr;
  fruitAt(Vec3(3, 0.3f, 0));
  bot->checkFruit();
  // Messages from setup are dropped so that the count covers only the second without an avatar.
  log::clearRecorded();
  const Vec3 start = root();
  runner.seconds(1);
  EXPECT_LT(distance(root(), start), 0.1f);
  EXPECT_EQ(log::countContaining("no avatar to watch"), 1);
}

}  // namespace
}  // namespace pd::test
