/*
 * Runs audio gate components in a headless engine and checks the volumes they write, either on one
 * AudioSource or on the listener shared by the whole program. The first test walks a table of
 * gates, building a fresh engine per case; the others cover the loading curtain and the pause
 * component. Values are read after frames have run, because the components act as the engine
 * advances. The listener volume is static, so a test sets it or lets a component write it before
 * relying on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/helpers/sound_gates.h"
#include "core/keys/store_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/canvas_group.h"

using namespace pd;

namespace {

struct GateCase {
  const char* name;
  std::function<void(GameObject&)> addGate;
  int whatSound;
  float alpha;          // of the object's canvas group
  float wakeVolume;     // of the source after its first frames
  float laterVolume;    // after another writer set it to 1
  bool expectPlaying;
};

// Defers adding the component until the case runs, so one table field can hold gates of different
// types and the source and canvas group exist first.
template <class T>
std::function<void(GameObject&)> gate() {
  return [](GameObject& o) { o.addComponent<T>(); };
}

}  // namespace

TEST(SoundGates, SourceVolumeFollowsTheSoundSwitchAndPanel) {
  const GateCase cases[] = {
      {"AudioSoundControl on", gate<AudioSoundControl>(), 1, 1, 0.2f, 0.2f, false},
      {"AudioSoundControl off", gate<AudioSoundControl>(), 0, 1, 0.9f, 1, false},
      {"AudioSoundControl2 on", gate<AudioSoundControl2>(), 1, 1, 0.75f, 0.75f, false},
      {"AudioSoundControl2 off", gate<AudioSoundControl2>(), 0, 1, 0.9f, 1, false},
      {"AudioSoundControl1 panel shown", gate<AudioSoundControl1>(), 1, 0.5f, 0.2f, 1, true},
      {"AudioSoundControl1 panel hidden", gate<AudioSoundControl1>(), 1, 0, 0.9f, 1, false},
      {"AudioSoundControl1 sound off", gate<AudioSoundControl1>(), 0, 1, 0.9f, 1, false},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessRunner runner;
    Engine& e = runner.engine();
    e.store().setInt(keys::whatSound, c.whatSound);
    GameObject* obj = e.createObject("Gate");
    auto* src = obj->addComponent<AudioSource>();
    // With the automatic start off, a playing source must have been started by the gate.
    src->playOnAwake = false;
    src->clip = AudioClip::make("loop", 10);
    src->volume = 0.9f;
    obj->addComponent<CanvasGroup>()->setAlpha(c.alpha);
    c.addGate(*obj);
    runner.frames(2);
    EXPECT_FLOAT_EQ(src->volume, c.wakeVolume);
    // Plays the other writer. AudioSoundControl pulls this 1 back to 0.2, while AudioSoundControl1
    // with its panel shown set 0.2 earlier and now leaves the 1 standing.
    src->volume = 1;
    runner.frames(3);
    EXPECT_FLOAT_EQ(src->volume, c.laterVolume);
    EXPECT_EQ(src->isPlaying(), c.expectPlaying);
    if (c.expectPlaying) {
      EXPECT_EQ(src->playCount(), 1) << "a playing panel sound is not restarted";
    }
  }
}

TEST(SoundGates, LoadingCurtainFadesTheListenerAfterTwoSeconds) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  // A start value other than 1 shows that the curtain itself raises the volume.
  AudioListener::setVolume(0.3f);
  GameObject* curtain = e.createObject("Curtain");
  auto* group = curtain->addComponent<CanvasGroup>();
  group->setAlpha(1);
  curtain->addComponent<AudioSoundLoadingWait>();
  runner.frames(1);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
  runner.seconds(1.9f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1) << "the first 2 s keep full volume";
  runner.seconds(0.2f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
  // After the wait the volume is 1 minus the alpha, so 0.25 gives 0.75.
  group->setAlpha(0.25f);
  runner.frames(1);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.75f);
}

TEST(SoundGates, PausePanelHoldsTheListenerLowWhileEnabled) {
  HeadlessRunner runner;
  auto* pause = runner.engine().createObject("Pause")->addComponent<AudioSoundPause>();
  runner.frames(1);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.1f);
  pause->setEnabled(false);
  AudioListener::setVolume(1);
  runner.frames(2);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1) << "nothing restores or lowers it once disabled";
}
