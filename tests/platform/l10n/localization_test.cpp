/*
 * Checks how the chosen language is stored, validated and shown. The localization module keeps the
 * choice in the engine's settings store, so a second engine filled from a dump of that store must
 * come up in the same language. Texts resolve through their own translations or shared terms, then
 * English, then the key itself, and a language change pushes the result into the text components
 * without waiting for a frame.
 */
#include <gtest/gtest.h>

#include "platform/diag/log.h"
#include "platform/l10n/localization.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/text.h"

using namespace pd;

namespace {
struct L10nTest : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  LocalizedText* label(const std::string& name, const std::string& key) {
    GameObject* g = e.createObject(name);
    g->addComponent<Text>();
    auto* t = g->addComponent<LocalizedText>();
    t->key = key;
    return t;
  }
};
}  // namespace

TEST_F(L10nTest, ChoicePersistsInTheStoreAndSurvivesARestart) {
  EXPECT_EQ(l10n::currentLanguage(), "English");
  EXPECT_TRUE(l10n::setCurrentLanguage("Portuguese"));
  EXPECT_EQ(e.store().getString("platform.language"), "Portuguese");

  HeadlessRunner restarted;
  restarted.engine().store().preload(e.store().dump());
  // Asking the second engine's module by name leaves no doubt about which engine answers.
  EXPECT_EQ(restarted.engine().module<Localization>().currentLanguage(), "Portuguese");
}

TEST_F(L10nTest, UnknownNamesAreLoggedAndKeepTheLanguage) {
  l10n::setCurrentLanguage("German");
  // The count below must cover these four refusals alone.
  log::clearRecorded();
  // Names match exactly: a different case, a language code and an empty name are refused like an
  // invented one.
  for (const char* bad : {"Klingon", "german", "", "de"}) EXPECT_FALSE(l10n::setCurrentLanguage(bad)) << bad;
  EXPECT_EQ(l10n::currentLanguage(), "German");
  EXPECT_EQ(log::countContaining("unknown language"), 4);

  HeadlessRunner tampered;
  // A stored name gets the same check as a call, so an unknown one falls back to the default.
  tampered.engine().store().setString("platform.language", "Elvish");
  EXPECT_EQ(tampered.engine().module<Localization>().currentLanguage(), "English");
}

TEST_F(L10nTest, AChangeRefreshesEveryLiveTextAtOnceWithFallbacks) {
  auto& loc = e.module<Localization>();
  loc.addTerm("play", {{"English", "Play"}, {"Turkish", "Oyna"}});
  auto* shown = label("Play", "play");
  auto* hidden = label("PlayHidden", "play");
  // An inactive object must be refreshed too, or it would show the old language when it is next
  // activated.
  hidden->gameObject().setActive(false);
  auto* own = label("Title", "title");
  own->translations = {{"English", "Party"}, {"Turkish", "Parti"}};
  auto* missing = label("Missing", "no.such.key");
  runner.frames(1);

  loc.setCurrentLanguage("Turkish");
  EXPECT_EQ(shown->gameObject().getComponent<Text>()->text, "Oyna");
  EXPECT_EQ(hidden->gameObject().getComponent<Text>()->text, "Oyna");
  EXPECT_EQ(own->gameObject().getComponent<Text>()->text, "Parti");
  // With neither a term nor translations, the key itself is the text.
  EXPECT_EQ(missing->value(), "no.such.key");

  loc.setCurrentLanguage("Thai");  // no Thai texts: English
  EXPECT_EQ(shown->value(), "Play");
  EXPECT_EQ(own->value(), "Party");
}

TEST_F(L10nTest, ChoosingTheStoredLanguageAgainWritesNothingAndSharedTermsFallBack) {
  auto& loc = e.module<Localization>();
  loc.setCurrentLanguage("Thai");
  int writes = 0;
  // Installed after Thai has been stored, so the first choice is not counted.
  e.store().setWriteObserver([&](const std::string&, const SettingsStore::Value*) { ++writes; });
  loc.setCurrentLanguage("Thai");
  EXPECT_EQ(writes, 0);
  loc.setCurrentLanguage("German");
  EXPECT_EQ(writes, 1);
  // The observer refers to the local counter, while the engine outlives this test body; it must be
  // removed before the function ends.
  e.store().setWriteObserver({});

  loc.addTerm("ROUND", {{"English", "ROUND"}, {"German", "RUNDE"}});
  EXPECT_EQ(l10n::text("ROUND"), "RUNDE");
  loc.setCurrentLanguage("Thai");
  EXPECT_EQ(l10n::text("ROUND"), "ROUND") << "English when the language has none";
  EXPECT_EQ(l10n::text("no.such.term"), "no.such.term");
}
