// The language flags, the flag picker, the language buttons and the logo
// per language, on bare objects.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/keys/store_keys.h"
#include "frontend/language/language_settings.h"
#include "frontend/language/logo_switch_by_language.h"
#include "frontend/language/select_flag.h"
#include "frontend/language/set_language.h"
#include "platform/device/device.h"
#include "platform/diag/log.h"
#include "platform/l10n/localization.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "tests/support/store_writes.h"

namespace pd {
namespace {

// Checks how the chosen language travels between the store, the localization package, the named
// flags of LanguageSettings, and the picker, buttons and logos that use them. Each test prepares
// the store or the package first, adds the components to a Bench, and runs frames so that they
// start. LanguageSettings fills its flags from the package a little after waking, so a test that
// reads or overwrites them has to wait kAfterWake first. A later choice through the picker or a
// language button updates the package and the flags at once.
constexpr float kAfterWake = 0.06f;  // the flags are read 0.05 s after a wake

// Adding a component wakes it at once, while its start waits for the next frame. The fields that
// settings() and picker() leave to the test can therefore still be filled in after the call, as
// long as no frame has run.
struct Bench {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  SettingsStore& store = e.store();

  LanguageSettings* settings(const char* name = "LanguageSettings") {
    return e.createObject(name)->addComponent<LanguageSettings>();
  }
  // A picker with twelve pictures "p0".."p11", its two images, panel,
  // buttons and texts, and two flags out in the open.
  SelectFlag* picker() {
    auto* p = e.createObject("Picker")->addComponent<SelectFlag>();
    for (int i = 0; i < 12; ++i) p->Flags.push_back("p" + std::to_string(i));
    p->SelectFlagObje = e.createObject("Shown")->addComponent<Image>();
    p->SelectFlagObje2 = e.createObject("Shown2")->addComponent<Image>();
    p->PanelBg = e.createObject("PanelBg");
    p->SelecFlagButton = e.createObject("SelecFlagButton");
    // The picker begins in its open state, with this button hidden and its counterpart shown, so
    // that closing it has something to change.
    p->SelecFlagButton->setActive(false);
    p->SelecFlagButtonNone = e.createObject("SelecFlagButtonNone");
    p->SelecFlagButtonNone->addComponent<Text>();
    p->SelecFlagText = e.createObject("SelecFlagText");
    Text* t = p->SelecFlagText->addComponent<Text>();
    // Transparent and disabled, so the closing test sees both the switch back on and the fade up
    // to 1.
    t->color = Color(1, 1, 1, 0);
    t->setEnabled(false);
    p->SelecFlagTextNone = e.createObject("SelecFlagTextNone");
    p->SelecFlagTextNone->addComponent<Text>();
    p->flagSelectPos = &e.createObject("Gather")->transform();
    for (int i = 0; i < 2; ++i) {
      GameObject* f = e.createObject("Flag" + std::to_string(i));
      // Well away from the gathering point, which stays at the origin, so a flag that never moved
      // fails the distance check.
      f->transform().setPosition(Vec3(500, 100.0f * static_cast<float>(i), 0));
      p->Flag.push_back(f);
    }
    return p;
  }
};

// Joins both images into one string, so a single comparison catches either of them showing the
// wrong picture.
std::string shownPictures(const SelectFlag& p) { return p.SelectFlagObje->sprite + "," + p.SelectFlagObje2->sprite; }

// The order is that of the flag index and must stay so: position 7 is Korean, as in the stored
// value. The tests check the named fields through this list instead of relying on currentFlag()
// alone.
std::array<bool*, 12> namedFlags(LanguageSettings& s) {
  return {&s.isCurrentLanguage_Turkish, &s.isCurrentLanguage_English,    &s.isCurrentLanguage_French,
          &s.isCurrentLanguage_Spanish, &s.isCurrentLanguage_German,     &s.isCurrentLanguage_Japan,
          &s.isCurrentLanguage_Russian, &s.isCurrentLanguage_Korean,     &s.isCurrentLanguage_Portuguese,
          &s.isCurrentLanguage_Arabic,  &s.isCurrentLanguage_Vietnamese, &s.isCurrentLanguage_Thai};
}

// The flag index of the only named flag set; -1 for none, -2 for several.
int onlyFlagSet(LanguageSettings& s) {
  // found holds the last index set and count tells whether it was the only one: French alone gives
  // 2, French with Korean gives -2.
  int found = -1, count = 0;
  auto flags = namedFlags(s);
  for (int i = 0; i < 12; ++i)
    if (*flags[static_cast<size_t>(i)]) found = i, ++count;
  return count > 1 ? -2 : found;
}

TEST(Language, TheFirstLaunchTakesTheDeviceLanguageAndStoresItsFlag) {
  struct Row {
    const char* device;
    int index;
    const char* package;
  };
  // Every table language by its name, and languages outside the table.
  const Row rows[] = {{"Turkish", 0, "Turkish"},        {"English", 1, "English"},
                      {"French", 2, "French"},          {"Spanish", 3, "Spanish"},
                      {"German", 4, "German"},          {"Japanese", 5, "Japanese"},
                      {"Russian", 6, "Russian"},        {"Korean", 7, "Korean"},
                      {"Portuguese", 8, "Portuguese"},  {"Arabic", 9, "Arabic"},
                      {"Vietnamese", 10, "Vietnamese"}, {"Thai", 11, "Thai"},
                      {"Chinese", 1, "English"},        {"", 1, "English"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.device);
    Bench b;
    Device::setLanguage(r.device);
    LanguageSettings* s = b.settings();
    SelectFlag* p = b.picker();
    int changed = 0;
    // Hooked up before the first frame, because the picker makes its first choice when it starts.
    p->changeLang = [&] { ++changed; };
    b.runner.frames(1);
    EXPECT_EQ(b.store.getInt(keys::SelectLan), 1);
    // The default of -1 keeps a value that was never written from passing as index 0, which is
    // Turkish.
    EXPECT_EQ(b.store.getInt(keys::SelectFlagDeger, -1), r.index);
    // A device language outside the table, or an empty one, ends up as English with index 1, in
    // the store and in the package alike.
    EXPECT_EQ(b.store.getString("platform.language"), r.package);
    EXPECT_EQ(shownPictures(*p), "p" + std::to_string(r.index) + ",p" + std::to_string(r.index));
    EXPECT_EQ(changed, 1);
    b.runner.seconds(kAfterWake);
    EXPECT_EQ(onlyFlagSet(*s), r.index) << "as read back from the package";
    EXPECT_EQ(s->currentFlag(), r.index);
  }
}

TEST(Language, WithoutLanguageSettingsTheFlagsAndButtonsSwitchNothingAndSaySo) {
  Bench b;
  Device::setLanguage("German");
  SelectFlag* p = b.picker();
  log::clearRecorded();
  b.runner.frames(1);
  EXPECT_EQ(b.store.getInt(keys::SelectFlagDeger), 4) << "the first launch still shows the device's flag";
  p->SelectLangue("fr");
  auto* button = b.e.createObject("Buttons")->addComponent<SetLanguage>();
  button->SetLanguageButton("ru");
  // Neither the device's German nor the "fr" and "ru" asked for reach the package, since the
  // switch goes through LanguageSettings.
  EXPECT_EQ(l10n::currentLanguage(), "English");
  // One line each for the first launch, the picker and the button.
  EXPECT_EQ(log::countContaining("no language settings in play"), 3);
}

TEST(Language, ALaterLaunchShowsTheStoredFlagAndWritesNothing) {
  Bench b;
  // A 1 here marks the first launch as done, so the picker shows the stored flag instead of asking
  // the device.
  b.store.setInt(keys::SelectLan, 1);
  b.store.setInt(keys::SelectFlagDeger, 7);
  b.settings();
  SelectFlag* p = b.picker();
  // Created after the two stored values above, so only what the components write is recorded.
  testing::StoreWrites writes(b.store);
  b.runner.frames(1);
  EXPECT_EQ(p->SelectFlagsCount, 7);
  EXPECT_EQ(shownPictures(*p), "p7,p7");
  EXPECT_TRUE(writes.all().empty());
}

TEST(Language, AFlagOfThePickerSwitchesOnlyForACodeOfTheTableAndAlwaysCloses) {
  // Codes have to match the table exactly, case included. "FR" and the empty code therefore leave
  // French with index 2 in place, just as "pt" does.
  struct Case {
    const char* code;
    const char* package;  // after the choice
    int index;
  };
  // French before each choice; "pt" is the ISO code, not the game's.
  for (Case c : {Case{"pl", "Portuguese", 8}, Case{"vu", "Vietnamese", 10}, Case{"jp", "Japanese", 5},
                 Case{"pt", "French", 2}, Case{"FR", "French", 2}, Case{"", "French", 2}}) {
    SCOPED_TRACE(std::string("code '") + c.code + "'");
    Bench b;
    b.store.setInt(keys::SelectLan, 1);
    b.store.setInt(keys::SelectFlagDeger, 2);
    // The stored flag and the package's language are kept apart, so both are set to French to
    // start from one consistent state.
    l10n::setCurrentLanguage("French");
    LanguageSettings* s = b.settings();
    SelectFlag* p = b.picker();
    b.runner.seconds(kAfterWake);
    ASSERT_EQ(onlyFlagSet(*s), 2);
    p->SelectLangue(c.code);
    // No frame runs between the choice and these checks: language, flags, store and pictures all
    // change inside the call. Only the gathering of the flags and the fade of the text need time.
    EXPECT_EQ(l10n::currentLanguage(), c.package);
    EXPECT_EQ(onlyFlagSet(*s), c.index);
    EXPECT_EQ(p->SelectFlagsCount, c.index);
    EXPECT_EQ(b.store.getInt(keys::SelectFlagDeger), c.index);
    EXPECT_EQ(shownPictures(*p), "p" + std::to_string(c.index) + ",p" + std::to_string(c.index));
    // The picker closes: panel away, button back, the flags gather.
    EXPECT_FALSE(p->PanelBg->activeSelf());
    EXPECT_TRUE(p->SelecFlagButton->activeSelf());
    EXPECT_FALSE(p->SelecFlagButtonNone->activeSelf());
    // Time for the flags to travel from x = 500 to the origin and for the label to fade in.
    b.runner.seconds(0.5f);
    for (const Ref<GameObject>& f : p->Flag) EXPECT_NEAR(length(f->transform().position()), 0, 1e-3f);
    Text* label = p->SelecFlagText->getComponent<Text>();
    EXPECT_TRUE(label->enabled());
    EXPECT_FLOAT_EQ(label->color.a, 1);
    EXPECT_FALSE(p->SelecFlagButtonNone->getComponent<Text>()->enabled());
  }
}

TEST(Language, OpeningThePickerSendsEachFlagToItsPlaceAndSwapsTheTexts) {
  Bench b;
  b.store.setInt(keys::SelectLan, 1);
  b.settings();
  SelectFlag* p = b.picker();
  // Paired by position: Flag[i] goes to FlagTransform[i], so both lists need the same order.
  p->FlagTransform = {&b.e.createObject("Place0")->transform(), &b.e.createObject("Place1")->transform()};
  p->FlagTransform[0]->setPosition(Vec3(10, 20, 0));
  p->FlagTransform[1]->setPosition(Vec3(30, 40, 0));
  // The opposite of what picker() sets up: the texts now stand as they do with the picker closed,
  // so that opening it has to swap them.
  p->SelecFlagText->getComponent<Text>()->setEnabled(true);
  p->SelecFlagButtonNone->getComponent<Text>()->setEnabled(false);
  b.runner.frames(1);
  p->Select();
  b.runner.seconds(0.4f);
  for (int i = 0; i < 2; ++i)
    EXPECT_NEAR(length(p->Flag[static_cast<size_t>(i)]->transform().position() -
                       p->FlagTransform[static_cast<size_t>(i)]->position()),
                0, 1e-3f)
        << i;
  EXPECT_FALSE(p->SelecFlagText->getComponent<Text>()->enabled());
  EXPECT_TRUE(p->SelecFlagButtonNone->getComponent<Text>()->enabled());
  // Closes without a choice; the flags gather again and the texts swap back just as after one.
  p->NoSelect();
  b.runner.seconds(0.5f);
  EXPECT_NEAR(length(p->Flag[1]->transform().position()), 0, 1e-3f);
  EXPECT_TRUE(p->SelecFlagText->getComponent<Text>()->enabled());
}

TEST(Language, ALanguageButtonSwitchesACodeOfTheTableAndClearsTheFlagsForAnyOther) {
  Bench b;
  LanguageSettings* s = b.settings();
  auto* button = b.e.createObject("Buttons")->addComponent<SetLanguage>();
  int changed = 0;
  button->changeLang = [&] { ++changed; };
  b.runner.seconds(kAfterWake);
  button->SetLanguageButton("kr");
  EXPECT_EQ(l10n::currentLanguage(), "Korean");
  EXPECT_EQ(onlyFlagSet(*s), 7);
  // "kr" is the table's code for Korean, so "ko" counts as unknown even though the language is the
  // same.
  button->SetLanguageButton("ko");
  EXPECT_EQ(onlyFlagSet(*s), -1) << "every flag cleared";
  EXPECT_EQ(l10n::currentLanguage(), "Korean") << "the package keeps its language";
  // Both static fields keep the code as it was passed, even one that switched nothing.
  EXPECT_EQ(SetLanguage::LangSelect, "ko");
  EXPECT_EQ(LanguageSettings::currentLanguage, "ko");
  // The callback runs for the unknown code too, so listeners cannot take it as proof of a switch.
  EXPECT_EQ(changed, 2);
  // Only the first button to wake is the instance.
  auto* second = b.e.createObject("MoreButtons")->addComponent<SetLanguage>();
  // The opposite of LanguageSettings, where the newest one takes over.
  EXPECT_EQ(SetLanguage::Instance.get(), button);
  (void)second;
}

TEST(Language, ANewerLanguageSettingsReplacesTheOlderAndBothOutliveALoad) {
  Bench b;
  LanguageSettings* first = b.settings("First");
  b.runner.frames(1);
  EXPECT_EQ(LanguageSettings::Instance.get(), first);
  // A Ref turns empty when its object is destroyed, which the raw pointer could not show.
  Ref<LanguageSettings> older = first;
  LanguageSettings* second = b.settings("Second");
  // The new instance takes over as soon as it is added, while the older object is checked only
  // after the next frame.
  EXPECT_EQ(LanguageSettings::Instance.get(), second);
  b.runner.frames(1);
  EXPECT_FALSE(older) << "the older object is destroyed";
  EXPECT_EQ(b.e.findObjectsOfType<LanguageSettings>().size(), 1u);
  b.e.destroy(&second->gameObject());
  b.runner.frames(1);
  // Destroying the current instance empties the static reference, so code that uses it has to
  // expect none.
  EXPECT_FALSE(LanguageSettings::Instance);
}

TEST(Language, AWakeWithRussianCurrentGivesTheRegisteredTextsTheRussianFonts) {
  for (const char* current : {"Russian", "German"}) {
    SCOPED_TRACE(current);
    Bench b;
    l10n::setCurrentLanguage(current);
    LanguageSettings* s = b.settings();
    // Set after the wake but before the delayed read, which is when the fonts are handed out.
    s->LegacyText_DefaultFont = "plain";
    s->LegacyText_RussianFont = "plain-ru";
    s->TextMesh_DefaultFont = "rich";
    s->TextMesh_RussianFont = "rich-ru";
    Text* plain = b.e.createObject("Plain")->addComponent<Text>();
    Text* gone = b.e.createObject("Gone")->addComponent<Text>();
    RichText* rich = b.e.createObject("Rich")->addComponent<RichText>();
    s->LegacyText_LanguageTexts = {plain, gone};
    s->TextMesh_LanguageTexts = {rich};
    // Destroyed while still listed, so the font pass meets a dead reference and has to skip it.
    b.e.destroy(&gone->gameObject());
    b.runner.seconds(kAfterWake);
    const bool russian = std::string(current) == "Russian";
    // An empty font means the text was not touched: a wake with German does not hand out the
    // default fonts either.
    EXPECT_EQ(plain->font, russian ? "plain-ru" : "");
    EXPECT_EQ(rich->font, russian ? "rich-ru" : "");
    // With Russian the pass goes over the list and drops the dead text, 2 becoming 1. With German
    // no pass runs and both entries stay.
    EXPECT_EQ(s->LegacyText_LanguageTexts.size(), russian ? 1u : 2u) << "destroyed texts are dropped at a switch";
    // Switching away keeps the fonts until the next wake.
    s->SwitchGameLanguage("en");
    EXPECT_EQ(plain->font, russian ? "plain-ru" : "");
  }
}

TEST(Language, TheLogoOfTheCurrentLanguageShowsAndAMissingOneFallsBack) {
  // The order matches the objects and fields arrays below, so a logo's value is also its index
  // there. None is 5, past the last index, and matches no logo.
  enum Logo { Default, English, Russian, Turkish, Arabic, None };
  struct Case {
    const char* name;
    int flag;  // flag index set, -1 none
    // For these the component's own field stays empty, though the object is still in allGameLogos
    // and can be hidden with the rest.
    std::vector<Logo> missing;
    Logo shownBefore;
    Logo shownAfter;  // None: every logo hidden
  };
  // Languages without a logo of their own, such as Korean and Thai, use the English one. If that
  // field is empty too, nothing changes and the logo shown before stays. Arabic does have a field,
  // and when it is empty the default logo is shown instead of the English one.
  const Case cases[] = {
      {"Korean shows English", 7, {}, Russian, English},
      {"Russian", 6, {}, English, Russian},
      {"Turkish", 0, {}, English, Turkish},
      {"Arabic without its logo shows the default", 9, {Arabic}, English, Default},
      {"English already shown stays", 1, {}, English, English},
      {"no flag set shows English", -1, {}, Turkish, English},
      {"Thai without an English logo leaves the logos", 11, {English}, Russian, Russian},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b;
    LanguageSettings* s = b.settings();
    // Waits for the delayed read to pass; otherwise it would overwrite the flags set by hand
    // below.
    b.runner.seconds(kAfterWake);
    s->clearFlags();
    if (c.flag >= 0) s->flag(c.flag) = true;
    auto* logos = b.e.createObject("Logos")->addComponent<LogoSwitchByLanguage>();
    std::array<GameObject*, 5> objects{};
    std::array<Ref<GameObject>*, 5> fields = {&logos->defaultGameLogo, &logos->Logo_English, &logos->Logo_Russian,
                                              &logos->Logo_Turkish, &logos->Logo_Arabic};
    for (int i = 0; i < 5; ++i) {
      objects[static_cast<size_t>(i)] = b.e.createObject("Logo" + std::to_string(i));
      objects[static_cast<size_t>(i)]->setActive(i == c.shownBefore);
      logos->allGameLogos.push_back(objects[static_cast<size_t>(i)]);
      bool gone = false;
      for (Logo m : c.missing) gone = gone || m == i;
      if (!gone) *fields[static_cast<size_t>(i)] = objects[static_cast<size_t>(i)];
    }
    b.runner.frames(1);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(objects[static_cast<size_t>(i)]->activeSelf(), i == c.shownAfter) << "logo " << i;
  }
}

TEST(Language, WithoutLanguageSettingsTheLogosStayAndTheErrorIsLogged) {
  Bench b;
  auto* logos = b.e.createObject("Logos")->addComponent<LogoSwitchByLanguage>();
  GameObject* english = b.e.createObject("LogoEnglish");
  // Starts hidden, so a logo shown by mistake would be noticed.
  english->setActive(false);
  logos->Logo_English = english;
  logos->allGameLogos = {english};
  log::clearRecorded();
  b.runner.frames(3);
  EXPECT_FALSE(english->activeSelf());
  // The component tries again every frame, so three frames log three lines.
  EXPECT_EQ(log::countContaining("No Instance Zorrel"), 3);
}

TEST(Language, StoredValuesOutOfRangeShowEnglishWithOneLineAndRewriteNothing) {
  struct Case {
    const char* name;
    int flag;
    const char* language;
    const char* logged;
  };
  for (Case c : {Case{"flag 12", 12, "French", "stored flag 12"}, Case{"flag -1", -1, "French", "stored flag -1"},
                 Case{"unknown language", 4, "Klingon", "'Klingon' is unknown"}}) {
    SCOPED_TRACE(c.name);
    Bench b;
    b.store.setInt(keys::SelectLan, 1);
    b.store.setInt(keys::SelectFlagDeger, c.flag);
    b.store.setString("platform.language", c.language);
    // The log is cleared and the recorder started before the components exist, so anything they do
    // from their wake on is counted.
    log::clearRecorded();
    testing::StoreWrites writes(b.store);
    LanguageSettings* s = b.settings();
    SelectFlag* p = b.picker();
    b.runner.seconds(kAfterWake);
    EXPECT_EQ(log::countContaining(c.logged), 1);
    EXPECT_TRUE(writes.all().empty());
    const bool badFlag = c.flag < 0 || c.flag > 11;
    // The stored flag and the stored language fall back separately. Flag 12 with French shows
    // picture p1 while the named flag is still French, index 2; flag 4 with an unknown language
    // keeps p4 while the named flag becomes English, index 1.
    EXPECT_EQ(p->SelectFlagsCount, badFlag ? 1 : c.flag);
    EXPECT_EQ(shownPictures(*p), badFlag ? "p1,p1" : "p4,p4");
    const bool knownLanguage = std::string(c.language) == "French";
    EXPECT_EQ(onlyFlagSet(*s), knownLanguage ? 2 : 1);
  }
}

}  // namespace
}  // namespace pd
