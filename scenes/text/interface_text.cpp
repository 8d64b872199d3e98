/*
 * Looks up interface texts by their English form and fills in their arguments for each language.
 * localize gets a finished string per language from translations, which uses find for the text and
 * again for each argument, and stores them on the text's own object. registerShared instead hands
 * the terms over with their slots unfilled. Both paths pair a term's texts with
 * Localization::kLanguages by index, so the two orders must agree.
 */
#include "scenes/text/interface_text.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/l10n/localization.h"
#include "platform/ui/text.h"

namespace pd::interface_text {

namespace {

std::string fill(std::string text, const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string slot = "{" + std::to_string(i) + "}";
    // The search resumes behind the inserted text, so an argument that contains its own slot, such
    // as "{0}" for argument 0, cannot make this loop run for ever.
    for (size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + args[i].size()))
      text.replace(at, slot.size(), args[i]);
  }
  return text;
}

// The arg as the language says it: its term's text, or itself.
std::string argIn(const std::string& arg, size_t language) {
  const Texts* t = find(arg);
  return t ? (*t)[language] : arg;
}

}  // namespace

const Texts* find(std::string_view english) {
  const std::vector<Term>& all = terms();
  auto it = std::find_if(all.begin(), all.end(), [&](const Term& t) { return english == t.english; });
  return it == all.end() ? nullptr : &it->texts;
}

std::map<std::string, std::string> translations(std::string_view english, const std::vector<std::string>& args) {
  std::map<std::string, std::string> out;
  const Texts* t = find(english);
  if (!t) return out;
  for (size_t l = 0; l < Localization::kLanguages.size(); ++l) {
    std::vector<std::string> said;
    for (const std::string& a : args) said.push_back(argIn(a, l));
    out[std::string(Localization::kLanguages[l])] = fill((*t)[l], said);
  }
  return out;
}

LocalizedText* localize(TextBase& text, std::string_view english, const std::vector<std::string>& args) {
  auto texts = translations(english, args);
  if (texts.empty()) return nullptr;
  GameObject& g = text.gameObject();
  auto* l = g.getComponent<LocalizedText>();
  // An existing component is reused, so localizing the same text again replaces its key and
  // translations instead of adding a second component.
  if (!l) l = g.addComponent<LocalizedText>();
  l->key = std::string(english);
  l->translations = std::move(texts);
  return l;
}

void registerShared(Localization& l) {
  // The first term's English text stands for the whole table, so terms() must hold at least one
  // entry.
  if (l.term(terms().front().english, "English")) return;  // an earlier scene did
  for (const Term& t : terms()) {
    std::map<std::string, std::string> texts;
    for (size_t i = 0; i < t.texts.size(); ++i) texts[std::string(Localization::kLanguages[i])] = t.texts[i];
    l.addTerm(t.english, std::move(texts));
  }
}

}  // namespace pd::interface_text
