/*
 * Polls the language flags in every late update and swaps the logo objects to match, so a language
 * switch needs no call to this component.
 */
#include "frontend/language/logo_switch_by_language.h"

#include "frontend/language/language_settings.h"
#include "platform/diag/log.h"

namespace pd {

void LogoSwitchByLanguage::showOnly(const Ref<GameObject>& logo) {
  for (const Ref<GameObject>& l : allGameLogos)
    if (l) l->setActive(false);
  if (logo) logo->setActive(true);
}

void LogoSwitchByLanguage::lateUpdate() {
  const LanguageSettings* language = LanguageSettings::Instance.get();
  if (!language) {
    log::error("language", "No Instance Zorrel");
    return;
  }
  // Points at the field, not at the object: null means the language has no logo of its own, while
  // a pointer to an empty reference means its logo is missing.
  const Ref<GameObject>* wanted = language->isCurrentLanguage_English   ? &Logo_English
                                  : language->isCurrentLanguage_Russian ? &Logo_Russian
                                  : language->isCurrentLanguage_Turkish ? &Logo_Turkish
                                  : language->isCurrentLanguage_Arabic  ? &Logo_Arabic
                                                                        : nullptr;
  if (!wanted) {
    // With Thai current, for example, the English logo is put up unless it is already active.
    if (Logo_English && !Logo_English->activeSelf()) showOnly(Logo_English);
    return;
  }
  if (!*wanted)
    showOnly(defaultGameLogo);
  else if (!(*wanted)->activeSelf())
    showOnly(*wanted);
}

}  // namespace pd
