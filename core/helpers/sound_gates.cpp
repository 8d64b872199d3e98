/*
 * Writes volumes to audio sources and to the shared listener, mostly afresh on each update. The
 * gates on a source first consult the stored switch through soundOn; the two listener gates set
 * the volume without asking it. The curtain's gate also runs a coroutine whose flag, teksefer,
 * lets update start following the canvas group.
 */
#include "core/helpers/sound_gates.h"

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/canvas_group.h"

namespace pd {

namespace {

void holdVolume(const Component& gate, float volume) {
  if (!soundOn()) return;
  if (AudioSource* s = gate.gameObject().getComponent<AudioSource>()) s->volume = volume;
}

float groupAlpha(const Component& c) {
  const CanvasGroup* g = c.gameObject().getComponent<CanvasGroup>();
  // A missing canvas group counts as fully transparent: panelShown is then false, and the curtain
  // leaves the listener at 1.
  return g ? g->alpha() : 0.0f;
}

}  // namespace

bool soundOn() { return prefs().getInt(keys::whatSound, 0) == 1; }

void AudioSoundControl::hold() { holdVolume(*this, 0.2f); }
void AudioSoundControl2::hold() { holdVolume(*this, 0.75f); }

bool AudioSoundControl1::panelShown() const { return soundOn() && groupAlpha(*this) > 0; }

void AudioSoundControl1::awake() {
  if (!panelShown()) return;
  if (AudioSource* s = gameObject().getComponent<AudioSource>()) s->volume = 0.2f;
}

void AudioSoundControl1::update() {
  if (!panelShown()) return;
  AudioSource* s = gameObject().getComponent<AudioSource>();
  if (s && !s->isPlaying()) s->play();
}

void AudioSoundLoadingWait::start() {
  AudioListener::setVolume(1);
  match_ = engine().findObjectOfType<GameControl>();
}

Routine AudioSoundLoadingWait::waitCurtain() {
  co_await waitSeconds(2);
  teksefer = true;
}

void AudioSoundLoadingWait::update() {
  if (!waiting_) {
    // Set first so that later updates don't start a second wait.
    waiting_ = true;
    startRoutine(waitCurtain());
  }
  const bool paused = match_ && match_->isPaused;
  // An alpha of 0.25 gives a volume of 0.75; with no match found, nothing counts as paused.
  if (teksefer && !paused) AudioListener::setVolume(1 - groupAlpha(*this));
}

void AudioSoundPause::update() { AudioListener::setVolume(0.1f); }

}  // namespace pd
