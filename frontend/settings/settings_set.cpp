/*
 * Applies the two stored switches in two steps: checkSettings starts or stops the music at once
 * and schedules waitSounds, which collects the scene's audio sources afresh and silences all but
 * the music when effects are off.
 */
#include "frontend/settings/settings_set.h"

#include "core/keys/store_keys.h"
#include "frontend/settings/sound_switch.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace pd {

void settingsSet::start() { checkSettings(); }

void settingsSet::registerMethods(MethodTable& m) {
  m.add("waitSounds", [this] { waitSounds(); });
  m.add("checkSettings", [this] { checkSettings(); });
}

void settingsSet::checkSettings() {
  // Scheduled before the music switch is read, so the early return on a bad music value still
  // leaves the effects to be applied.
  invoke("waitSounds", kSoundsAfter);
  // With nothing stored the music defaults to on, while waitSounds defaults the effects to off.
  whatMusic = prefs().getInt(keys::whatMusic, 1);
  auto on = sound_switch::read(keys::whatMusic, whatMusic);
  if (!on) return;
  if (AudioSource* music = sceneMusic.get()) *on ? music->play() : music->stop();
}

void settingsSet::waitSounds() {
  sceneSounds.clear();
  for (AudioSource* a : engine().findObjectsOfType<AudioSource>()) sceneSounds.emplace_back(a);
  whatSound = prefs().getInt(keys::whatSound, 0);
  auto on = sound_switch::read(keys::whatSound, whatSound);
  if (!on) return;
  // Sources an earlier apply switched off stay off until the next scene.
  if (*on) {
    inSound = true;
    return;
  }
  for (const Ref<AudioSource>& s : sceneSounds) {
    if (!s || s == sceneMusic) continue;
    s->mute = true;
    s->setEnabled(false);
  }
}

}  // namespace pd
