/*
 * Runs the round's countdown and the supply of pickups. Once startTime has set the flag, each
 * frame takes its own length off the clock, and at zero the bomb is told to explode. Pickups
 * follow a separate chain: start launches the first wait, and each giveBonus launches the next.
 */
#include "minigames_first/bomber/bomber_control.h"

#include <algorithm>

#include "core/keys/store_keys.h"
#include "minigames_first/bomber/roof_bomb.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/format.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace pd {

namespace {
constexpr float kTicksFrom = 11;  // seconds left when the clock starts to pulse
constexpr int kTicks = 10;
constexpr float kTickHalf = 0.5f;
constexpr float kPulseTime = 1;
constexpr float kPulseSize = 35, kRestSize = 30;
constexpr int kKeptBack = 3;  // the pickups taken last that cannot come next
}  // namespace

void bomberControl::start() {
  showTime();
  bonusCor = startRoutine(bonusRoutine());
}

void bomberControl::showTime() {
  if (Text* t = timeText.get()) t->text = ui::toString(static_cast<double>(timeCount), "F0");
}

void bomberControl::update() {
  if (!isStarted) return;
  // A frame may take the clock below zero; the next one lands in the other branch, sets exactly 0
  // and ends the round once, because isStarted drops.
  if (timeCount > 0) {
    timeCount -= Time::deltaTime();
    showTime();
  } else {
    timeCount = 0;
    if (Text* t = timeText.get()) t->text = "0";
    finishTime();
    isStarted = false;
  }
  if (timeCount <= kTicksFrom && !teksefer) {
    teksefer = true;
    startRoutine(timerTicks());
  }
}

void bomberControl::finishTime() {
  if (pd::roofBomb* bomb = roofBomb.get())
    bomb->explodeOnTime();
  else
    log::warning("bomber", "the clock ran out but there is no bomb to set off");
}

Routine bomberControl::timerTicks() {
  // Ten ticks of two half-second waits: started at 11 seconds left, the first red comes near 10.5
  // and the last return to white near 1.
  for (int i = 0; i < kTicks; ++i) {
    co_await waitSeconds(kTickHalf);
    if (Text* t = timeText.get()) {
      t->fontSize = kPulseSize;
      tween::replaceTween(tween::color(*t, Color(1, 0, 0), kPulseTime));
    }
    if (prefs().getInt(keys::whatMusic, 1) == 1) {
      if (AudioSource* s = TimerCountSound.get(); s && TimerCountSoundClip) s->playOneShot(TimerCountSoundClip, 1);
    }
    co_await waitSeconds(kTickHalf);
    if (Text* t = timeText.get()) {
      t->fontSize = kRestSize;
      tween::replaceTween(tween::color(*t, Color::white(), kPulseTime));
    }
  }
}

Routine bomberControl::bonusRoutine() {
  co_await waitSeconds(bonusWaitTime);
  // Dropped pickups would otherwise be drawn and shown as nothing.
  bonuses.erase(std::remove_if(bonuses.begin(), bonuses.end(), [](const Ref<GameObject>& b) { return !b; }),
                bonuses.end());
  listCount = static_cast<int>(bonuses.size());
  if (listCount == 0) co_return;
  // The upper bound is left out of the draw, so with 7 waiting pickups the index is 0 to 3 and the
  // last three, 4 to 6, stay back.
  randomBonus = rnd().rangeInt(0, listCount - kKeptBack);
  GameObject* shown = bonuses[static_cast<size_t>(randomBonus)].get();
  bonuses.erase(bonuses.begin() + randomBonus);
  shown->setActive(true);
}

void bomberControl::giveBonus(GameObject* bns) {
  // The routine begins with a wait, so the pickup added below is in the list before the next draw.
  bonusCor = startRoutine(bonusRoutine());
  if (!bns) return;
  const bool listed = std::any_of(bonuses.begin(), bonuses.end(), [bns](const Ref<GameObject>& b) { return b.get() == bns; });
  if (!listed) bonuses.push_back(bns);
}

}  // namespace pd
