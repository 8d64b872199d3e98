#pragma once
// Language buttons: each passes its language code to the live language
// settings.
#include <functional>
#include <string>

#include "platform/core/component.h"

namespace pd {

class SetLanguage final : public ComponentOf<SetLanguage> {
 public:
  // The first instance that woke; empty once its object is gone.
  inline static Ref<SetLanguage> Instance;
  // The code of the last language button pressed.
  inline static std::string LangSelect;

  std::function<void()> changeLang;  // after a switch, when set

  void awake() override;
  void registerMethods(MethodTable& m) override;
  void SetLanguageButton(const std::string& languageString);
};

// A button method taking the code the scene bound to it.
void addCodeMethod(MethodTable& m, const std::string& name, std::function<void(const std::string&)> fn);

}  // namespace pd
