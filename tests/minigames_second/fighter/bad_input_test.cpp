// Scene values the fighter cannot trust: count fields that run past their
// lists, and references the scene left empty.
#include <string>

#include "minigames_second/fighter/fighter_bonus_control.h"
#include "minigames_second/fighter/fighter_bot_controller.h"
#include "minigames_second/fighter/wall_color_control.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "tests/minigames_second/fighter/fighter_round.h"

namespace pd::testing {
namespace {

using Counts = FighterRound;

// A count beyond its list is read at the list's length, with one line.
TEST_F(Counts, CountsBeyondTheirListsUseTheWholeListAndSaySoOnce) {
  ASSERT_TRUE(begin());
  // Lines are counted from here on, so anything logged while the round loaded cannot add to the
  // totals checked below.
  log::clearRecorded();
  referee->bonusPosCount = 9;
  // Three draws run with the same bad count: each must give a listed spot, while the single log
  // line expected afterwards shows that the message is not repeated per draw.
  for (int i = 0; i < 3; ++i) {
    referee->waitBonus();
    ASSERT_NE(referee->whatBonusPos.get(), nullptr);
    bool known = false;
    for (const auto& spot : referee->bonusPoses) known = known || spot == referee->whatBonusPos;
    EXPECT_TRUE(known);
  }
  EXPECT_EQ(log::countContaining("bonusPosCount"), 1);

  wallColorControl& wall = *referee->wallColorControl;
  wall.objectGroupsCount = 10;
  wall.colorCount = 10;
  wall.resetBack();
  runner.seconds(0.6f);
  // Both values are indices, so they must stay strictly below the list's size: with 4 entries, 3
  // is the last one allowed.
  EXPECT_LT(wall.whatGroup, static_cast<int>(wall.wallObjectGroups.size()));
  EXPECT_LT(wall.whatColor, static_cast<int>(wall.wallColors.size()));
  EXPECT_EQ(log::countContaining("objectGroupsCount"), 1);
  EXPECT_EQ(log::countContaining("colorCount"), 1);

  // A clash's cry and the limp finish.
  one->catchClipCounts = 7;
  one->ragdollCounts = 40;
  // Player 1 stands 0.3 m higher, which gives the clash a clear winner rather than a tie.
  place(*one, Vec3(-1, 6.3f, 0));
  place(*two, Vec3(1, 6, 0));
  Collision touch;
  touch.gameObject = &two->gameObject();
  // Puts the capsule off its wall, as a leap would, without playing the press and release. The
  // contact is then handed over directly, so no physics step has to produce it.
  one->isSticked = false;
  one->onCollisionEnter(touch);
  EXPECT_TRUE(referee->inCheck);
  EXPECT_EQ(log::countContaining("catchClipCounts"), 1);
  one->setFighterRagdollOver();
  EXPECT_EQ(log::countContaining("ragdollCounts"), 1);
  // With a count of 40, every body that is really in the list must still have gone limp: enabled,
  // moved by physics and falling.
  for (const auto& rb : one->ragdollRbs) EXPECT_TRUE(rb->enabled() && !rb->isKinematic() && rb->useGravity());
  runner.frames(5);
}

// Components the scene left without their references do nothing when
// called, with a debug line, and never fail.
TEST(FighterMissingReferences, BarePartsDoNothingWhenCalled) {
  // This limits what is printed. The Debug count at the end still needs those lines to be
  // recorded.
  log::setPrintLevel(log::Level::Warning);
  HeadlessRunner runner;
  Engine& e = runner.engine();
  auto* referee = e.createObject("fighterControl")->addComponent<fighterControl>();
  GameObject* capsuleObject = e.createObject("Capsule");
  capsuleObject->tag = "player1";
  auto* capsule = capsuleObject->addComponent<figthCapsuleControl>();
  auto* bot = e.createObject("fighterBot")->addComponent<FighterBotController>();
  auto* bonus = e.createObject("Bonus")->addComponent<fighterBonusControl>();
  auto* wall = e.createObject("BackWall")->addComponent<wallColorControl>();
  GameObject* other = e.createObject("Other");
  other->tag = "player2";
  // One frame passes before the log is cleared, so lines from the components' first frame stay out
  // of the counts.
  runner.frames(1);
  log::clearRecorded();
  const int debugBefore = log::count(log::Level::Debug);

  // The bot created above is never assigned to the referee, so a game against the computer starts
  // here without one.
  referee->withBot = true;
  // No frame runs between these calls, so each meets whatever state the earlier ones left.
  referee->startGame();
  referee->checkWinner();
  referee->fighter1DownForce();
  referee->waitDown2();
  referee->winnerGround();
  referee->waitBonus();
  referee->targetFreeze2();
  referee->p1ReadyForJump();
  referee->waitForNextFight();
  referee->closeBonusForOver();
  referee->wallcloseCheck();
  referee->sameHeightCheck1();

  capsule->startFighter();
  capsule->KeyForceCodeActive();
  // A release counts only after a press, so the press comes first and gets a frame of its own.
  runner.frames(1);
  capsule->KeyForceCodePasif();
  runner.frames(1);
  Collision touch;
  touch.gameObject = other;
  capsule->isSticked = false;
  capsule->onCollisionEnter(touch);
  capsule->fighterOver(Vec3(0));
  capsule->setFighterRagdollOver();
  capsule->freezeBonus();
  capsule->resetPlayer();
  runner.seconds(0.5f);

  bot->startBot();
  bot->p1ReadyForJump();
  bot->checkTarget();
  bonus->addFlyForce();
  bonus->takeBonus();
  wall->explodeBox();
  wall->resetBack();
  // Leaves time for delayed steps begun by the calls above, so a failure in one of them shows
  // before the log is read.
  runner.seconds(3);

  // Asks for at least one debug line in all, not one for each call.
  EXPECT_GT(log::count(log::Level::Debug), debugBefore);
  EXPECT_EQ(log::count(log::Level::Error), 0);
  EXPECT_FALSE(capsule->isLoser && capsule->skullPart) << "nothing to report to, nothing shown";
}

}  // namespace
}  // namespace pd::testing
