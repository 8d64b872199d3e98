#pragma once
// The persistent language object: twelve flags, one per interface language,
// that other components read to pick their texts, and the fonts of the
// scene's registered texts (Cyrillic ones while Russian is current). Each
// scene that carries one replaces the previous one with its own, whose text
// lists and fonts belong to that scene.
#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace pd {

namespace language {
struct LanguageRow;
}

class LanguageSettings final : public ComponentOf<LanguageSettings> {
 public:
  // The live instance; reads as empty once its object is gone.
  inline static Ref<LanguageSettings> Instance;
  // The last code passed to a switch, known or not.
  inline static std::string currentLanguage;

  // In flag-index order.
  bool isCurrentLanguage_Turkish = false;
  bool isCurrentLanguage_English = false;
  bool isCurrentLanguage_French = false;
  bool isCurrentLanguage_Spanish = false;
  bool isCurrentLanguage_German = false;
  bool isCurrentLanguage_Japan = false;
  bool isCurrentLanguage_Russian = false;
  bool isCurrentLanguage_Korean = false;
  bool isCurrentLanguage_Portuguese = false;
  bool isCurrentLanguage_Arabic = false;
  bool isCurrentLanguage_Vietnamese = false;
  bool isCurrentLanguage_Thai = false;

  float timerLanguageCheck = 0.3f;
  float timerLanguageCheckDefValue = 0.3f;  // copied at wake; nothing reads either
  std::string currentEnvironmentURL;        // not used

  // Font names for the rich texts and the plain texts.
  std::string TextMesh_DefaultFont, TextMesh_RussianFont;
  std::string LegacyText_DefaultFont, LegacyText_RussianFont;
  std::vector<Ref<RichText>> TextMesh_LanguageTexts;
  std::vector<Ref<Text>> LegacyText_LanguageTexts;

  // Seconds after a wake at which the flags are read from the package.
  static constexpr float kReadDelay = 0.05f;

  void awake() override;
  // A code of the table switches the package and sets the code's flag; any
  // other code only clears the flags. The fonts follow at the next wake.
  void SwitchGameLanguage(const std::string& languageToSwitch);
  // true: the default fonts; false: the Russian ones.
  void SwitchFonts_To_Default(bool toDefault);

  // The flag of flag index i (0..11).
  bool& flag(int flagIndex);
  bool flag(int flagIndex) const { return const_cast<LanguageSettings*>(this)->flag(flagIndex); }
  // The flag index that is set, or -1 with none.
  int currentFlag() const;
  void clearFlags();

 private:
  Routine readPackageLanguage();
};

}  // namespace pd
