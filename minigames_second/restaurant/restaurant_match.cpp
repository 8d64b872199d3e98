/*
 * Prepares the shared match controller for the restaurant in two phases. Setup shows the floor,
 * raises the mode flags and selects the restaurant's three avatars, while the start of play sets
 * the floor, avatars and opponent going. Both phases reach scene objects through the controller's
 * own references.
 */
#include "minigames_second/restaurant/restaurant_match.h"

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "minigames_second/restaurant/area_control.h"
#include "minigames_second/restaurant/burger_bot_controller.h"
#include "minigames_second/restaurant/burger_control.h"

namespace pd {

void RestaurantMatch::setUp(GameControl& gc, bool onePlayer) {
  gc.show(PD_FIELD(gc, burgerGame), true);
  gc.inBurger = true;
  gc.with(PD_FIELD(gc, camControl), [](cameraFollow& c) { c.inBurger = true; });
  gc.useTriplet(gc.playerSettingsBurger1, gc.playerSettingsBurger2, gc.playerSettingsBurgerBot);
  // Against the computer the floor is told first, then the leading areas are handed over; the loop
  // also stops at the end of the list if the configured count is larger.
  if (onePlayer) {
    gc.with(PD_FIELD(gc, burgerControl), [](pd::burgerControl& b) { b.withBot = true; });
    // The computer serves the first `areaControlCount` areas.
    for (int i = 0; i < gc.areaControlCount && i < static_cast<int>(gc.areaControls.size()); ++i)
      gc.with(gc.areaControls[static_cast<size_t>(i)], "areaControls[]", [](areaControl& a) { a.inBot = true; });
  }
  gc.show(PD_FIELD(gc, fighterPowerPanel), false);
}

// The mode is not needed here: the opponent's start is passed as a callback, to run ahead of its
// avatar's start.
void RestaurantMatch::start(GameControl& gc, bool /*onePlayer*/) {
  gc.with(PD_FIELD(gc, burgerControl), [](pd::burgerControl& b) { b.startGame(); });
  gc.startAvatars(
      &PlayerSettings::startBurger,
      [&gc] { gc.with(PD_FIELD(gc, burgerBotController), [](BurgerBotController& b) { b.startBot(); }); },
      GameControl::BotStart::BeforeItsAvatar);
}

}  // namespace pd
