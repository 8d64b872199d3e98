/*
 * Keeps the sound and music switches, their icons and the audio sources in step with the stored
 * settings. start() stores first-run values, gathers the sources and applies the settings through
 * checkSettings; after that each button reads its stored value, flips it, applies the result and
 * writes it back. Effects are reached through the list gathered at start, music through its own
 * reference.
 */
#include "frontend/settings/setting_control.h"

#include "core/keys/store_keys.h"
#include "frontend/settings/sound_switch.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {
void show(const Ref<GameObject>& obj, bool on) {
  if (GameObject* g = obj.get()) g->setActive(on);
}
}  // namespace

void settingControl::registerMethods(MethodTable& m) {
  m.add("soundButton", [this] { soundButton(); });
  m.add("musicButton", [this] { musicButton(); });
  m.add("checkSettings", [this] { checkSettings(); });
}

void settingControl::start() {
  SettingsStore& s = prefs();
  // The flag makes this happen once: the first run stores both switches as on, and later starts
  // keep the player's choices.
  if (s.getInt(keys::tekseferSound, 0) == 0) {
    s.setInt(keys::tekseferSound, 1);
    s.setInt(keys::whatSound, 1);
    s.setInt(keys::whatMusic, 1);
  }
  // The list must be filled before checkSettings, which mutes effects through it. Sources created
  // later are not in it until start runs again.
  menuSounds.clear();
  for (AudioSource* a : engine().findObjectsOfType<AudioSource>()) menuSounds.emplace_back(a);
  checkSettings();
}

template <class F>
void settingControl::eachEffect(F&& f) {
  // The music source is among those gathered, so it is skipped here; otherwise the sound switch
  // would silence it too.
  for (const Ref<AudioSource>& s : menuSounds)
    if (s && s != menuMusic) f(*s);
}

void settingControl::soundIcons(bool on) {
  show(soundOn, on);
  show(soundOff, !on);
}

void settingControl::musicIcons(bool on) {
  show(musicOn, on);
  show(musicOff, !on);
}

void settingControl::checkSettings() {
  whatSound = prefs().getInt(keys::whatSound, 0);
  // A stored value that reads as neither on nor off leaves the icons and sources as they are.
  if (auto on = sound_switch::read(keys::whatSound, whatSound)) {
    soundIcons(*on);
    eachEffect([&](AudioSource& a) { a.mute = !*on; });
  }
  whatMusic = prefs().getInt(keys::whatMusic, 1);
  if (auto on = sound_switch::read(keys::whatMusic, whatMusic)) {
    musicIcons(*on);
    if (AudioSource* music = menuMusic.get()) *on ? music->play() : music->pause();
  }
}

void settingControl::soundButton() {
  whatSound = prefs().getInt(keys::whatSound, 0);
  // A stored value out of range reads as off, as every effect reads it, so
  // the press switches effects on.
  const bool wasOn = sound_switch::read(keys::whatSound, whatSound).value_or(false);
  soundIcons(!wasOn);
  // Switching on undoes switching off in reverse order: enable first, then unmute.
  eachEffect([&](AudioSource& a) {
    if (wasOn) {
      a.mute = true;
      a.setEnabled(false);
    } else {
      a.setEnabled(true);
      a.mute = false;
    }
  });
  prefs().setInt(keys::whatSound, wasOn ? 0 : 1);
}

void settingControl::musicButton() {
  whatMusic = prefs().getInt(keys::whatMusic, 1);
  // An unreadable value counts as off here too, so the press starts the music and stores 1.
  const bool wasOn = sound_switch::read(keys::whatMusic, whatMusic).value_or(false);
  musicIcons(!wasOn);
  if (AudioSource* music = menuMusic.get()) wasOn ? music->pause() : music->play();
  prefs().setInt(keys::whatMusic, wasOn ? 0 : 1);
}

}  // namespace pd
