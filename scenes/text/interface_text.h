#pragma once
// The texts a person reads in the menu and the match interface, in the
// twelve languages, keyed by their English form. A text made to follow the
// language carries a LocalizedText with every translation, so a language
// switch rewrites it at once.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pd {

class Localization;
class LocalizedText;
class TextBase;

namespace interface_text {

// In the localisation package's language order (Turkish, English, ...).
using Texts = std::array<const char*, 12>;
struct Term {
  const char* english;
  Texts texts;
};
const std::vector<Term>& terms();

// The term written `english` in English, or null.
const Texts* find(std::string_view english);
// Package language name -> text: the term's, with "{0}", "{1}", ...
// replaced by `args`, each arg translated when it is a term itself. Empty
// when `english` is no term.
std::map<std::string, std::string> translations(std::string_view english, const std::vector<std::string>& args = {});
// Makes `text` follow the language. Null (nothing added) when `english` is
// no term, so texts such as "P1" stay as they are.
LocalizedText* localize(TextBase& text, std::string_view english, const std::vector<std::string>& args = {});
// The package's shared terms, for texts the match writes itself ("ROUND").
void registerShared(Localization& l);

}  // namespace interface_text
}  // namespace pd
