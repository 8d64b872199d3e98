#pragma once
// The flag picker of the menu: on the first launch it takes the language
// from the device; afterwards a flag of the picker switches the language.
// Two images show the current flag; the picker's flags fly out to their open
// places and gather back behind the button.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"

namespace pd {

class SelectFlag final : public ComponentOf<SelectFlag> {
 public:
  std::vector<Ref<GameObject>> Flag;          // the picker's flags
  std::vector<Ref<Transform>> FlagTransform;  // their open places
  Ref<Transform> flagSelectPos;               // where they gather when closed
  Ref<GameObject> languageSystem;             // not used
  std::string languageSelect;                 // the last language button's code at the first launch
  Ref<Image> SelectFlagObje, SelectFlagObje2;
  int SelectFlagsCount = 0;
  std::vector<std::string> Flags;  // flag pictures in flag-index order
  std::function<void()> changeLang;
  Ref<GameObject> PanelBg, SelecFlagButton, SelecFlagButtonNone, SelecFlagText, SelecFlagTextNone;

  // Seconds of the picker's moves and fades.
  static constexpr float kOpenMove = 0.1f, kGatherMove = 0.35f, kNextFlag = 0.01f, kTextFade = 0.35f;
  static constexpr float kPunchSeconds = 0.7f;

  void start() override;
  void registerMethods(MethodTable& m) override;
  void Select();
  void NoSelect();
  void SelectLangue(const std::string& language);

 private:
  void showCurrentFlag();
  void closePicker();
  Routine openFlags();
  Routine gatherFlags();
};

}  // namespace pd
