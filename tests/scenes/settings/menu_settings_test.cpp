// The settings as a person uses them in the real scenes: a first launch in
// the device's language, the menu's sound and music switches, the flag
// picker, the rate-us buttons, and the objects that outlive their scene.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "frontend/language/language_settings.h"
#include "frontend/language/logo_switch_by_language.h"
#include "frontend/language/select_flag.h"
#include "frontend/settings/rate_us_system.h"
#include "frontend/settings/setting_control.h"
#include "frontend/settings/sound_control.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device_state.h"
#include "platform/diag/log.h"
#include "platform/l10n/localization.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/events.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/support/store_writes.h"
#include "tools/autoplay/ui_path.h"

namespace pd {
namespace {

namespace sn = scene_names;

// One headless session per test. The members initialise in declaration order: e needs runner, and
// writes needs e's store, so they must not be reordered. Creating writes before any scene opens
// lets it see what the first scene stores.
struct MenuRun {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  testing::StoreWrites writes{e.store()};

  MenuRun() {
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
  }
  // The extra frame lets the new scene take a step before a test looks at it.
  void open(const char* scene) {
    runner.load(scene);
    runner.frames(1);
  }
  // Clicks what shows at `path`, as the harness's --press does.
  bool press(const std::string& path) {
    // When nothing shows at the path, the click is skipped and the result is false. The frame runs
    // either way, so a caller sees the effects of a click as soon as press() returns.
    GameObject* g = findOnScreen(e, path);
    const bool clicked = g && ui::click(*g);
    runner.frames(1);
    return clicked;
  }
  // Takes the Text on the object or on a child of it. A missing object or Text gives a string
  // naming the path, so a failed comparison tells where it looked and no null is followed.
  std::string textAt(const std::string& path) {
    GameObject* g = findOnScreen(e, path);
    const Text* t = g ? g->getComponentInChildren<Text>() : nullptr;
    return t ? t->text : "(none at " + path + ")";
  }
  // Searches again on each call, so after another open() it gives the current scene's control. A
  // scene holding one must be loaded, because the result is dereferenced at once.
  settingControl& menuSound() { return *e.findObjectOfType<settingControl>(); }
  // The writes of these keys, in order, as text.
  std::vector<std::string> written(std::initializer_list<const char*> keys) const {
    // The outer loop walks the writes, so the result follows the order of writing and not the
    // order of the keys passed in. A key written twice appears twice. Values of these keys must be
    // int or string, as std::get throws on other types.
    std::vector<std::string> out;
    for (const auto& [key, value] : writes.all())
      for (const char* k : keys)
        if (key == k)
          out.push_back(key + "=" +
                        (std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                                            : std::get<std::string>(value)));
    return out;
  }
};

TEST(Settings, AFirstLaunchSwitchesSoundOnAndSpeaksTheDevicesLanguage) {
  MenuRun run;
  // Set before the first scene opens, so the language is in place when the launch chooses one.
  run.e.module<DeviceState>().language = "Turkish";
  run.open(sn::Start);
  // Nothing is pressed here: the start scene has to move on to the menu by itself within the
  // limit.
  ASSERT_TRUE(run.runner.until([&] { return run.e.scenes().activeScene().name == sn::Menu; }, 6));
  run.runner.seconds(0.1f);
  const auto firstRun = {keys::tekseferSound, keys::whatSound,       keys::whatMusic,
                         keys::SelectLan,     keys::SelectFlagDeger, "platform.language"};
  // The whole list is compared, so an extra, repeated or reordered write fails as well as a wrong
  // value.
  EXPECT_EQ(run.written(firstRun),
            (std::vector<std::string>{"tekseferSound=1", "whatSound=1", "whatMusic=1", "SelectLan=1",
                                      "platform.language=Turkish", "SelectFlagDeger=0"}));
  EXPECT_EQ(run.textAt("PlayButton/Label"), "OYNA");
  EXPECT_TRUE(findOnScreen(run.e, "Logo/LogoTurkish"));
  EXPECT_FALSE(findOnScreen(run.e, "Logo/LogoEnglish"));
  EXPECT_TRUE(LanguageSettings::Instance->isCurrentLanguage_Turkish);
  EXPECT_TRUE(run.menuSound().menuMusic->isPlaying());

  // The next menu keeps what the first one wrote.
  run.writes.clear();
  // Same session and store as above, with only the record of writes emptied; a menu that set its
  // defaults again would show up in it.
  run.open(sn::Menu);
  run.runner.seconds(0.1f);
  EXPECT_TRUE(run.written(firstRun).empty());
  EXPECT_EQ(run.textAt("PlayButton/Label"), "OYNA");
}

TEST(Settings, TheSoundToggleTwiceSwitchesTheMenusEffectsOffAndBack) {
  MenuRun run;
  run.open(sn::Menu);
  ASSERT_TRUE(run.press("SettingsButton"));
  settingControl& sound = run.menuSound();
  // Guards the loop below, which would pass without checking anything if the list were empty.
  ASSERT_GE(sound.menuSounds.size(), 4u);
  // The sound starts switched on, so the first press must store 0 and the second 1. With 0, off is
  // true: the effects are muted and disabled and only the Off picture shows.
  for (int expected : {0, 1}) {
    SCOPED_TRACE(expected);
    // Emptied on each pass, so the list compared below holds the write of one press only.
    run.writes.clear();
    ASSERT_TRUE(run.press("SettingsPanel/SoundToggle"));
    EXPECT_EQ(run.written({keys::whatSound}), (std::vector<std::string>{"whatSound=" + std::to_string(expected)}));
    const bool off = expected == 0;
    EXPECT_EQ(findOnScreen(run.e, "SoundToggle/SoundToggleOff") != nullptr, off);
    EXPECT_EQ(findOnScreen(run.e, "SoundToggle/SoundToggleOn") != nullptr, !off);
    for (const Ref<AudioSource>& s : sound.menuSounds) {
      // The music may be in the same list, but this switch must leave it alone, as the check after
      // the loop confirms.
      if (s == sound.menuMusic) continue;
      EXPECT_EQ(s->mute, off) << s->gameObject().name;
      EXPECT_EQ(s->enabled(), !off) << s->gameObject().name;
    }
    EXPECT_TRUE(sound.menuMusic->isPlaying() && !sound.menuMusic->mute);
  }
}

TEST(Settings, TheMusicTogglePausesTheMenuMusic) {
  MenuRun run;
  run.open(sn::Menu);
  ASSERT_TRUE(run.press("SettingsButton"));
  ASSERT_TRUE(run.press("SettingsPanel/MusicToggle"));
  // Only the last write counts here, because the record was not cleared and may hold earlier
  // writes of this key from opening the menu.
  EXPECT_EQ(run.written({keys::whatMusic}).back(), "whatMusic=0");
  EXPECT_TRUE(run.menuSound().menuMusic->isPaused());
  EXPECT_TRUE(findOnScreen(run.e, "MusicToggle/MusicToggleOff"));
  // The next menu starts with its music paused too.
  run.open(sn::Menu);
  EXPECT_TRUE(run.menuSound().menuMusic->isPaused());
}

TEST(Settings, TheFrenchFlagSwitchesTheMenuToFrenchAndAGameStillLaunches) {
  MenuRun run;
  run.open(sn::Menu);
  run.runner.seconds(0.1f);
  ASSERT_TRUE(run.press("SettingsButton"));
  EXPECT_FALSE(findOnScreen(run.e, "SettingsPanel/FlagPanel"));
  ASSERT_TRUE(run.press("SettingsPanel/LanguageButton"));
  EXPECT_TRUE(findOnScreen(run.e, "SettingsPanel/FlagPanel"));
  run.runner.seconds(0.3f);  // the flags fly out
  // Drops what opening the menu stored, leaving only the writes of the flag press.
  run.writes.clear();
  ASSERT_TRUE(run.press("SettingsPanel/fr"));
  // The language is stored before the flag's number; the keys are passed the other way round,
  // which does not affect the result.
  EXPECT_EQ(run.written({keys::SelectFlagDeger, "platform.language"}),
            (std::vector<std::string>{"platform.language=French", "SelectFlagDeger=2"}));
  EXPECT_FALSE(findOnScreen(run.e, "SettingsPanel/FlagPanel"));
  EXPECT_TRUE(findOnScreen(run.e, "SettingsPanel/LanguageButton"));
  // Every text on the menu refreshed at once, hidden ones included.
  EXPECT_EQ(run.textAt("SettingsPanel/SettingsTitle"), "RÉGLAGES");
  EXPECT_EQ(run.textAt("SoundToggle/SoundToggleOn"), "SON ACTIVÉ");
  EXPECT_EQ(run.textAt("PlayButton/Label"), "JOUER");
  EXPECT_EQ(run.textAt("MenuGameButton0/Label"), "marteau");
  EXPECT_EQ(run.textAt("ShownFlag/LanguageName"), "Français");
  EXPECT_EQ(run.e.findObjectOfType<SelectFlag>()->SelectFlagObje2->sprite, "flag_fr");
  // The loading panel is hidden at this point, so textAt() would not find it. Going through the
  // canvas's transform reaches it and shows that hidden texts were translated too.
  Transform* loading = run.e.findByName("CanvasMainMenu")->transform().find("LoadingPanel/LoadingText");
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->gameObject().getComponent<Text>()->text, "CHARGEMENT...");
  EXPECT_TRUE(LanguageSettings::Instance->isCurrentLanguage_French);
  // The logo is checked one frame after the texts.
  run.runner.frames(1);
  EXPECT_TRUE(findOnScreen(run.e, "Logo/LogoEnglish")) << "French has no logo of its own";

  ASSERT_TRUE(run.press("SettingsPanel/SettingsCloseButton"));
  ASSERT_TRUE(run.press("MenuGameButton0"));
  ASSERT_TRUE(run.press("PlayButton"));
  // The play button does not switch scenes at once, so the test waits for the game scene before
  // looking for its objects.
  ASSERT_TRUE(run.runner.until([&] { return run.e.scenes().activeScene().name == sn::Game; }, 6));
  run.runner.frames(2);
  GameControl* gc = run.e.findObjectOfType<GameControl>();
  ASSERT_NE(gc, nullptr);
  // The French word for a round followed by its number, which shows that the language carried over
  // into the game scene.
  EXPECT_EQ(gc->roundText->text, "MANCHE1");
  ASSERT_TRUE(run.runner.until([&] { return gc->isStarted; }, 6));
}

TEST(Settings, OnePersistentLanguageObjectAndClickPlayerAfterEveryLoad) {
  MenuRun run;
  // The menu comes up after the start scene, after a game and after itself, so both returning to
  // it and reloading it are covered. A copy left over from an earlier load would raise a count to
  // 2.
  for (const char* scene : {sn::Start, sn::Menu, sn::Game, sn::Menu, sn::Menu}) {
    SCOPED_TRACE(scene);
    run.open(scene);
    run.runner.frames(1);
    EXPECT_EQ(run.e.findObjectsOfType<LanguageSettings>().size(), 1u);
    EXPECT_EQ(run.e.findObjectsOfType<SoundControl>().size(), 1u);
    ASSERT_TRUE(LanguageSettings::Instance);
    ASSERT_TRUE(SoundControl::intance);
  }
  // Checked after the last load, a menu, so the surviving object must hold texts again and not an
  // empty list.
  EXPECT_FALSE(LanguageSettings::Instance->LegacyText_LanguageTexts.empty()) << "the last menu's own";
}

TEST(Settings, TheRateUsButtonsOpenTheStorePageOrTheSupportMail) {
  MenuRun run;
  // Stored before the menu opens; the mail link at the end of the test must carry this address.
  run.e.store().setString(keys::supportMail, "help@party-duel.example");
  run.open(sn::Menu);
  ASSERT_TRUE(run.press("SettingsButton"));
  EXPECT_TRUE(findOnScreen(run.e, "RateUsPanel/ContactButton")) << "no stars yet";
  // With no input at all, the contact button has given way to the rate button by the end of this
  // second.
  run.runner.seconds(1);
  ASSERT_TRUE(run.press("RateUsPanel/RateButton"));
  // A reference to the device's own list, so the later size check sees the second link without
  // fetching it again.
  const auto& opened = run.e.module<DeviceState>().openedUrls();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.back(), "market://details?id=com.partyduel.game");
  // At 2.5 the rate button goes and the contact button is back, so the same panel now leads to the
  // mail.
  run.e.findObjectOfType<RateUsSystem>()->mainSlider->setValue(2.5f);  // dragged down
  run.runner.frames(1);
  EXPECT_FALSE(findOnScreen(run.e, "RateUsPanel/RateButton"));
  ASSERT_TRUE(run.press("RateUsPanel/ContactButton"));
  ASSERT_EQ(opened.size(), 2u);
  // The space in the body has to arrive encoded as %20.
  EXPECT_EQ(opened.back(), "mailto:help@party-duel.example?subject=Support&body=Party%20Duel");
}

}  // namespace
}  // namespace pd
