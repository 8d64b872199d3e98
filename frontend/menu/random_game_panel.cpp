/*
 * Spins a wheel by changing its picture on a timer. The named method RandomTimeAgain starts a
 * coroutine that waits once, then shows a picture and moves on at each step, the step count coming
 * from a static.
 */
#include "frontend/menu/random_game_panel.h"

#include "platform/core/statics.h"
#include "platform/diag/log.h"

namespace pd {

namespace {
const statics::Registration resetWheel([] {
  RandomGamePanel::intance = nullptr;
  RandomGamePanel::random = 0;
  RandomGamePanel::teksefer = false;
});
constexpr float kFirstWait = 0.25f, kStepWait = 0.1f;
}  // namespace

void RandomGamePanel::registerMethods(MethodTable& m) { m.add("RandomTimeAgain", [this] { RandomTimeAgain(); }); }

Routine RandomGamePanel::randomtime() {
  co_await waitSeconds(kFirstWait);
  const int pictures = static_cast<int>(GameWhellSprite.size());
  for (int i = 0; i < random; ++i) {
    if (GameWhell && gamelevelPanel < pictures)
      GameWhell->sprite = GameWhellSprite[static_cast<size_t>(gamelevelPanel)];
    else
      log::debug("menu", "the wheel has no picture to show");
    co_await waitSeconds(kStepWait);
    ++gamelevel;
    ++gamelevelPanel;
    // Wraps the index: three pictures run 0, 1, 2, 0. It is kept between spins, so the next one
    // carries on from here.
    if (gamelevelPanel >= pictures) gamelevelPanel = 0;
  }
}

}  // namespace pd
