/*
 * Keeps the interface languages in one constant table and finds a row by code, package name or
 * flag index, handing out pointers into that table that stay valid for the whole run.
 */
#include "frontend/language/language_table.h"

#include <algorithm>

namespace pd::language {

namespace {
// Each row's flagIndex must equal its position, because byIndex subscripts the array with it:
// index 6 has to land on the "ru" row.
constexpr std::array<LanguageRow, kCount> kLanguages = {{
    {"tr", 0, "Turkish"},
    {"en", 1, "English"},
    {"fr", 2, "French"},
    {"es", 3, "Spanish"},
    {"de", 4, "German"},
    {"jp", 5, "Japanese"},
    {"ru", 6, "Russian"},
    {"kr", 7, "Korean"},
    {"pl", 8, "Portuguese"},
    {"ar", 9, "Arabic"},
    {"vu", 10, "Vietnamese"},
    {"th", 11, "Thai"},
}};

template <class Pred>
const LanguageRow* first(Pred&& pred) {
  auto it = std::find_if(kLanguages.begin(), kLanguages.end(), pred);
  return it == kLanguages.end() ? nullptr : &*it;
}
}  // namespace

const std::array<LanguageRow, kCount>& table() { return kLanguages; }

const LanguageRow* byCode(std::string_view code) {
  return first([&](const LanguageRow& r) { return r.code == code; });
}

const LanguageRow* byPackageName(std::string_view name) {
  return first([&](const LanguageRow& r) { return r.packageName == name; });
}

const LanguageRow* byIndex(int flagIndex) {
  return flagIndex >= 0 && flagIndex < kCount ? &kLanguages[static_cast<size_t>(flagIndex)] : nullptr;
}

// Dereferenced without a check, so the "en" row must stay in the table.
const LanguageRow& english() { return *byCode("en"); }

std::string_view codeOfDevice(std::string_view deviceLanguage) {
  // The device names its language as the package does.
  const LanguageRow* row = byPackageName(deviceLanguage);
  // "German" gives "de"; "Chinese" matches no row and gives "en".
  return row ? row->code : english().code;
}

}  // namespace pd::language
