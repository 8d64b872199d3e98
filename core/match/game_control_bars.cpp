// Score bars: every point a bar game reports moves one side's bar, recolours
// it, arms the match-point star and asks the game's decider. The displayed
// fill eases towards the value each frame. Slicer and hunter chains give
// combo points.
#include <cmath>
#include <string>

#include "core/match/game_control.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/l10n/localization.h"
#include "platform/math/mathf.h"
#include "platform/time/time.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace pd {

namespace {
struct Bar {
  float& value;
  float& target;
  bool& easing;
  const Ref<Animation>& anim;
};

Bar barOf(GameControl& g, int side) {
  return side == 1 ? Bar{g.sliceFill1, g.targetSlice1, g.inSlice1, g.healthBarAnim1}
                   : Bar{g.sliceFill2, g.targetSlice2, g.inSlice2, g.healthBarAnim2};
}

constexpr float kHunterHeal = 20;
}  // namespace

// The bar rule: add, clamp to 0..100, set the fill target, plain colour check.
void GameControl::addToBar(int side, float amount) {
  Bar bar = barOf(*this, side);
  with(bar.anim, "healthBarAnim", [](Animation& a) { a.play(); });
  bar.value += amount;
  if (bar.value >= 0 && bar.value < 100) {
    bar.easing = true;
    bar.target = bar.value * 0.01f;
  }
  if (bar.value < 0) {
    setBarValue(side, 0);
  } else if (bar.value >= 100) {
    setBarValue(side, 100);
  }
  if (side == 1)
    player1ColorCheck(bar.value);
  else
    player2ColorCheck(bar.value);
}

void GameControl::setBarValue(int side, float value) {
  Bar bar = barOf(*this, side);
  bar.value = value;
  bar.target = value * 0.01f;
  bar.easing = true;
}

// Hunter bars are health: hits take it down to a floor of 0, with no ceiling.
void GameControl::hitHunterBar(int side, float amount) {
  Bar bar = barOf(*this, side);
  with(bar.anim, "healthBarAnim", [](Animation& a) { a.play(); });
  bar.value -= amount;
  if (bar.value >= 0 && bar.value < 100) {
    bar.easing = true;
    bar.target = bar.value * 0.01f;
  }
  if (bar.value <= 0) setBarValue(side, 0);
  if (side == 1)
    player1ColorCheckHunter(bar.value);
  else
    player2ColorCheckHunter(bar.value);
}

// A bar game's point: ignored once decided (and, for the restaurant, finder
// and sniper, once over), then the bar rule and the game's decider.
void GameControl::scoreBar(int side, float amount, bool overStops, void (GameControl::*decider)()) {
  if (inDead || (overStops && inOver)) return;
  addToBar(side, amount);
  (this->*decider)();
}

void GameControl::burgerPoint1(float whatPoint) { scoreBar(1, whatPoint, true, &GameControl::burgerGameCheck); }
void GameControl::burgerPoint2(float whatPoint) { scoreBar(2, whatPoint, true, &GameControl::burgerGameCheck); }
void GameControl::chickenPoint1(float whatChicken) { scoreBar(1, whatChicken, false, &GameControl::chickenGameCheck); }
void GameControl::chickenPoint2(float whatChicken) { scoreBar(2, whatChicken, false, &GameControl::chickenGameCheck); }
void GameControl::shapePoint1(float whatShape) { scoreBar(1, whatShape, true, &GameControl::shapeGameCheck); }
void GameControl::shapePoint2(float whatShape) { scoreBar(2, whatShape, true, &GameControl::shapeGameCheck); }
void GameControl::sniperPoint1(float whatPoint) { scoreBar(1, whatPoint, true, &GameControl::sniperGameCheck); }
void GameControl::sniperPoint2(float whatPoint) { scoreBar(2, whatPoint, true, &GameControl::sniperGameCheck); }
void GameControl::sniperBombPoint1(float whatPoint) { scoreBar(1, -whatPoint, true, &GameControl::sniperGameCheck); }
void GameControl::sniperBombPoint2(float whatPoint) { scoreBar(2, -whatPoint, true, &GameControl::sniperGameCheck); }

// Slices run the combo step first; a bomb cut breaks the chain. Both then
// add like a combo point.
void GameControl::fruitSlice1(float whatSlice) {
  if (inDead) return;
  checkFruitCombo1();
  giveComboPointF1(whatSlice);
}
void GameControl::fruitSlice2(float whatSlice) {
  if (inDead) return;
  checkFruitCombo2();
  giveComboPointF2(whatSlice);
}
void GameControl::bombSlice1(float whatSlice) {
  if (inDead) return;
  whatFruitCombo1 = 1;
  giveComboPointF1(whatSlice);
}
void GameControl::bombSlice2(float whatSlice) {
  if (inDead) return;
  whatFruitCombo2 = 1;
  giveComboPointF2(whatSlice);
}

void GameControl::pinata1(float whatPinata) {
  if (inDead) return;
  checkPinataCombo1();
  hitHunterBar(1, whatPinata);
  pinataGameCheck();
}
void GameControl::pinata2(float whatPinata) {
  if (inDead) return;
  checkPinataCombo2();
  hitHunterBar(2, whatPinata);
  pinataGameCheck();
}

// A health pickup in the hunter game; it decides nothing.
void GameControl::HealtHunterEfect(int whoplayer) {
  if (inDead || (whoplayer != 1 && whoplayer != 2)) return;
  Bar bar = barOf(*this, whoplayer);
  with(bar.anim, "healthBarAnim", [](Animation& a) { a.play(); });
  bar.value += kHunterHeal;
  if (bar.value >= 0 && bar.value < 100) {
    bar.easing = true;
    bar.target = bar.value * 0.01f;
  }
  if (whoplayer == 1)
    player1ColorCheck(bar.value);
  else
    player2ColorCheck(bar.value);
}

// ---- Colours, stars and cups ----

// Bands are strict on both ends; a value on a limit keeps its colour.
void GameControl::paintBar(const Ref<Image>& image, const char* name, float bar, const int (&colour)[4],
                           bool hunterTop) {
  const float limits[5] = {h1, h2, h3, h4, h5};
  int band = -1;
  for (int i = 0; i < 4 && band < 0; ++i)
    if (limits[i] < bar && bar < limits[i + 1]) band = i;
  if (band < 0 && hunterTop && bar > 99 && bar == h5) band = 3;
  if (band < 0) return;
  const size_t index = static_cast<size_t>(colour[band]);
  if (index >= healthColors.size()) {
    refs_.note("healthColors[" + std::to_string(index) + "]");
    return;
  }
  with(image, name, [this, index](Image& i) { i.color = healthColors[index]; });
}

void GameControl::shakeCup(const Ref<GameObject>& cup, const char* name, float strength) {
  with(cup, name, [strength](GameObject& g) {
    tween::shakeRotation(g.transform(), 1, strength, 2, 40, false, tween::ShakeRandomness::Full);
  });
}

void GameControl::player1ColorCheck(float whatBar) {
  if (whatBar >= 80 && !teksefer && playerRounds1 == 2) {
    teksefer = true;
    with(PD_REF(pointAnim1), [](Animator& a) { a.setBool("FinalStar", true); });
  }
  if (whatBar <= 80 && teksefer) {
    teksefer = false;
    with(PD_REF(pointAnim1), [](Animator& a) { a.setBool("FinalStar", false); });
  }
  if (whatBar >= 100) shakeCup(PD_REF(CupP1), 90);
  paintBar(PD_REF(barImage1), whatBar, {1, 2, 3, 4}, false);
}

void GameControl::player2ColorCheck(float whatBar) {
  if (whatBar >= 80 && !teksefer2 && playerRounds2 == 2) {
    teksefer2 = true;
    with(PD_REF(pointAnim2), [](Animator& a) { a.setTrigger("FinalStar"); });
  }
  if (whatBar <= 80 && teksefer2) teksefer2 = false;
  if (whatBar >= 100) shakeCup(PD_REF(CupP2), 25);
  paintBar(PD_REF(barImage2), whatBar, {1, 2, 3, 4}, false);
}

// Hunter bars are health: the star shows while the side is low.
void GameControl::player1ColorCheckHunter(float whatBar) {
  show(PD_REF(CupP1), false);
  show(PD_REF(CupP2), false);
  if (whatBar <= 20 && !teksefer && playerRounds1 == 2) {
    teksefer = true;
    with(PD_REF(pointAnim1), [](Animator& a) { a.setBool("FinalStar", true); });
  }
  if (whatBar >= 20 && teksefer) {
    teksefer = false;
    with(PD_REF(pointAnim1), [](Animator& a) { a.setBool("FinalStar", false); });
  }
  paintBar(PD_REF(barImage1), whatBar, {0, 2, 3, 4}, true);
}

void GameControl::player2ColorCheckHunter(float whatBar) {
  show(PD_REF(CupP1), false);
  show(PD_REF(CupP2), false);
  if (whatBar <= 20 && !teksefer2 && playerRounds2 == 2) {
    teksefer2 = true;
    with(PD_REF(pointAnim2), [](Animator& a) { a.setTrigger("FinalStar"); });
  }
  if (whatBar >= 20 && teksefer2) teksefer2 = false;
  paintBar(PD_REF(barImage2), whatBar, {0, 2, 3, 4}, true);
}

// ---- Combos ----

// One link of a combo chain: the second link shows "X2 COMBO!", links 3 to
// `lastPaying` show their number and pay `pay`; every chained link animates.
void GameControl::comboStep(float& time, bool chained, int& count, const Ref<Text>& text, const Ref<Animation>& anim,
                            int lastPaying, void (GameControl::*pay)(float)) {
  time = 0;
  if (!chained) {
    count = 1;
    with(text, "comboText", [](Text& t) { t.text.clear(); });
    return;
  }
  ++count;
  if (count == 2) {
    with(text, "comboText", [](Text& t) { t.text = "X2 " + l10n::text("COMBO!"); });
    with(PD_REF(comboSound1), [](AudioSource& s) { s.play(); });
  } else if (count >= 3 && count <= lastPaying) {
    const std::string label = "X" + std::to_string(count) + " " + l10n::text("COMBO!");
    with(text, "comboText", [&label](Text& t) { t.text = label; });
    with(PD_REF(comboSound2), [](AudioSource& s) { s.play(); });
    (this->*pay)(comboPoint);
  }
  with(anim, "comboAnim", [](Animation& a) { a.play(); });
}

// Slices of one side less than `fruitComboTime` apart form a chain; the
// third gives the combo point.
void GameControl::fruitChain(int side) {
  if (side == 1)
    comboStep(fruitTime1, inFruitCombo1, whatFruitCombo1, comboText1, comboAnim1, 3, &GameControl::giveComboPointF1);
  else
    comboStep(fruitTime2, inFruitCombo2, whatFruitCombo2, comboText2, comboAnim2, 3, &GameControl::giveComboPointF2);
}

void GameControl::checkFruitCombo1() { fruitChain(1); }
void GameControl::checkFruitCombo2() { fruitChain(2); }

void GameControl::giveComboPointF1(float whatCombo) {
  addToBar(1, whatCombo);
  fruitGameCheck();
}
void GameControl::giveComboPointF2(float whatCombo) {
  addToBar(2, whatCombo);
  fruitGameCheck();
}

// A chain of hits on one side shows on the other side's combo text; links 3
// to 5 each change the hit side's bar.
void GameControl::pinataChain(int hitSide) {
  if (hitSide == 1)
    comboStep(pinataTime1, inPinCombo1, whatPinCombo1, comboText2, comboAnim2, 5, &GameControl::giveComboPointP1);
  else
    comboStep(pinataTime2, inPinCombo2, whatPinCombo2, comboText1, comboAnim1, 5, &GameControl::giveComboPointP2);
}

void GameControl::checkPinataCombo1() { pinataChain(1); }
void GameControl::checkPinataCombo2() { pinataChain(2); }

void GameControl::giveComboPointP1(float whatCombo) {
  setBarValue(1, mathf::clamp(sliceFill1 + comboXcaple * whatCombo, 0.0f, 100.0f));
  player1ColorCheckHunter(sliceFill1);
  pinataGameCheck();
}
void GameControl::giveComboPointP2(float whatCombo) {
  setBarValue(2, mathf::clamp(sliceFill2 + comboXcaple * whatCombo, 0.0f, 100.0f));
  player2ColorCheckHunter(sliceFill2);
  pinataGameCheck();
}

// ---- Frame step ----

void GameControl::easeBars() {
  if (!(inSlicer || inHunter || inCatcher || inFinder || inBurger || inSniper)) return;
  const float step = mathf::clamp01(fillLerp * Time::deltaTime());
  auto ease = [this, step](const Ref<Image>& image, const char* name, float target, bool& easing) {
    if (!easing) return;
    with(image, name, [&](Image& i) {
      const float fill = i.fillAmount();
      if (std::fabs(fill - target) > 0.01f) {
        i.setFillAmount(fill + (target - fill) * step);
      } else {
        i.setFillAmount(target);
        easing = false;
      }
    });
  };
  ease(PD_REF(fruitImage1), targetSlice1, inSlice1);
  ease(PD_REF(fruitImage2), targetSlice2, inSlice2);
}

void GameControl::comboTimers() {
  const float dt = Time::deltaTime();
  auto run = [dt](float& time, float window, bool& inCombo) {
    if (time < window) {
      time += dt;
      inCombo = true;
    } else {
      time = 10;
      inCombo = false;
    }
  };
  run(fruitTime1, fruitComboTime, inFruitCombo1);
  run(fruitTime2, fruitComboTime, inFruitCombo2);
  run(pinataTime1, pinComboTime, inPinCombo1);
  run(pinataTime2, pinComboTime, inPinCombo2);
}

}  // namespace pd
