/*
 * Plays clips on sources in a headless engine and checks when they stop, how far they have got and
 * what stops them. The fixture's runner moves time on in frames of 0.125 s, and the tests change a
 * source or the global listener between runs of frames. The durations used are multiples of that
 * frame, so adding frames up stays exact in float and the checks can ask for equality.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {

struct AudioTest : ::testing::Test {
  HeadlessRunner runner{0.125f};
  Engine& e = runner.engine();
  // The object is off while the source is added and filled in, so the enabling at the end already
  // sees the clip and playOnAwake. Setting them on an active object would come after that moment.
  AudioSource* source(float clipLength = 1, bool playOnAwake = false) {
    GameObject* g = e.createObject("speaker");
    g->setActive(false);
    auto* s = g->addComponent<AudioSource>();
    s->clip = AudioClip::make("tick", clipLength);
    s->playOnAwake = playOnAwake;
    g->setActive(true);
    return s;
  }
  // Real seconds until the source stops, frame by frame.
  float secondsUntilStopped(AudioSource* s) {
    float t = 0;
    // A source that never stops, such as a looping one, leaves at about 100 s and fails the
    // comparison instead of hanging the run.
    while (s->isPlaying() && t < 100) {
      runner.frames(1);
      t += runner.frameSeconds();
    }
    return t;
  }
};

}  // namespace

TEST_F(AudioTest, PlaysForLengthOverPitchOfRealTimeWhateverTheTimeScale) {
  // Expected time is the clip length over the size of the pitch: 1 s at pitch 2 or -2 lasts 0.5 s,
  // four frames. Time scales 0 and 3 leave it at 1 s.
  struct Case {
    float pitch, timeScale, expected;
  } cases[] = {{1, 1, 1}, {2, 1, 0.5f}, {0.5f, 1, 2}, {-2, 1, 0.5f}, {1, 0, 1}, {1, 3, 1}};
  for (const Case& c : cases) {
    AudioSource* s = source(1);
    s->pitch = c.pitch;
    Time::setTimeScale(c.timeScale);
    s->play();
    EXPECT_FLOAT_EQ(secondsUntilStopped(s), c.expected) << "pitch " << c.pitch << " scale " << c.timeScale;
  }
}

TEST_F(AudioTest, PauseAndListenerPauseStopTheClock) {
  AudioSource* s = source(1);
  AudioSource* ui = source(1);
  ui->ignoreListenerPause = true;
  s->play();
  ui->play();
  runner.seconds(0.5f);
  s->pause();
  EXPECT_FALSE(s->isPlaying());
  runner.seconds(2);
  s->play();  // resumes rather than restarts
  EXPECT_FLOAT_EQ(s->time(), 0.5f);
  // Half a second of the clip is left, so if the clock still ran the next two seconds would end
  // it.
  AudioListener::setPause(true);
  runner.seconds(2);
  EXPECT_TRUE(s->isPlaying()) << "held by the listener pause";
  EXPECT_FALSE(ui->isPlaying()) << "ignores the listener pause";
  AudioListener::setPause(false);
  runner.seconds(0.25f);
  // The source itself is not paused here, so this must change nothing. It went on from 0.5 s for
  // 0.25 s, which leaves 0.25 s of the clip.
  s->unPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(secondsUntilStopped(s), 0.25f);
}

TEST_F(AudioTest, PlayRestartsAPlayingSourceAndLoopsPlayOn) {
  AudioSource* s = source(1);
  s->play();
  runner.seconds(0.75f);
  s->play();
  EXPECT_FLOAT_EQ(s->time(), 0);
  EXPECT_FLOAT_EQ(secondsUntilStopped(s), 1);
  EXPECT_EQ(s->playCount(), 2);

  s->loop = true;
  s->play();
  // Five whole rounds of the 1 s clip and 0.25 s of the sixth.
  runner.seconds(5.25f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
  s->stop();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, OneShotsAreLoggedAndLeaveTheSourceAlone) {
  AudioSource* s = source(1);
  AudioClipPtr original = s->clip;
  auto boom = AudioClip::make("boom", 3);
  s->playOneShot(boom, 0.4f);
  s->playOneShot(boom);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->clip, original);
  ASSERT_EQ(s->oneShots().size(), 2u);
  EXPECT_EQ(s->oneShots()[0].clip, "boom");
  EXPECT_FLOAT_EQ(s->oneShots()[0].volumeScale, 0.4f);
  EXPECT_FLOAT_EQ(s->oneShots()[1].volumeScale, 1);
}

TEST_F(AudioTest, DisabledOrInactiveSourcesIgnorePlayAndPlayOnAwakeRunsOnEachEnable) {
  AudioSource* s = source(1);
  s->setEnabled(false);
  s->play();
  EXPECT_FALSE(s->isPlaying());
  s->setEnabled(true);
  s->gameObject().setActive(false);
  s->play();
  s->playOneShot(s->clip);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->oneShots().empty());

  AudioSource* music = source(2, true);
  music->loop = true;
  EXPECT_TRUE(music->isPlaying()) << "play on awake";
  runner.seconds(1);
  music->gameObject().setActive(false);
  EXPECT_FALSE(music->isPlaying()) << "deactivation stops";
  music->gameObject().setActive(true);
  EXPECT_TRUE(music->isPlaying());
  // It had reached 1 s of a 2 s clip, so zero shows a fresh start and not a resume.
  EXPECT_FLOAT_EQ(music->time(), 0);
  music->setEnabled(false);
  EXPECT_FALSE(music->isPlaying());

  AudioSource* silent = source(1);
  silent->clip = nullptr;
  silent->play();
  EXPECT_FALSE(silent->isPlaying()) << "no clip, nothing plays";
}

TEST_F(AudioTest, ListenerSettingsAreGlobalAndSurviveSceneLoads) {
  e.scenes().add("a", 0, [](Engine& en) { en.createObject("speaker")->addComponent<AudioSource>(); });
  e.scenes().add("b", 1, [](Engine&) {});
  runner.load("a");
  AudioListener::setVolume(0);
  AudioListener::setPause(true);
  e.scenes().loadScene("b");
  // The load is only asked for above; frames must run before the settings are read in the new
  // scene.
  runner.frames(2);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
  EXPECT_TRUE(AudioListener::pause());
  AudioListener::setVolume(7);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1) << "clamped";
}
