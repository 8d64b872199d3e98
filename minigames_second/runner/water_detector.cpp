/*
 * The first exit from a trigger tagged "Finish" makes one splash, and isWinner then decides what
 * follows: an unmarked runner reports its fall to the match controller, while one the floor has
 * already marked asks that floor to float it. inWater blocks any repeat.
 */
#include "minigames_second/runner/water_detector.h"

#include <algorithm>

#include "core/match/game_control.h"
#include "minigames_second/runner/runner_control.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"

namespace pd {

void waterDetector::onTriggerExit(Collider& other) {
  if (other.compareTag("Finish")) intoWater();
}

void waterDetector::intoWater() {
  if (inWater) return;
  inWater = true;
  splash();
  if (isWinner) {
    startRoutine(floatAfterSplash());
    return;
  }
  GameControl* gc = gameControl.get();
  if (!gc) {
    log::debug("runner", "'" + gameObject().name + "' has no match controller to report its fall to");
    return;
  }
  if (whatPlayer == 1)
    gc->waterFinish1();
  else
    gc->waterFinish2();
}

void waterDetector::splash() {
  // The marker moves first because the particles below and the later float both take their
  // position from it.
  if (waterPos && headTop) waterPos->setPosition(headTop->position());
  if (ParticleSystem* p = waterParticle.get()) {
    if (waterPos) p->transform().setPosition(waterPos->position());
    p->play();
  }
  const int clips = std::min(3, static_cast<int>(waterClips.size()));
  if (AudioSource* s = waterSound.get(); s && clips > 0) {
    s->clip = waterClips[engine().random().rangeInt(0, clips)];
    s->play();
  }
}

// The winner's float starts a moment after the splash, in real time: the
// round's slow motion does not hold it back.
Routine waterDetector::floatAfterSplash() {
  // The component may be destroyed during the wait, so this reference is checked before any member
  // is touched.
  Ref<waterDetector> self(this);
  co_await waitRealSeconds(0.3f);
  if (!self) co_return;
  pd::runnerControl* floor = runnerControl.get();
  if (!floor) {
    log::debug("runner", "'" + gameObject().name + "' has no floor to float on");
    co_return;
  }
  // The 0.6 offset counts only on a floor without a waterLevel; otherwise floatOn() replaces the
  // height.
  const Vec3 dive = (waterPos ? waterPos->position() : transform().position()) - 0.6f * vec3::up;
  if (whatPlayer == 1)
    floor->winnerWaterControl1(dive);
  else
    floor->winnerWaterControl2(dive);
}

}  // namespace pd
