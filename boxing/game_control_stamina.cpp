// Punch stamina and health bars. A held punch drains its side's stamina;
// below 25 the side's arms go limp until the refill, which speeds up by 1
// per second, brings it back above 25; a super blow takes 100 at once. On
// side 2 against the computer the limp and the recovery also reach the
// computer's brain, which retreats while it is low.
#include "boxing/bot_controller.h"
#include "boxing/camera_follow.h"
#include "boxing/game_control.h"
#include "boxing/player_controller.h"
#include "platform/anim/legacy_animation.h"
#include "platform/time/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace pd {

namespace {
constexpr float kLow = 25;        // below it the arms hang
constexpr float kFull = 99;       // at it the bar fills up
constexpr float kSuperCost = 100;
constexpr float kColourMatch = 1e-10f;  // squared RGBA distance that counts as equal
constexpr Color kIconLow{1, 0, 0, 1};
constexpr Color kIconFull{0, 1, 1, 1};

float distanceSq(const Color& a, const Color& b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}
void fill(const Ref<Image>& image, float amount) {
  if (image) image->setFillAmount(amount);
}
void paint(const Ref<Image>& image, const Color& c) {
  if (image) image->color = c;
}
}  // namespace

// One side's stamina fields.
struct GameControlBoxing::Stamina {
  int side;
  float& strength;
  float& fillRate;
  float fillReset;
  bool inPunch;
  bool& check;
  Image* bar;
  Image* colour;
  Animation* anim;
  CanvasGroup* canvas;
  Image* icon;
};

GameControlBoxing::Stamina GameControlBoxing::stamina(int side) {
  if (side == 1)
    return {1, strength1, strengthFill1, strengthFillReset1, inPunch1, strengthCheck1, strengthImage1.get(),
            strengthColorImage1.get(), barAnim1.get(), barCanvas1.get(), thunderp1.get()};
  return {2, strength2, strengthFill2, strengthFillReset2, inPunch2, strengthCheck2, strengthImage2.get(),
          strengthColorImage2.get(), barAnim2.get(), barCanvas2.get(), thunderp2.get()};
}

void GameControlBoxing::strengthBarCheck() {
  staminaStep(stamina(1));
  staminaStep(stamina(2));
}

void GameControlBoxing::staminaStep(Stamina s) {
  const float dt = Time::deltaTime();
  if (s.inPunch) {
    s.strength -= reduceStrength * dt;
    if (s.bar) s.bar->setFillAmount(s.strength * 0.01f);
    // The playing bar animation marks a low spell already under way.
    if (s.strength < kLow && !(s.anim && s.anim->isPlaying())) {
      staminaLow(s, s.side);
      if (s.anim) s.anim->play();
    }
    if (s.strength < 0) s.strength = 0;
    return;
  }
  if (!s.check) return;
  if (s.strength < kFull) {
    s.fillRate += dt;
    s.strength += dt * s.fillRate;
    if (s.bar) s.bar->setFillAmount(s.strength * 0.01f);
    if (s.strength > kLow && s.colour && distanceSq(s.colour->color, strengthColorReset) >= kColourMatch) {
      activeArms(s.side);
      s.fillRate = s.fillReset;
      if (s.anim) s.anim->stop();
      if (s.canvas) s.canvas->setAlpha(1);
      s.colour->color = strengthColorReset;
    }
    return;
  }
  s.strength = 100;
  s.fillRate = s.fillReset;
  if (s.bar) s.bar->setFillAmount(1);
  s.check = false;
  if (s.icon) s.icon->color = kIconFull;
}

// Limp arms, the low refill rate, the low colour and a red icon.
void GameControlBoxing::staminaLow(Stamina& s, int side) {
  limpArms(side);
  s.fillRate = strengthFillLow;
  if (s.colour) s.colour->color = strengthColorLow;
  if (s.icon) s.icon->color = kIconLow;
}

// Side 2's arms are the computer's against it, and its brain hears too.
void GameControlBoxing::limpArms(int side) {
  playerControllerBoxing* p = side == 1 ? player1.get() : side2();
  if (!p) return;
  p->armdeactiveragdoll();
  if (side == 2 && inBot && p->botcontroller) p->botcontroller->lowEnergy();
}

void GameControlBoxing::activeArms(int side) {
  playerControllerBoxing* p = side == 1 ? player1.get() : side2();
  if (!p) return;
  p->armactiveragdoll();
  if (side == 2 && inBot && p->botcontroller) p->botcontroller->normalEnergy();
}

void GameControlBoxing::player1DeadPunch() {
  with(PD_REF(camControl), [](cameraFollowBoxing& c) { c.punchToLeft(); });
  deadPunch(1);
}

void GameControlBoxing::player2DeadPunch() {
  with(PD_REF(camControl), [](cameraFollowBoxing& c) { c.punchToRight(); });
  deadPunch(2);
}

// A super blow empties the bar at once, without the bar animation; the bar
// shows the drop at the next refill step.
void GameControlBoxing::deadPunch(int side) {
  Stamina s = stamina(side);
  s.strength -= kSuperCost;
  staminaLow(s, side);
  if (s.strength < 0) s.strength = 0;
  s.check = true;
}

void GameControlBoxing::player1HealthCheck(float whatHealth) { healthBar(1, whatHealth); }
void GameControlBoxing::player2HealthCheck(float whatHealth) { healthBar(2, whatHealth); }

// A value on a band limit, or outside h1..h5, keeps the colour it has.
void GameControlBoxing::healthBar(int side, float whatHealth) {
  if (Animation* flash = (side == 1 ? punchColorAnim1 : punchColorAnim2).get()) flash->play();
  fill(side == 1 ? healthFill1 : healthFill2, whatHealth * 0.01f);
  const float limits[] = {h1, h2, h3, h4, h5};
  for (size_t band = 1; band < 5; ++band) {
    if (whatHealth > limits[band - 1] && whatHealth < limits[band] && band < healthColors.size()) {
      paint(side == 1 ? healthImage1 : healthImage2, healthColors[band]);
      break;
    }
  }
}

}  // namespace pd
