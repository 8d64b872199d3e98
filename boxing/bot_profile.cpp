/*
 * Copies one of three sets of timings, chosen by `whatint`, into the boxer and the brain. start()
 * does this once through setNewProfile(); smartPunch() and normalPunch() later overwrite only the
 * brain's punch pause. Either target may be unset, and the other still gets its share.
 */
#include "boxing/bot_profile.h"

#include <string>

#include "boxing/bot_controller.h"
#include "boxing/player_controller.h"
#include "platform/diag/log.h"

namespace pd {

namespace {
struct Pair {
  float min, max;
};
struct Level {
  Pair punchHold, punchTime, torqTime;
};
}  // namespace

void BotProfileBoxing::start() { setNewProfile(); }

void BotProfileBoxing::setNewProfile() {
  Level level;
  switch (whatint) {
    case 1: level = {{punchHoldMin1, punchHoldMax1}, {punchTimeMin1, punchTimeMax1}, {torqTimeMin1, torqTimeMax1}}; break;
    case 2: level = {{punchHoldMin2, punchHoldMax2}, {punchTimeMin2, punchTimeMax2}, {torqTimeMin2, torqTimeMax2}}; break;
    case 3: level = {{punchHoldMin3, punchHoldMax3}, {punchTimeMin3, punchTimeMax3}, {torqTimeMin3, torqTimeMax3}}; break;
    // Any other level returns before a target is touched, so both keep the values they had.
    default:
      log::warning("boxing", "computer level " + std::to_string(whatint) +
                                 " is not 1, 2 or 3; the computer boxer keeps the scene's timing");
      return;
  }
  if (playerControllerBoxing* p = playerController.get()) {
    p->botPunchHoldMin = level.punchHold.min;
    p->botPunchHoldMax = level.punchHold.max;
    // Levels 2 and 3 leave the push length alone: going from level 1 to 2 keeps level 1's.
    if (whatint == 1) {
      p->torqWaitMin = torqWaitMin;
      p->torqWaitMax = torqWaitMax;
    }
  }
  if (BotControllerBoxing* b = botController.get()) {
    b->punchTimeMin = level.punchTime.min;
    b->punchTimeMax = level.punchTime.max;
    b->torqTimeMin = level.torqTime.min;
    b->torqTimeMax = level.torqTime.max;
  }
}

// The push pause keeps the level's values; the quicker punch pause lasts until normalPunch() or
// setNewProfile() writes it again.
void BotProfileBoxing::smartPunch() {
  if (BotControllerBoxing* b = botController.get()) {
    b->punchTimeMin = smartPunchTimeMin;
    b->punchTimeMax = smartPunchTimeMax;
  }
}

// Whatever the level, the pause returns to level 1's.
void BotProfileBoxing::normalPunch() {
  if (BotControllerBoxing* b = botController.get()) {
    b->punchTimeMin = punchTimeMin1;
    b->punchTimeMax = punchTimeMax1;
  }
}

}  // namespace pd
