/*
 * Plays the click sounds through one source that outlives scene loads. Waking makes the newest
 * instance the reachable one, and both buttons go through playOnce, which reads the stored effects
 * switch at every click, so a change counts from the next click.
 */
#include "frontend/settings/sound_control.h"

#include "core/keys/store_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/statics.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {
const statics::Registration resetInstance([] { SoundControl::intance = nullptr; });
}  // namespace

void SoundControl::awake() {
  // The test against `this` keeps an instance that is already registered from destroying its own
  // object.
  if (SoundControl* older = intance.get(); older && older != this) destroy(&older->gameObject());
  intance = this;
}

void SoundControl::start() { engine().dontDestroyOnLoad(&gameObject()); }

void SoundControl::playOnce(const AudioClipPtr& clip) {
  if (prefs().getInt(keys::whatSound, 0) != 1) return;
  if (AudioSource* s = Anases.get())
    s->playOneShot(clip, kVolume);
  else
    log::debug("sound", "the click player has no source");
}

void SoundControl::ClickSoundButton() { playOnce(ClickSound); }
void SoundControl::StartGameClickSoundButton() { playOnce(StartGameClickSound); }

}  // namespace pd
