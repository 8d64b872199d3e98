// The hit pipeline between two boxers: the super punch's arming, charge and
// end, the colour flash, the reactions' pushes and their protection, and
// the computer's count of blows taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boxing/blow_sensors.h"
#include "boxing/bot_controller.h"
#include "boxing/health_control.h"
#include "boxing/hit_control.h"
#include "boxing/hit_controller.h"
#include "tests/boxing/boxing_field.h"

using namespace pd;

namespace {

constexpr float kDamage = 5, kSuperDamage = 20, kBombDamage = 15;

class Hits : public pd::test::BoxingField {
 protected:
  playerControllerBoxing* p1 = nullptr;
  playerControllerBoxing* p2 = nullptr;
  void SetUp() override {
    BoxingField::SetUp();
    p1 = spawnStarted(1, -0.6f);
    p2 = spawnStarted(2, 0.6f);
    for (playerControllerBoxing* p : {p1, p2}) {
      HealthControlBoxing& h = *p->healthControl;
      h.health = 1000;  // no knock-out gets in the way
      h.healthDamage = kDamage;
      h.healthDamageSuper = kSuperDamage;
      h.healthDamageBomb = kBombDamage;
    }
  }
  // `from`'s right glove lands on `on`'s body, as a touching glove reports it.
  void land(playerControllerBoxing& from, playerControllerBoxing& on) {
    HandControlBoxing& glove = *from.hitcontroller->rightHand;
    glove.inPunch = true;
    glove.onCollisionStay(touching(on, "Body", on.ragdoll->position()));
  }
  // The blow protection (0.25 s) has passed.
  void afterProtection() { run.seconds(0.3f); }
  float health(const playerControllerBoxing& p) const { return p.healthControl->health; }
  bool superGloves(const playerControllerBoxing& p) const {
    return p.hitcontroller->leftHand->inSuper && p.hitcontroller->rightHand->inSuper;
  }
};

}  // namespace

TEST_F(Hits, TheBlowAfterSuperCountArmsItEveryBlowWhileItChargesIsSuperAndAFullOneEndsItsContact) {
  hitControllerBoxing& hc = *p1->hitcontroller;
  ASSERT_EQ(hc.superCount, 2);
  float expected = health(*p2);
  for (int blow = 1; blow <= 3; ++blow) {
    SCOPED_TRACE("blow " + std::to_string(blow));
    land(*p1, *p2);
    expected -= kDamage;
    EXPECT_FLOAT_EQ(health(*p2), expected) << "a normal blow";
    EXPECT_EQ(superGloves(*p1), blow == 3) << "the third landed blow arms the super";
    afterProtection();
  }
  EXPECT_TRUE(p1->superpunchKeycodeButton) << "the charge runs";
  EXPECT_TRUE(hc.bonusBodyPart->isPlaying());
  for (int blow = 4; blow <= 5; ++blow) {
    SCOPED_TRACE("blow " + std::to_string(blow) + ", charging");
    land(*p1, *p2);
    expected -= kSuperDamage;
    EXPECT_FLOAT_EQ(health(*p2), expected) << "super while the charge fills";
    EXPECT_TRUE(superGloves(*p1)) << "and the super persists";
    afterProtection();
  }
  ASSERT_TRUE(run.until([&] { return p1->teksefer2; }, 2)) << "a charge fills in 2 s";
  EXPECT_TRUE(hc.bonusHandPart1->isPlaying()) << "the gloves glow";

  ParticleRepoBoxing& pool = *repo;
  const int texts = pool.textParts.size(), bloods = pool.bloodParts.size();
  land(*p1, *p2);
  EXPECT_FLOAT_EQ(health(*p2), expected - kSuperDamage)
      << "the full super lands; the normal blow behind it meets the protection";
  EXPECT_EQ(pool.textParts.size(), texts - 2) << "yet both show their text";
  EXPECT_EQ(pool.bloodParts.size(), bloods - 2) << "and their blood";
  EXPECT_FALSE(p1->teksefer2);
  EXPECT_FALSE(superGloves(*p1));
  EXPECT_FALSE(hc.bonusHandPart1->isPlaying());
}

namespace {
struct PressCase {
  const char* name;
  bool glowShows;  // the object that lets a press spend the charge
  bool spent;
};
}  // namespace

TEST_F(Hits, AFullChargeIsSpentAFifthOfASecondAfterAPressWhetherOrNotItLands) {
  const PressCase cases[] = {{"glow showing", true, true}, {"glow hidden", false, false}};
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    hitControllerBoxing& hc = *p1->hitcontroller;
    hc.superCount = 0;  // the first landed blow arms it
    hc.bonusHand1->setActive(c.glowShows);
    land(*p1, *p2);
    ASSERT_TRUE(run.until([&] { return p1->teksefer2; }, 2.5f));
    p1->punchKeycodeButtonTRUE();
    run.seconds(0.25f);
    EXPECT_TRUE(p1->teksefer2) << "still full before 0.3 s";
    run.seconds(0.1f);
    EXPECT_EQ(!p1->teksefer2, c.spent);
    EXPECT_EQ(!superGloves(*p1), c.spent);
    // Spend whatever is left before the next case.
    hc.bonusHand1->setActive(true);
    hc.hitReset();
    run.seconds(0.3f);
  }
}

namespace {
struct TakenCase {
  const char* name;
  bool full;  // the charge has filled when the blow comes
  bool keeps;
};
}  // namespace

TEST_F(Hits, ABlowTakenEndsAFullSuperButNotOneStillCharging) {
  const TakenCase cases[] = {{"charging", false, true}, {"full", true, false}};
  for (const TakenCase& c : cases) {
    SCOPED_TRACE(c.name);
    hitControllerBoxing& hc = *p1->hitcontroller;
    hc.superCount = 0;
    land(*p1, *p2);
    if (c.full) {
      ASSERT_TRUE(run.until([&] { return p1->teksefer2; }, 2.5f));
    }
    land(*p2, *p1);
    EXPECT_EQ(superGloves(*p1), c.keeps);
    EXPECT_EQ(p1->superpunchKeycodeButton || p1->teksefer2, c.keeps);
    run.seconds(2.5f);
    hc.hitReset();
    afterProtection();
  }
}

namespace {
struct FlashCase {
  const char* name;
  Color hit;
  bool eases;  // some frames pass before the colour is back
};
}  // namespace

// The flash turns the boxer the hit colour for 0.1 s of real time and eases
// back; only the green channel says when the ease is over.
TEST_F(Hits, AFlashEasesBackUntilTheGreenIsNearTheBaseColour) {
  hitControllerBoxing& hc = *p2->hitcontroller;
  const Color base = hc.baseColor;
  const FlashCase cases[] = {
      {"green far from the base", Color(base.r, std::min(1.0f, base.g + 0.6f), base.b), true},
      {"only red and blue differ", Color(1 - base.r, base.g, 1 - base.b), false},
  };
  for (const FlashCase& c : cases) {
    SCOPED_TRACE(c.name);
    hc.hitColor = c.hit;
    land(*p1, *p2);
    EXPECT_EQ(hc.meshMaterials[0]->color, c.hit);
    ASSERT_TRUE(run.until([&] { return hc.inHit; }, 0.5f));
    EXPECT_TRUE(hc.eyesX->activeSelf()) << "dazed while the colour comes back";
    run.frames(1);
    EXPECT_EQ(hc.inHit, c.eases);
    ASSERT_TRUE(run.until([&] { return !hc.inHit; }, 3));
    EXPECT_EQ(hc.meshMaterials[0]->color, base);
    EXPECT_FALSE(hc.eyesX->activeSelf());
    afterProtection();
  }
}

namespace {
struct ReactionCase {
  const char* name;
  void (*blow)(hitControllerBoxing& victim, const Vec3& at);
  float damage;
  bool lifts;  // the push carries the body up as well as back
};
}  // namespace

// Player 2 stands on player 1's right, facing it: every blow pushes it
// right, away from player 1, a super punch and a bomb up too; a second blow
// in the protection hurts nothing.
TEST_F(Hits, EachBlowPushesTheVictimAwayAndHurtsItOnceUntilTheProtectionEnds) {
  const ReactionCase cases[] = {
      {"punch", [](hitControllerBoxing& v, const Vec3& at) { v.hitWithPunch(at, 0); }, kDamage, false},
      {"super punch", [](hitControllerBoxing& v, const Vec3& at) { v.hitWithPunch(at, 1); }, kSuperDamage, true},
      {"head-butt", [](hitControllerBoxing& v, const Vec3& at) { v.hitWithHead(at, 0); }, kDamage, false},
      {"super head-butt", [](hitControllerBoxing& v, const Vec3& at) { v.hitWithHead(at, 1); }, kSuperDamage, false},
      {"bomb", [](hitControllerBoxing& v, const Vec3& at) { v.bombHit(at); }, kBombDamage, true},
  };
  for (const ReactionCase& c : cases) {
    SCOPED_TRACE(c.name);
    run.seconds(1.5f);  // standing still again
    Rigidbody& body = *p2->ragdollRigid;
    const float before = health(*p2);
    c.blow(*p2->hitcontroller, p2->ragdoll->position());
    EXPECT_FLOAT_EQ(health(*p2), before - c.damage);
    EXPECT_TRUE(p2->inHit);
    float away = 0, up = 0;
    for (int frame = 0; frame < 6; ++frame) {
      run.frames(1);
      away = std::max(away, body.velocity().x);
      up = std::max(up, body.velocity().y);
    }
    EXPECT_GT(away, 0.5f) << "pushed away from player 1";
    if (c.lifts) {
      EXPECT_GT(up, 0.6f);
    }
    c.blow(*p2->hitcontroller, p2->ragdoll->position());
    EXPECT_FLOAT_EQ(health(*p2), before - c.damage) << "protected";
    afterProtection();
    EXPECT_FALSE(p2->inHit);
  }
}

TEST_F(Hits, TheComputerCountsTheBlowsItTakesUntilAResetFindsMoreThanTwoOrASuper) {
  playerControllerBoxing* bot = spawnStarted(2, 2, true);
  hitControllerBoxing& hc = *bot->hitcontroller;
  BotControllerBoxing& brain = *bot->botcontroller;
  bot->healthControl->health = 1000;
  const Vec3 at = bot->ragdoll->position();
  // Its own full super ends, and the reset looks at the count 0.1 s later.
  auto spendFullCharge = [&] {
    bot->teksefer2 = true;
    hc.hitReset();
    run.seconds(0.15f);
  };
  hc.hitWithPunch(at, 0);
  hc.hitWithPunch(at, 0);
  EXPECT_EQ(hc.hitTakeCount, 2);
  EXPECT_EQ(brain.hitTakeCount, 2);
  spendFullCharge();
  EXPECT_EQ(brain.hitTakeCount, 2) << "two are kept";
  hc.hitWithPunch(at, 0);
  spendFullCharge();
  EXPECT_EQ(brain.hitTakeCount, 0) << "more than two are cleared";
  hc.hitWithPunch(at, 1);
  EXPECT_TRUE(hc.inSuperHit);
  spendFullCharge();
  EXPECT_EQ(hc.hitTakeCount, 0) << "a super taken clears them";
  EXPECT_FALSE(hc.inSuperHit);
}
