// The boxes on the sniper's bands: what a first and a second hit do for
// each kind, the hit guard, bonus boxes, the spawn caps and boxes coming
// back from their pool.
#include <string>

#include "platform/audio/audio_source.h"
#include "tests/scenes/sniper/sniper_round.h"

namespace pd::testing {
namespace {

class Boxes : public SniperRound {
 protected:
  void SetUp() override { ASSERT_TRUE(begin(/*againstComputer=*/false)); }
};

// Each kind against the table of hits, for both sides: where the box is
// after each hit and what the shooter's bar gained.
TEST_F(Boxes, FirstAndSecondHitsOfEachKind) {
  struct Case {
    const char* name;
    int kind;
    bool bonusBox;           // an empty box that drew the bonus
    bool liveAfterFirst;     // still a target after the first hit
    bool pooledAfterFirst;   // back in its pool at once
    float barChange;         // of the shooter, after the second hit
  };
  const Case cases[] = {
      {"empty", kEmptyBox, false, false, true, 0},
      {"bonus", kEmptyBox, true, true, false, 0},
      {"pinata", kPinataBox, false, true, false, +1},
      {"gold", kGoldBox, false, true, false, +1},
      {"bomb", kBombBox, false, false, false, -1},
  };
  for (int side : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " hit by side " + std::to_string(side));
      gc->sliceFill1 = gc->sliceFill2 = 50;
      band->isBonusUsed = true;  // no fresh bonus draws
      bandBoxControl* box = spawn(c.kind);
      ASSERT_NE(box, nullptr);
      if (c.bonusBox) box->bonusCount = 4;
      const int normalBefore = band->normalCount;
      runner.seconds(0.5f);  // on the band

      hit(*box, side);
      EXPECT_EQ(live(*box), c.liveAfterFirst);
      EXPECT_EQ(pooled(*box), c.pooledAfterFirst);
      EXPECT_FLOAT_EQ(bar(side), 50);
      if (c.pooledAfterFirst) {
        EXPECT_EQ(box->bonusCount, 0) << "a plain empty box draws no bonus later";
        continue;
      }
      EXPECT_TRUE(box->isBorn);
      EXPECT_FALSE(box->boxGame->activeSelf()) << "the closed box opens";
      if (c.kind == kGoldBox) {
        EXPECT_FALSE(box->onBand);
        EXPECT_FALSE(box->rb->useGravity());
      }

      hit(*box, side);
      EXPECT_TRUE(pooled(*box));
      EXPECT_FALSE(live(*box));
      EXPECT_FALSE(box->isBorn);
      EXPECT_TRUE(box->boxGame->activeSelf()) << "it comes back closed";
      EXPECT_FLOAT_EQ(bar(side), 50 + c.barChange * box->point);
      EXPECT_FLOAT_EQ(bar(3 - side), 50) << "the other side's bar is untouched";
      if (c.kind == kPinataBox || c.kind == kGoldBox) {
        EXPECT_EQ(band->normalCount, normalBefore - 1);
      }
      if (c.kind == kGoldBox) {
        EXPECT_TRUE(box->rb->useGravity());
        EXPECT_EQ(box->transform().localScale(), box->resetScale);
      }
    }
  }
}

// Fire helps the side that takes it; ice slows the other one.
TEST_F(Boxes, ABonusGoesToTheRightCrosshair) {
  struct Case {
    int side, bonus;  // 0 ice, 1 fire
    int crosshairSide;
  };
  for (const Case c : {Case{1, 0, 2}, Case{1, 1, 1}, Case{2, 0, 1}, Case{2, 1, 2}}) {
    SCOPED_TRACE("side " + std::to_string(c.side) + (c.bonus == 0 ? " takes ice" : " takes fire"));
    band->isBonusUsed = true;
    bandBoxControl* box = spawn(kEmptyBox);
    ASSERT_NE(box, nullptr);
    box->bonusCount = 4;
    hit(*box, c.side);
    ASSERT_TRUE(box->isBorn);
    box->whatBonus = c.bonus;
    hit(*box, c.side);
    EXPECT_TRUE(pooled(*box));
    targetMoveControl* cross = game->crosshairOf(c.crosshairSide);
    targetMoveControl* other = game->crosshairOf(3 - c.crosshairSide);
    EXPECT_TRUE(c.bonus == 0 ? cross->inIce : cross->inFire);
    EXPECT_FALSE(other->inIce || other->inFire);
    runner.seconds(sniperControl::kBonusSeconds + 0.2f);
    EXPECT_FALSE(cross->inIce || cross->inFire) << "over after ten seconds";
  }
}

// Only the box that drew the bonus is a bonus box; it stays one on its
// later trips, while other empty boxes stop drawing.
TEST_F(Boxes, TheBonusBoxStaysOneAndDrawsStopOnceUsed) {
  band->isBonusUsed = false;
  bandBoxControl* lucky = nullptr;
  for (int tries = 0; tries < 200 && !lucky; ++tries) {
    bandBoxControl* box = spawn(kEmptyBox);
    ASSERT_NE(box, nullptr);
    hit(*box, 1);
    if (box->isBorn) lucky = box;
  }
  ASSERT_NE(lucky, nullptr) << "one draw in five makes a bonus box";
  EXPECT_TRUE(band->isBonusUsed);
  lucky->sendToList();

  // Every other empty box goes straight back, whatever it would draw.
  for (int i = 0; i < 20; ++i) {
    bandBoxControl* box = spawn(kEmptyBox);
    ASSERT_NE(box, nullptr);
    hit(*box, 1);
    if (box == lucky) {
      EXPECT_TRUE(box->isBorn) << "the bonus box again";
      box->sendToList();
    } else {
      EXPECT_TRUE(pooled(*box));
    }
  }
}

// Two hits within 0.2 s count once.
TEST_F(Boxes, TwoHitsInAFifthOfASecondCountOnce) {
  gc->sliceFill1 = 0;
  bandBoxControl* box = spawn(kPinataBox);
  ASSERT_NE(box, nullptr);
  box->checkToBorn(1);
  runner.seconds(0.12f);
  ASSERT_TRUE(box->isBorn);
  box->checkToBorn(1);  // 0.12 s after the first
  runner.frames(1);
  EXPECT_TRUE(live(*box)) << "the second hit was too soon";
  EXPECT_FLOAT_EQ(bar(1), 0);
  runner.seconds(0.1f);
  box->checkToBorn(1);
  EXPECT_TRUE(pooled(*box));
  EXPECT_FLOAT_EQ(bar(1), box->point);
}

// A box pooled right after a hit (its opening and hit guard still due)
// comes out again closed and takes hits at once.
TEST_F(Boxes, ABoxPooledJustAfterAHitComesBackClosed) {
  bandBoxControl* box = spawn(kPinataBox);
  ASSERT_NE(box, nullptr);
  box->checkToBorn(1);
  box->sendToList();
  box->sendToList();  // twice: the band's end and a return zone
  runner.seconds(0.3f);
  EXPECT_FALSE(box->isBorn) << "a pending opening ran on a pooled box";
  const auto& items = band->pinataBoxList.items();
  EXPECT_EQ(std::count(items.begin(), items.end(), Ref<GameObject>(&box->gameObject())), 1) << "pooled once";

  bandBoxControl* again = nullptr;
  for (int i = 0, n = band->pinataBoxList.size(); i < n && again != box; ++i) again = spawn(kPinataBox);
  ASSERT_EQ(again, box);
  EXPECT_TRUE(box->boxGame->activeSelf());
  EXPECT_FALSE(box->pinataGame->activeSelf());
  box->checkToBorn(1);
  runner.seconds(0.15f);
  EXPECT_TRUE(box->isBorn) << "the first hit of its new trip opened it";
}

// An opened gold box flies off; one that reaches a return zone mid-flight
// comes back upright, unmirrored and falling again.
TEST_F(Boxes, AFlyingGoldBoxComesBackUprightFromAReturnZone) {
  bandBoxControl* gold = spawn(kGoldBox, 0);
  ASSERT_NE(gold, nullptr);
  runner.seconds(0.3f);
  const Vec3 from = gold->transform().position();
  hit(*gold, 1);
  runner.seconds(0.3f);
  EXPECT_GT(gold->transform().position().y, from.y + 0.5f) << "it flies up";
  EXPECT_EQ(gold->transform().localScale(), gold->moveDirect.x > 0 ? gold->resetScale : gold->reverseScale);
  gold->sendToList();
  EXPECT_TRUE(pooled(*gold));
  EXPECT_TRUE(gold->rb->useGravity());
  EXPECT_EQ(gold->transform().localScale(), gold->resetScale);
  EXPECT_EQ(gold->transform().localEulerAngles(), gold->resetRot);
  EXPECT_EQ(band->normalCount, 0);
}

TEST_F(Boxes, SpawnCapsCountPinataAndGoldTogether) {
  band->maxNormal = 6;
  band->maxGold = 4;
  band->normalCount = 4;
  EXPECT_EQ(band->spawn(kGoldBox, 0), nullptr) << "gold held back at maxGold with no gold on the band";
  EXPECT_TRUE(band->goldSpawnList.empty());
  EXPECT_NE(band->spawn(kPinataBox, 0), nullptr);
  EXPECT_EQ(band->normalCount, 5);
  band->normalCount = 6;
  EXPECT_EQ(band->spawn(kPinataBox, 1), nullptr);
  EXPECT_NE(band->spawn(kBombBox, 1), nullptr) << "bombs and empty boxes are not capped";
}

// Boxes put on a band ride it to its end and go back to their pool.
TEST_F(Boxes, BoxesRideTheBandToItsEndAndBack) {
  bandBoxControl* low = spawn(kBombBox, 0);
  bandBoxControl* high = spawn(kBombBox, 1);
  ASSERT_TRUE(low && high);
  const float lowX = low->transform().position().x, highX = high->transform().position().x;
  runner.seconds(1.5f);
  EXPECT_TRUE(low->onBand && high->onBand);
  EXPECT_GT(low->transform().position().x, lowX + 0.5f) << "the lower band runs right";
  EXPECT_LT(high->transform().position().x, highX - 0.5f) << "the upper band runs left";
  ASSERT_TRUE(until([&] { return pooled(*low) && pooled(*high); }, 30));
  EXPECT_TRUE(band->bombSpawnList.empty());
}

// Bad input: empty pools and a bullet of no side.
TEST_F(Boxes, AnEmptyPoolSpawnsNothingAndABulletOfNoSideScoresNothing) {
  while (!band->bombBoxList.items().empty()) ASSERT_NE(spawn(kBombBox), nullptr);
  log::clearRecorded();
  EXPECT_EQ(spawn(kBombBox), nullptr);
  EXPECT_EQ(spawn(kBombBox), nullptr);
  EXPECT_EQ(log::countContaining("bombBoxList"), 1);
  clearBands();

  gc->sliceFill1 = gc->sliceFill2 = 50;
  bandBoxControl* box = spawn(kPinataBox);
  ASSERT_NE(box, nullptr);
  hit(*box, 3);
  hit(*box, 3);
  EXPECT_TRUE(pooled(*box));
  EXPECT_FLOAT_EQ(bar(1), 50);
  EXPECT_FLOAT_EQ(bar(2), 50);
}

// Counts the scene got wrong: an opening-clip count past its list, a
// magazine of no rounds.
TEST_F(Boxes, CountsOutOfRangeAreReadSafelyAndSaidOnce) {
  log::clearRecorded();
  for (int i = 0; i < 3; ++i) {
    bandBoxControl* box = spawn(kPinataBox);
    ASSERT_NE(box, nullptr);
    box->chickClipCount = 9;
    box->checkToBorn(1);
    EXPECT_NE(box->chickBornSound->clip, nullptr);
    box->sendToList();
  }
  EXPECT_GE(log::countContaining("chickClipCount"), 1);
  EXPECT_LE(log::countContaining("chickClipCount"), 3) << "one line per box at most";

  gun1->bulletCountReset = 0;
  gun1->start();
  EXPECT_EQ(gun1->bulletCountReset, 1);
  EXPECT_EQ(log::countContaining("bulletCountReset"), 1);
  gun1->whatGunType = 3;
  gun1->gunReloadControl();
  gun1->gunFire();
  EXPECT_FALSE(gun1->isGunReloaded) << "one round, then the reload";
}

}  // namespace
}  // namespace pd::testing
