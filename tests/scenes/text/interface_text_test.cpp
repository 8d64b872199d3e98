// The interface texts: every term in all twelve languages, and every text a
// person reads in the menu and a party scene following the language.
#include "scenes/text/interface_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "core/keys/store_keys.h"
#include "platform/diag/log.h"
#include "platform/l10n/localization.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/text.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd {
namespace {

// Checks the interface's terms and their use on screen. The first two tests work on the term table
// and on translations(), which fills a term's {0} slots; the last loads the menu and a party scene
// headlessly and walks their objects. slots() counts the {0} marks so that a translation can be
// held against its English, and languageFree() decides which texts may do without a LocalizedText
// component.
int slots(const std::string& s) {
  int n = 0;
  for (size_t at = s.find("{0}"); at != std::string::npos; at = s.find("{0}", at + 1)) ++n;
  return n;
}

TEST(InterfaceText, EveryTermHasItsEnglishAndAllTwelveLanguagesWithTheSameSlots) {
  std::set<std::string> seen;
  for (const interface_text::Term& t : interface_text::terms()) {
    SCOPED_TRACE(t.english);
    // insert() reports false in second when the English is already in the set, so a repeated term
    // fails here.
    EXPECT_TRUE(seen.insert(t.english).second) << "listed twice";
    EXPECT_EQ(std::string(t.texts[1]), t.english) << "English comes second";
    for (size_t l = 0; l < t.texts.size(); ++l) {
      // A null text ends the test, since the next line builds a std::string from the pointer.
      ASSERT_NE(t.texts[l], nullptr);
      EXPECT_FALSE(std::string(t.texts[l]).empty()) << Localization::kLanguages[l];
      EXPECT_EQ(slots(t.texts[l]), slots(t.english)) << Localization::kLanguages[l];
    }
  }
}

TEST(InterfaceText, ANameInsideATextIsTranslatedToo) {
  auto texts = interface_text::translations("PLAY {0}", {"hammer"});
  EXPECT_EQ(texts["English"], "PLAY hammer");
  // The slot may move with the word order: German puts the name first, and "hammer" is itself
  // looked up and becomes "Hammer".
  EXPECT_EQ(texts["German"], "Hammer SPIELEN");
  EXPECT_EQ(interface_text::translations("COINS {0}", {"120"})["Russian"], "МОНЕТЫ 120");
  // A text that is no term gives an empty map, not a copy of itself.
  EXPECT_TRUE(interface_text::translations("P1").empty());
}

// Texts every language writes alike, or that the match writes itself.
bool languageFree(const std::string& s) {
  static const std::set<std::string> kSame = {"", "P1", "P2", "CPU", "X", "+ 10", "ROUND1"};
  if (kSame.count(s)) return true;
  if (s.size() == 2 && std::isupper(static_cast<unsigned char>(s[0])) && std::isupper(static_cast<unsigned char>(s[1])))
    return true;  // a flag's language code
  // Digits alone pass, so "120" needs no translation while "12a" does.
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

TEST(InterfaceText, EveryTextOfTheMenuAndAPartySceneFollowsTheLanguage) {
  for (const char* scene : {scene_names::Menu, scene_names::Game}) {
    SCOPED_TRACE(scene);
    HeadlessRunner runner;
    Engine& e = runner.engine();
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::whatGame, 1);
    runner.load(scene);
    runner.frames(1);
    int localized = 0;
    for (const auto& obj : e.objects()) {
      TextBase* t = obj->getComponent<TextBase>();
      if (!t || obj->name.rfind("Logo", 0) == 0) continue;  // each logo is in its own language
      // Having the component is what counts here; the language is not switched.
      if (obj->getComponent<LocalizedText>())
        ++localized;
      else
        EXPECT_TRUE(languageFree(t->text)) << obj->name << " shows '" << t->text << "' in one language only";
    }
    // Keeps the loop from passing on a scene that shows hardly any text.
    EXPECT_GT(localized, 10);
  }
}

}  // namespace
}  // namespace pd
