/*
 * Keeps one settings object alive across scenes and marks the current language in a set of flags.
 * After a short wait at start it reads the localization package's language and sets the matching
 * flag. A later switch goes the other way, from a language code to the package. Both paths clear
 * the flags first, so that an earlier language does not stay marked.
 */
#include "frontend/language/language_settings.h"

#include <algorithm>

#include "frontend/language/language_table.h"
#include "platform/core/engine.h"
#include "platform/core/statics.h"
#include "platform/diag/log.h"
#include "platform/l10n/localization.h"

namespace pd {

namespace {
const statics::Registration resetStatics([] {
  LanguageSettings::Instance = nullptr;
  LanguageSettings::currentLanguage.clear();
});
}  // namespace

void LanguageSettings::awake() {
  // The newest object wins and the older one is destroyed with its whole game object. The
  // comparison with `this` keeps an object from destroying itself.
  if (LanguageSettings* older = Instance.get(); older && older != this) destroy(&older->gameObject());
  Instance = this;
  engine().dontDestroyOnLoad(&gameObject());
  timerLanguageCheckDefValue = timerLanguageCheck;
  startRoutine(readPackageLanguage());
}

Routine LanguageSettings::readPackageLanguage() {
  co_await waitSeconds(kReadDelay);
  clearFlags();
  const std::string& current = l10n::currentLanguage();
  const language::LanguageRow* row = language::byPackageName(current);
  // A package language without a row in the table is marked as English; the package's own setting
  // is left alone.
  flag((row ? *row : language::english()).flagIndex) = true;
  if (current == "Russian") SwitchFonts_To_Default(false);
}

void LanguageSettings::SwitchGameLanguage(const std::string& languageToSwitch) {
  clearFlags();
  // One row supplies both the package name and the flag index, so the two cannot disagree.
  if (const language::LanguageRow* row = language::byCode(languageToSwitch)) {
    l10n::setCurrentLanguage(std::string(row->packageName));
    if (LanguageSettings* live = Instance.get())
      live->flag(row->flagIndex) = true;
    else
      log::debug("language", "no live language settings to mark");
  } else {
    log::warning("language", "language code '" + languageToSwitch + "' is not one of the twelve; language kept");
  }
  currentLanguage = languageToSwitch;
}

void LanguageSettings::SwitchFonts_To_Default(bool toDefault) {
  // Texts that no longer exist are removed first, because the loops below use each Ref without a
  // check.
  std::erase_if(TextMesh_LanguageTexts, [](const Ref<RichText>& t) { return !t; });
  std::erase_if(LegacyText_LanguageTexts, [](const Ref<Text>& t) { return !t; });
  for (const Ref<RichText>& t : TextMesh_LanguageTexts)
    t->font = toDefault ? TextMesh_DefaultFont : TextMesh_RussianFont;
  for (const Ref<Text>& t : LegacyText_LanguageTexts)
    t->font = toDefault ? LegacyText_DefaultFont : LegacyText_RussianFont;
}

// Returns a reference, so it serves for reading and setting. The case numbers must match flagIndex
// in the language table; anything outside 0 to 10 lands on Thai, whose own index is 11.
bool& LanguageSettings::flag(int flagIndex) {
  switch (flagIndex) {
    case 0:
      return isCurrentLanguage_Turkish;
    case 1:
      return isCurrentLanguage_English;
    case 2:
      return isCurrentLanguage_French;
    case 3:
      return isCurrentLanguage_Spanish;
    case 4:
      return isCurrentLanguage_German;
    case 5:
      return isCurrentLanguage_Japan;
    case 6:
      return isCurrentLanguage_Russian;
    case 7:
      return isCurrentLanguage_Korean;
    case 8:
      return isCurrentLanguage_Portuguese;
    case 9:
      return isCurrentLanguage_Arabic;
    case 10:
      return isCurrentLanguage_Vietnamese;
    default:
      return isCurrentLanguage_Thai;
  }
}

// Gives the lowest flag set, or -1 when none is, as right after clearFlags().
int LanguageSettings::currentFlag() const {
  for (int i = 0; i < language::kCount; ++i)
    if (flag(i)) return i;
  return -1;
}

void LanguageSettings::clearFlags() {
  for (int i = 0; i < language::kCount; ++i) flag(i) = false;
}

}  // namespace pd
