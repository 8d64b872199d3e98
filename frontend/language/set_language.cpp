/*
 * Passes a pressed button's language code to the live settings and remembers it in a static that
 * other components can read.
 */
#include "frontend/language/set_language.h"

#include "frontend/language/language_settings.h"
#include "platform/core/statics.h"
#include "platform/diag/log.h"

namespace pd {

namespace {
// Both statics belong to the class rather than to an object, so they need this explicit reset to
// lose their values.
const statics::Registration resetStatics([] {
  SetLanguage::Instance = nullptr;
  SetLanguage::LangSelect.clear();
});
}  // namespace

void addCodeMethod(MethodTable& m, const std::string& name, std::function<void(const std::string&)> fn) {
  m.addWithArg(name, [name, fn = std::move(fn)](const MethodArg& a) {
    // The argument can hold other types than a string; anything else is logged and fn is not
    // called.
    if (const std::string* code = std::get_if<std::string>(&a))
      fn(*code);
    else
      log::warning("language", "'" + name + "' was bound without a language code; ignored");
  });
}

void SetLanguage::awake() {
  // A later instance leaves the first one in place while that one is alive.
  if (!Instance) Instance = this;
}

void SetLanguage::registerMethods(MethodTable& m) {
  addCodeMethod(m, "SetLanguageButton", [this](const std::string& code) { SetLanguageButton(code); });
}

void SetLanguage::SetLanguageButton(const std::string& languageString) {
  // Recorded before the switch, so the code is kept even when no settings are in play.
  LangSelect = languageString;
  if (LanguageSettings* settings = LanguageSettings::Instance.get())
    settings->SwitchGameLanguage(languageString);
  else
    log::warning("language", "no language settings in play; the button switches nothing");
  if (changeLang) changeLang();
}

}  // namespace pd
