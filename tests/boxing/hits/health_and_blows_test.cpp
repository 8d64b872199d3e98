// What a blow does on arrival: the glove and head sensors land it on the
// other boxer only, the health keeper takes the damage and reports it, and
// the match tuning reaches every boxer.
#include <gtest/gtest.h>

#include <string>

#include "boxing/blow_sensors.h"
#include "boxing/bot_controller.h"
#include "boxing/game_settings.h"
#include "boxing/health_control.h"
#include "boxing/hit_control.h"
#include "boxing/hit_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/ui/graphic.h"
#include "tests/boxing/boxing_field.h"

using namespace pd;

namespace {

// Follows a blow from contact to consequence without throwing a punch. Hand-built contacts go
// straight into the glove and head sensors, which disarm themselves and remember whom they struck.
// Damage is applied by calling the health keeper, which lowers the health, moves the side's bar
// and marks the boxer dead at zero. Two boxers stand 1.2 apart and share one match controller, so
// flags left by one case are reset before the next. The last test checks how the match settings
// are copied into the boxers.
class Blows : public pd::test::BoxingField {
 protected:
  playerControllerBoxing* p1 = nullptr;
  playerControllerBoxing* p2 = nullptr;
  void SetUp() override {
    BoxingField::SetUp();
    p1 = spawn(1, -0.6f);
    p2 = spawn(2, 0.6f);
    run.frames(2);
  }
};

}  // namespace

TEST_F(Blows, AnArmedGloveLandsOneBlowOnTheOtherBoxerButNeverOnItsOwn) {
  HandControlBoxing& glove = *p1->hitcontroller->rightHand;
  EXPECT_EQ(glove.hitcontroller.get(), p1->hitcontroller.get()) << "found among its parents";
  struct Case {
    const char* name;
    playerControllerBoxing* owner;
    const char* part;
    bool armed;
    bool lands;
  } cases[] = {
      {"unarmed, on the other's body", p2, "Body", false, false},
      {"armed, on its own body", p1, "Body", true, false},
      {"armed, on its own head", p1, "Head", true, false},
      {"armed, on the other's arm (no relay)", p2, "UpperLeftArm", true, false},
      {"armed, on the other's head", p2, "Head", true, true},
      {"armed, on the other's body", p2, "Body", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Armed afresh for each row, because a landed blow clears the flag.
    glove.inPunch = c.armed;
    // Cleared so that a target found afterwards can only come from this contact.
    glove.hitcontrol = nullptr;
    const Vec3 at(0.1f, 1.2f, 0);
    glove.onCollisionStay(touching(*c.owner, c.part, at));
    // The glove stays armed after touching its own boxer or a part without a relay, so a contact
    // that does not count does not use up the punch.
    EXPECT_EQ(glove.inPunch, c.armed && !c.lands) << "one contact lands one blow, then the glove is disarmed";
    if (c.lands) {
      ASSERT_TRUE(glove.hitcontrol);
      // Head and body both lead to the one hit controller of the struck boxer.
      EXPECT_EQ(glove.hitcontrol->hitcontroller.get(), p2->hitcontroller.get());
      EXPECT_EQ(glove.hitPos, at);
    } else {
      EXPECT_FALSE(glove.hitcontrol);
    }
  }
}

TEST_F(Blows, AnArmedHeadLandsOnTheOtherBoxerAndPutsOutItsFuse) {
  HeadControlBoxing& head = *p1->headControl;
  head.inPunch = true;
  p1->fusePart1->play();
  p1->fusePart2->play();
  head.onCollisionStay(touching(*p1, "Body", Vec3(0)));
  EXPECT_TRUE(head.inPunch) << "its own body is not struck";
  EXPECT_TRUE(p1->fusePart1->isPlaying());
  // The head is not armed again here: the flag kept through the first contact is what lets this
  // one land.
  head.onCollisionStay(touching(*p2, "Head", Vec3(0.3f, 1.7f, 0)));
  EXPECT_FALSE(head.inPunch);
  EXPECT_EQ(head.hitcontrol->hitcontroller.get(), p2->hitcontroller.get());
  EXPECT_FALSE(p1->fusePart1->isPlaying());
  EXPECT_FALSE(p1->fusePart2->isPlaying());
}

namespace {
struct HealthCase {
  const char* name;
  int side;
  int kind;  // 0 normal, 1 super, 2 any other kind, -1 a bomb
  float before;
  float after;
  // Whether the side's bar moves; a blow of an unknown kind must leave it alone.
  bool reported;
  bool knockedOut;
};
}  // namespace

TEST_F(Blows, HealthTakesEachKindOfBlowAndReportsItsSide) {
  // One bar per side, indexed by side - 1 below.
  Image* bar[2] = {e.createObject("Bar1")->addComponent<Image>(), e.createObject("Bar2")->addComponent<Image>()};
  gc->healthFill1 = bar[0];
  gc->healthFill2 = bar[1];
  const HealthCase cases[] = {
      {"normal", 1, 0, 100, 95, true, false},      {"super", 1, 1, 100, 80, true, false},
      {"other kind", 1, 2, 100, 100, false, false}, {"bomb", 1, -1, 100, 85, true, false},
      {"side 2 normal", 2, 0, 60, 55, true, false}, {"side 2 super to 0", 2, 1, 15, 0, true, true},
      {"side 1 exactly 0", 1, 0, 5, 0, true, true},
  };
  for (const HealthCase& c : cases) {
    SCOPED_TRACE(c.name);
    playerControllerBoxing* p = c.side == 1 ? p1 : p2;
    HealthControlBoxing& h = *p->healthControl;
    // Three different amounts show which one was applied: from 100 they leave 95, 80 and 85.
    h.healthDamage = 5;
    h.healthDamageSuper = 20;
    h.healthDamageBomb = 15;
    h.health = c.before;
    // No row expects a fill of 0.5 after a report, so a bar still at 0.5 was not written.
    bar[c.side - 1]->setFillAmount(0.5f);
    // A knock-out in an earlier row leaves this set on the same boxer.
    p->inDead = false;
    gc->roundReported = false;  // each knock-out is a round of its own
    c.kind < 0 ? h.healthBombReduce() : h.healthReduce(c.kind);
    // Health stops at zero: the super blow on side 2 would take 15 - 20 = -5, but 0 is expected.
    EXPECT_FLOAT_EQ(h.health, c.after);
    // The bar shows health as a fraction of 100, so 95 fills 0.95.
    EXPECT_FLOAT_EQ(bar[c.side - 1]->fillAmount(), c.reported ? c.after * 0.01f : 0.5f);
    EXPECT_EQ(p->inDead, c.knockedOut);
  }
}

TEST_F(Blows, AKnockOutOnSideTwoAgainstTheComputerFellsTheComputer) {
  // Side 2 now has two boxers, the fixture's p2 and this one, so the knock-out has to pick between
  // them.
  playerControllerBoxing* bot = spawn(2, 1.2f, true);
  // This flag makes the computer the one who stands for side 2.
  gc->inBot = true;
  run.frames(2);
  bot->healthControl->health = 1;
  bot->healthControl->healthDamage = 5;
  bot->healthControl->healthReduce(0);
  EXPECT_TRUE(bot->inDead);
  EXPECT_FALSE(p2->inDead);
  EXPECT_FALSE(bot->botcontroller->isStarted);
}

TEST_F(Blows, WithoutAMatchAMenuBoxerTakesNoDamage) {
  HealthControlBoxing& h = *p1->healthControl;
  h.gamecontrol = nullptr;
  h.health = 10;
  // Each amount is larger than the 10 health left, so any one that got through would show.
  h.healthDamage = h.healthDamageSuper = h.healthDamageBomb = 50;
  h.healthReduce(0);
  h.healthReduce(1);
  h.healthBombReduce();
  EXPECT_FLOAT_EQ(h.health, 10);
  EXPECT_FALSE(p1->inDead);
}

TEST_F(Blows, TheMatchTuningReachesEveryBoxerButEachKeepsItsLeanAndKeys) {
  playerControllerBoxing* bot = spawn(2, 2, true);
  auto* s = e.createObject("Settings")->addComponent<gameSettingsBoxing>();
  // The values set below all differ, so one copied into the wrong field fails.
  s->gravityNormal = 11;
  s->gravityMax = 22;
  s->playerHealth = 100;
  s->damageNormal = 3;
  s->damageMax = 9;
  s->damageBomb = 7;
  s->punchDashForce = 1.5f;
  s->punchGetForce = 2.5f;
  s->punchGetSuperForce = 3.5f;
  s->springAir = 4;
  s->springGround = 444;
  s->airDrag = 1.25f;
  s->resetDrag = 0.5f;
  s->player1 = p1;
  s->player2 = p2;
  s->botPlayer = bot;
  s->health1 = p1->healthControl;
  s->health2 = p2->healthControl;  // the computer's keeper is missing: skipped
  // Both are set before the tuning is applied: the jump force must be overwritten with 17, while
  // the lean force must survive as 123.
  p1->jumpForce = 5;
  p2->torqForce = 123;
  // A starting value that is not the tuned 100. The two listed keepers must leave it, and the
  // bot's, which was not handed over, must still read 40.
  for (playerControllerBoxing* p : {p1, p2, bot}) p->healthControl->health = 40;
  s->setPlayers();
  for (playerControllerBoxing* p : {p1, p2, bot}) {
    SCOPED_TRACE(p->gameObject().name);
    EXPECT_FLOAT_EQ(p->GravityFloatNorm, 11);
    EXPECT_FLOAT_EQ(p->GravityFloatMax, 22);
    EXPECT_FLOAT_EQ(p->jumpForce, 17) << "every match jumps alike";
    EXPECT_FLOAT_EQ(p->punchDashForce, 1.5f);
    EXPECT_FLOAT_EQ(p->punchGetForce, 2.5f);
    EXPECT_FLOAT_EQ(p->punchGetSuperForce, 3.5f);
    EXPECT_FLOAT_EQ(p->springAir, 4);
    EXPECT_FLOAT_EQ(p->springGround, 444);
    EXPECT_FLOAT_EQ(p->airDrag, 1.25f);
    EXPECT_FLOAT_EQ(p->resetDrag, 0.5f);
  }
  EXPECT_FLOAT_EQ(p2->torqForce, 123);
  // Side 1 still has its own key after the tuning.
  EXPECT_EQ(p1->forwardAim, KeyCode::D);
  for (playerControllerBoxing* p : {p1, p2}) {
    EXPECT_FLOAT_EQ(p->healthControl->health, 100);
    EXPECT_FLOAT_EQ(p->healthControl->healthDamage, 3);
    EXPECT_FLOAT_EQ(p->healthControl->healthDamageSuper, 9);
    EXPECT_FLOAT_EQ(p->healthControl->healthDamageBomb, 7);
  }
  EXPECT_FLOAT_EQ(bot->healthControl->health, 40);
}
