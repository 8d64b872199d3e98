#pragma once
// The current interface language (one of twelve names), kept in the store
// key "platform.language", and the translated texts that follow it.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/module.h"

namespace pd {

class Engine;

class Localization final : public EngineModule {
 public:
  static constexpr std::array<std::string_view, 12> kLanguages = {
      "Turkish", "English", "French", "Spanish", "German", "Japanese",
      "Russian", "Korean", "Portuguese", "Arabic", "Vietnamese", "Thai"};
  static bool isLanguage(std::string_view name);

  explicit Localization(Engine& e);
  const std::string& currentLanguage() const { return current_; }
  // An unknown name is logged and the language is kept (false).
  bool setCurrentLanguage(const std::string& name);

  // Shared terms: key -> language -> text.
  void addTerm(const std::string& key, std::map<std::string, std::string> texts);
  std::optional<std::string> term(const std::string& key, const std::string& language) const;
  // The shared term in the current language, else in English, else the key.
  std::string textOf(const std::string& key) const;
  // Every live LocalizedText, active or not.
  void refreshAll();

 private:
  Engine& engine_;
  std::string current_ = "English";
  std::map<std::string, std::map<std::string, std::string>> terms_;
};

// A translated text. refresh() writes the text for the current language into
// the object's Text or RichText: its own translations first, then the shared
// term of `key`, then English, then the key itself.
class LocalizedText : public ComponentOf<LocalizedText> {
 public:
  std::string key;
  std::map<std::string, std::string> translations;
  void refresh();
  const std::string& value() const { return value_; }
  void onEnable() override { refresh(); }

 private:
  std::string value_;
};

namespace l10n {
const std::string& currentLanguage();
bool setCurrentLanguage(const std::string& name);
std::string text(const std::string& key);
}  // namespace l10n

}  // namespace pd
