#pragma once
// The twelve interface languages: the code a language button passes, the
// flag index stored in "SelectFlagDeger" (also the order of the flag
// pictures) and the name the localisation package knows the language by.
// The codes are the game's own, not ISO ones: "pl" is Portuguese, "vu"
// Vietnamese, "jp" Japanese, "kr" Korean.
#include <array>
#include <string_view>

namespace pd::language {

struct LanguageRow {
  std::string_view code;
  int flagIndex;
  std::string_view packageName;
};

inline constexpr int kCount = 12;

const std::array<LanguageRow, kCount>& table();
// Null for a code or name outside the table.
const LanguageRow* byCode(std::string_view code);
const LanguageRow* byPackageName(std::string_view name);
// Null for an index outside 0..11.
const LanguageRow* byIndex(int flagIndex);
const LanguageRow& english();

// The code a first launch takes from the language the device reports: the
// table language of the same name, English for every other (Chinese, ...).
std::string_view codeOfDevice(std::string_view deviceLanguage);

}  // namespace pd::language
