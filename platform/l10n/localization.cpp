/*
 * Holds the current language and the shared terms, and pushes texts into the LocalizedText
 * components. A language change is checked against the known list, stored if it differs, and
 * followed by a refresh of the live components. Each refresh tries the current language, then
 * English, then shows the key itself, and copies the result into a TextBase on the same object if
 * there is one.
 */
#include "platform/l10n/localization.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/text.h"

namespace pd {

namespace {
constexpr const char* kStoreKey = "platform.language";
}

bool Localization::isLanguage(std::string_view name) {
  return std::find(kLanguages.begin(), kLanguages.end(), name) != kLanguages.end();
}

Localization::Localization(Engine& e) : engine_(e) {
  std::string stored = e.store().getString(kStoreKey, "English");
  // An unknown stored name is not overwritten here; it stays in the store until a language is
  // chosen.
  if (isLanguage(stored)) current_ = stored;
  else log::warning("l10n", "stored language '" + stored + "' is unknown; using English");
}

bool Localization::setCurrentLanguage(const std::string& name) {
  if (!isLanguage(name)) {
    log::warning("l10n", "unknown language '" + name + "'; keeping " + current_);
    return false;
  }
  current_ = name;
  // Choosing the stored language again writes nothing.
  if (engine_.store().getString(kStoreKey, "") != name) engine_.store().setString(kStoreKey, name);
  // Must follow the change of current_, since each component reads the language back from here.
  refreshAll();
  return true;
}

void Localization::addTerm(const std::string& key, std::map<std::string, std::string> texts) {
  // Replaces all texts of an existing key rather than merging them. Components already showing it
  // keep their old text until their next refresh.
  terms_[key] = std::move(texts);
}

std::optional<std::string> Localization::term(const std::string& key, const std::string& language) const {
  auto k = terms_.find(key);
  if (k == terms_.end()) return std::nullopt;
  auto l = k->second.find(language);
  if (l == k->second.end()) return std::nullopt;
  return l->second;
}

// Sees the shared terms only; translations set on a component play no part.
std::string Localization::textOf(const std::string& key) const {
  if (auto t = term(key, current_)) return *t;
  if (auto t = term(key, "English")) return *t;
  return key;
}

void Localization::refreshAll() {
  // Collected first and refreshed afterwards, so no refresh runs while the engine's object list is
  // being walked.
  std::vector<LocalizedText*> texts;
  for (const auto& obj : engine_.objects()) {
    if (obj->pendingDestroy()) continue;
    for (LocalizedText* t : obj->getComponents<LocalizedText>())
      if (!t->pendingDestroy()) texts.push_back(t);
  }
  for (LocalizedText* t : texts) t->refresh();
}

void LocalizedText::refresh() {
  Localization& l = engine().module<Localization>();
  const std::string& lang = l.currentLanguage();
  // For one language the component's own text wins over the shared term, but the language comes
  // first: in German, a shared German term beats the component's own English text.
  auto pick = [&](const std::string& language) -> std::optional<std::string> {
    if (auto it = translations.find(language); it != translations.end()) return it->second;
    return l.term(key, language);
  };
  auto text = pick(lang);
  if (!text) text = pick("English");
  if (!text) {
    log::debug("l10n", "no text for '" + key + "' in " + lang);
    text = key;
  }
  value_ = *text;
  if (auto* target = gameObject().getComponent<TextBase>()) target->text = value_;
}

const std::string& l10n::currentLanguage() { return Engine::current().module<Localization>().currentLanguage(); }
bool l10n::setCurrentLanguage(const std::string& name) {
  return Engine::current().module<Localization>().setCurrentLanguage(name);
}
std::string l10n::text(const std::string& key) { return Engine::current().module<Localization>().textOf(key); }

}  // namespace pd
