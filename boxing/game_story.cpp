/*
 * Picks a round's twist and carries it out. start() reads the stored mode and story option, draws
 * whatStory and hands over to setStory(), which writes the title and then either switches the
 * twist on in the two hit controllers or starts the time-scale routine as well. Bomb rains run
 * apart from that, as routines that wait in scaled time and look their fighter up again for each
 * bomb. inBot decides who stands for side 2, so start() settles it before the draw.
 */
#include "boxing/game_story.h"

#include <string>

#include "boxing/game_control.h"
#include "boxing/hit_controller.h"
#include "boxing/particle_repo.h"
#include "core/keys/store_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/math/random.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace pd {

namespace {
const Vec3 kWarnLift{0, 3, 0};  // m over the fighter's hit controller
const Vec3 kBombLift{0, 8, 0};  // where the bomb starts its fall

void playIf(const Ref<AudioSource>& s) {
  if (s) s->play();
}
}  // namespace

void gameStoryBoxing::start() {
  SettingsStore& s = prefs();
  withBot = s.getInt(keys::inBot, 0);
  // Any other stored mode leaves inBot as the scene set it.
  if (withBot == 0 || withBot == 1) inBot = withBot == 1;
  storyType = s.getInt(keys::storyType, 0);
  if (storyType == 0) {
    whatStory = None;
    if (titleText) titleText->text.clear();
    return;
  }
  whatStory = rnd().rangeInt(0, Count);
  log::info("boxing", "this round's twist: " + std::to_string(whatStory));
  setStory();
}

hitControllerBoxing* gameStoryBoxing::other() const { return (inBot ? hitControlBot : hitControl2).get(); }

void gameStoryBoxing::setStory() {
  if (Text* t = titleText.get()) {
    // A twist without an entry shows an empty title: with three titles, whatStory 4 fails the
    // bound. A negative value would become a huge size_t and fail it too.
    const size_t i = static_cast<size_t>(whatStory);
    t->text = i < titles.size() ? titles[i] : std::string();
  }
  hitControllerBoxing* both[] = {hitControl1.get(), other()};
  switch (whatStory) {
    case GrowingHeads:
      for (hitControllerBoxing* h : both)
        if (h) h->inHeadLevel = true;
      break;
    case HigherSpeed:
      timeCor = startRoutine(higherSpeed());
      for (hitControllerBoxing* h : both)
        if (h && h->timeTrail) h->timeTrail->setActive(true);
      break;
    case LongerLegs:
      for (hitControllerBoxing* h : both)
        if (h) h->setLongLeg();
      break;
    case BombRain:
      if (gamecontrol) gamecontrol->inBombLevel = true;
      for (hitControllerBoxing* h : both)
        if (h) h->inBombLevel = true;
      break;
    default: break;
  }
}

// Real time, so it lands after the match controller's start has set 1;
// never while the game is paused.
Routine gameStoryBoxing::higherSpeed() {
  co_await waitRealSeconds(kTimeDelay);
  const GameControlBoxing* gc = gamecontrol.get();
  // A missing match controller counts as not paused, so the speed still changes.
  if (gc && gc->paused()) co_return;
  Time::setTimeScale(whatTime);
}

void gameStoryBoxing::bombRain1() { bombCor1 = startRoutine(rain(hitControl1, 1)); }

void gameStoryBoxing::bombRain2() {
  if (inBot)
    bombBotCor = startRoutine(rain(hitControlBot, 2));
  else
    bombCor2 = startRoutine(rain(hitControl2, 2));
}

// With the defaults the two opening waits put the first bomb at about 2 s; each later one follows
// after kAlertGap plus 1 s, at 3.4 s and 4.8 s.
Routine gameStoryBoxing::rain(Ref<hitControllerBoxing> target, int side) {
  co_await waitSeconds(bombWaitTime);
  for (int i = 0; i < bombCount; ++i) {
    co_await waitSeconds(bombWaitTime);
    hitControllerBoxing* h = target.get();
    if (!h) {
      log::debug("boxing", "a bomb rain lost its fighter on side " + std::to_string(side));
      co_return;
    }
    playIf(bombAlertSound);
    const Vec3 at = h->fighterPosition();
    // Both rains share these positions and the spawn fields, which works because nothing between
    // here and the reset call suspends the routine.
    warnSpawnPos = at + kWarnLift;
    bombSpawnPos = at + kBombLift;
    if (ParticleRepoBoxing* repo = partRepo.get()) {
      if ((warnSpawned = repo->getWarn())) {
        warnSpawned->transform().setPosition(warnSpawnPos);
        warnSpawned->playPart();
      }
      if ((bombSpawned = repo->getBomb())) {
        bombSpawned->transform().setPosition(bombSpawnPos);
        bombSpawned->setActive(true);
      }
    }
    if (GameControlBoxing* gc = gamecontrol.get()) {
      if (side == 1)
        gc->resetBomb1();
      else
        gc->resetBomb2();
    }
    co_await waitSeconds(kAlertGap);
    playIf(bombAlertSound);
  }
}

}  // namespace pd
