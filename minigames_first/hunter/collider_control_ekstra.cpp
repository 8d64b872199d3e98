#include "minigames_first/hunter/collider_control_ekstra.h"

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"

namespace pd {

void ColliderControlEkstra::onTriggerEnter(Collider& other) {
  if (!other.compareTag("WallOff")) return;
  GameControl* gc = gameControl.get();
  if (!gc) {
    log::debug("hunter", "fell off the field, but there is no match controller to tell");
    return;
  }
  // Once the round is decided a fall changes nothing: the winner stays the
  // winner.
  if (gc->inDead) return;
  if (whatPlayer == 1)
    gc->sliceFill1 = 0;
  else
    gc->sliceFill2 = 0;
  gc->pinataGameCheck();
  // The own side's avatar; the hidden player 2 of a one-player round is left
  // alone.
  const Ref<PlayerSettings>& own = whatPlayer == 1 ? gc->playerSettingsHunter1 : gc->playerSettingsHunter2;
  if (PlayerSettings* p = own.get(); p && p->gameObject().activeInHierarchy()) p->setWinner();
}

}  // namespace pd
