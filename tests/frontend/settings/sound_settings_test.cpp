// The menu's sound switches and the click player on bare objects.
#include <gtest/gtest.h>

#include <string>

#include "core/keys/store_keys.h"
#include "frontend/settings/setting_control.h"
#include "frontend/settings/sound_control.h"
#include "platform/audio/audio_source.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "tests/support/store_writes.h"

namespace pd {
namespace {

// A menu with two effect sources, its music and the four icons.
struct Menu {
  HeadlessRunner runner;
  // Members are initialised in the order they stand, so runner must come before e and e before
  // store.
  Engine& e = runner.engine();
  SettingsStore& store = e.store();
  settingControl* control = nullptr;
  AudioSource *hover = nullptr, *click = nullptr, *music = nullptr;

  // Writes the stored switches before the control exists, so that its start reads them. With
  // firstRun both numbers are ignored and the keys stay unset, which is how Menu(0, 0, true)
  // differs from a menu stored with both switches off.
  explicit Menu(int whatSound, int whatMusic, bool firstRun = false) {
    if (!firstRun) {
      store.setInt(keys::tekseferSound, 1);
      store.setInt(keys::whatSound, whatSound);
      store.setInt(keys::whatMusic, whatMusic);
    }
    hover = source("hover", false);
    click = source("click", false);
    music = source("menuMusic", true);
    control = e.createObject("SettingControl")->addComponent<settingControl>();
    control->menuMusic = music;
    control->soundOn = e.createObject("soundOn");
    control->soundOff = e.createObject("soundOff");
    control->musicOn = e.createObject("musicOn");
    control->musicOff = e.createObject("musicOff");
    runner.frames(1);
  }
  // A looping source stands for the music: its clip is 60 s long, so no test here reaches the end,
  // and it is already playing when the control starts, which gives the start something to pause.
  // An effect source has a 0.2 s clip and is left silent.
  AudioSource* source(const char* name, bool loop) {
    auto* s = e.createObject(name)->addComponent<AudioSource>();
    s->clip = AudioClip::make(name, loop ? 60 : 0.2f);
    s->loop = loop;
    s->playOnAwake = loop;
    if (loop) s->play();  // as on waking in a scene
    return s;
  }
  // "on"/"off" by the icons shown; "?" when they disagree.
  std::string soundIcons() const { return icons(control->soundOn, control->soundOff); }
  std::string musicIcons() const { return icons(control->musicOn, control->musicOff); }
  // Equal states give "?", whether both icons show or neither does, so a match with "on" also
  // proves that the off icon is hidden.
  static std::string icons(const Ref<GameObject>& on, const Ref<GameObject>& off) {
    if (on->activeSelf() != off->activeSelf()) return on->activeSelf() ? "on" : "off";
    return "?";
  }
};

TEST(MenuSound, TheStartAppliesTheStoredSwitchesToTheMenusSources) {
  struct Case {
    int sound, music;
    bool muted, musicPlays;
  };
  // The two switches work on different properties: {1, 0} leaves the effects unmuted and the music
  // paused, while {0, 1} mutes hover and click and lets the music play on with its mute still
  // false.
  for (Case c : {Case{1, 1, false, true}, Case{0, 1, true, true}, Case{1, 0, false, false}, Case{0, 0, true, false}}) {
    SCOPED_TRACE("sound " + std::to_string(c.sound) + ", music " + std::to_string(c.music));
    Menu m(c.sound, c.music);
    EXPECT_EQ(m.soundIcons(), c.sound ? "on" : "off");
    EXPECT_EQ(m.musicIcons(), c.music ? "on" : "off");
    for (AudioSource* s : {m.hover, m.click}) {
      EXPECT_EQ(s->mute, c.muted) << s->gameObject().name;
      EXPECT_TRUE(s->enabled()) << "applying only mutes";
    }
    EXPECT_FALSE(m.music->mute);
    EXPECT_EQ(m.music->isPlaying(), c.musicPlays);
    EXPECT_EQ(m.music->isPaused(), !c.musicPlays);
  }
}

TEST(MenuSound, AFirstStartSwitchesBothOnOnce) {
  // The zeros are not stored, so the three ones read below were written by the control's own
  // start, marker included.
  Menu m(0, 0, /*firstRun=*/true);
  EXPECT_EQ(m.store.getInt(keys::tekseferSound), 1);
  EXPECT_EQ(m.store.getInt(keys::whatSound), 1);
  EXPECT_EQ(m.store.getInt(keys::whatMusic), 1);
  EXPECT_TRUE(m.music->isPlaying());
}

TEST(MenuSound, EachPressOfTheSoundToggleMakesOneSwitch) {
  Menu m(1, 1);
  testing::StoreWrites writes(m.store);
  const struct {
    int stored;
    const char* icons;
    bool off;
  } presses[] = {{0, "off", true}, {1, "on", false}, {0, "off", true}};
  // The third press repeats the first, to show that a full round leaves the toggle working. A
  // press goes further than the start does: switching off both mutes and disables hover and click,
  // where the start leaves them enabled.
  for (const auto& p : presses) {
    m.control->soundButton();
    EXPECT_EQ(m.store.getInt(keys::whatSound), p.stored);
    EXPECT_EQ(m.soundIcons(), p.icons);
    for (AudioSource* s : {m.hover, m.click}) {
      EXPECT_EQ(s->mute, p.off);
      EXPECT_EQ(s->enabled(), !p.off);
    }
    EXPECT_TRUE(m.music->enabled() && !m.music->mute && m.music->isPlaying()) << "the music has its own switch";
  }
  EXPECT_EQ(writes.ints(),
            (std::vector<std::pair<std::string, int>>{{"whatSound", 0}, {"whatSound", 1}, {"whatSound", 0}}));
}

TEST(MenuSound, TheMusicTogglePausesAndResumesTheMenuMusic) {
  Menu m(1, 1);
  // A second of play first, so that the frozen position below is not simply the beginning of the
  // clip.
  m.runner.seconds(1);
  m.control->musicButton();
  EXPECT_EQ(m.store.getInt(keys::whatMusic), 0);
  EXPECT_EQ(m.musicIcons(), "off");
  EXPECT_TRUE(m.music->isPaused());
  const float at = m.music->time();
  m.runner.seconds(0.5f);
  EXPECT_FLOAT_EQ(m.music->time(), at);
  m.control->musicButton();
  EXPECT_EQ(m.store.getInt(keys::whatMusic), 1);
  EXPECT_EQ(m.musicIcons(), "on");
  EXPECT_TRUE(m.music->isPlaying());
  EXPECT_FALSE(m.hover->mute) << "the effects are left alone";
}

TEST(MenuSound, OnlySourcesThereAtTheStartAreSwitchedAndGoneOnesAreSkipped) {
  Menu m(1, 1);
  // Made after the control's start, so it is not among the sources the control switches. If a
  // press searched the scene again, this one would be muted like hover.
  AudioSource* later = m.source("later", false);
  m.e.destroy(&m.click->gameObject());
  m.runner.frames(1);
  m.control->soundButton();
  EXPECT_TRUE(m.hover->mute);
  EXPECT_FALSE(later->mute);
  EXPECT_TRUE(later->enabled());
}

TEST(MenuSound, AStoredSwitchOtherThanZeroOrOneIsLoggedAndAPressTurnsItOn) {
  Menu m(1, 1);
  for (const char* key : {keys::whatSound, keys::whatMusic}) {
    SCOPED_TRACE(key);
    m.store.setInt(keys::whatSound, 1);
    m.store.setInt(keys::whatMusic, 1);
    m.control->checkSettings();
    m.store.setInt(key, 7);
    // The log is cleared and the recorder made after the test's own writes and the first check, so
    // what they hold comes from the check of the 7.
    log::clearRecorded();
    testing::StoreWrites writes(m.store);
    m.control->checkSettings();
    EXPECT_EQ(log::countContaining(std::string("\"") + key + "\" 7"), 1);
    EXPECT_EQ(m.soundIcons(), "on") << "nothing changes";
    EXPECT_EQ(m.musicIcons(), "on");
    EXPECT_FALSE(m.hover->mute);
    EXPECT_TRUE(m.music->isPlaying());
    EXPECT_TRUE(writes.all().empty());
    // The press reads the value as every effect does, off, and switches on.
    std::string(key) == keys::whatSound ? m.control->soundButton() : m.control->musicButton();
    // Since 7 counts as off, the press stores 1 and not 0, in a single write to the key under
    // test.
    EXPECT_EQ(writes.ints(), (std::vector<std::pair<std::string, int>>{{key, 1}}));
  }
}

TEST(ClickPlayer, PlaysItsClipsAtAThirdOfFullOnlyWithEffectsOn) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameObject* g = e.createObject("SoundControl");
  auto* source = g->addComponent<AudioSource>();
  source->playOnAwake = false;
  auto* player = g->addComponent<SoundControl>();
  player->Anases = source;
  player->ClickSound = AudioClip::make("click", 0.1f);
  player->StartGameClickSound = AudioClip::make("start", 0.3f);
  runner.frames(1);
  // Of the six presses the four at 0 and 5 stay silent: 5 is not 1, so it counts as off. The last
  // two, at 1, give the two one-shots, in the order pressed.
  for (int whatSound : {0, 5, 1}) {
    e.store().setInt(keys::whatSound, whatSound);
    player->ClickSoundButton();
    player->StartGameClickSoundButton();
  }
  ASSERT_EQ(source->oneShots().size(), 2u);
  EXPECT_EQ(source->oneShots()[0].clip, "click");
  EXPECT_EQ(source->oneShots()[1].clip, "start");
  for (const auto& shot : source->oneShots()) EXPECT_FLOAT_EQ(shot.volumeScale, 0.3f);
  EXPECT_FALSE(source->isPlaying()) << "one-shots leave the source's own clip alone";
}

TEST(ClickPlayer, ANewerPlayerReplacesTheOlderAndOutlivesALoad) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  auto* first = e.createObject("First")->addComponent<SoundControl>();
  runner.frames(1);
  Ref<SoundControl> older = first;
  auto* second = e.createObject("Second")->addComponent<SoundControl>();
  // The new player is the current one as soon as it is added, with no frame between. The older one
  // is checked a frame later, when its removal has been carried out.
  EXPECT_EQ(SoundControl::intance.get(), second);
  runner.frames(1);
  EXPECT_FALSE(older);
  EXPECT_TRUE(second->gameObject().isPersistent());
  e.destroy(&second->gameObject());
  runner.frames(1);
  EXPECT_FALSE(SoundControl::intance) << "cleared with its object";
}

}  // namespace
}  // namespace pd
