/*
 * Picks and plays the rig's end-of-round movement and colour flash from the game flags. Both go
 * through helpers that log and skip an unassigned animation, so a scene may leave them out.
 */
#include "core/camera/camera_follow.h"

#include <string>

#include "core/match/game_table.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {
void playClip(const Ref<Animation>& anim, const std::string& clip) {
  if (anim)
    anim->play(clip);
  else
    log::debug("camera", "no camera animation for '" + clip + "'");
}

void playFlash(const Ref<Animation>& anim) {
  if (anim)
    anim->play();
  else
    log::debug("camera", "no colour flash animation");
}
}  // namespace

void cameraFollow::finishCamMove() {
  // Read from the stored game, not the flags. It suppresses the default camDeadRot alone; shooter
  // and drop rounds play their own clips regardless.
  const bool fixedRig = rigStaysPut(cameraOf(storedGame(prefs())));
  if (inShooter)
    playClip(camAnim, "camShootDeadRot");
  else if (indrop)
    playClip(camAnim, "camHammerRot");
  else if (!fixedRig)
    playClip(camAnim, "camDeadRot");
  // Separate from the movement above, so a rig that stays put can still flash.
  if (inHammer || inBomber)
    playFlash(camRedColorAnim);
  else if (inSlicer || inHunter)
    playFlash(camGreenColorAnim);
}

void cameraFollow::redCamMove() {
  playClip(camAnim, inShooter ? "camShootDeadRot" : "camDeadRot");
  playFlash(camRedColorAnim);
}

void cameraFollow::hammerRot() { playClip(camAnim, "camHammerRot"); }

}  // namespace pd
