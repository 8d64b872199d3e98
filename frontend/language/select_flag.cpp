/*
 * Ties the stored flag index, the live language settings and the flag pictures together. At start
 * the index comes from the store, or from the device language on the first launch, and the picture
 * follows from it. Opening and closing the picker runs a routine that moves the flags one after
 * another while two texts fade in opposite directions. Choosing a flag switches the language,
 * stores the index, updates the picture and then closes the picker the same way.
 */
#include "frontend/language/select_flag.h"

#include <algorithm>

#include "core/keys/store_keys.h"
#include "frontend/language/language_settings.h"
#include "frontend/language/language_table.h"
#include "frontend/language/set_language.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace pd {

namespace {

const Color kShown(1, 1, 1, 1), kFaded(1, 1, 1, 0);
constexpr float kPunch = 0.5f;
constexpr int kPunchVibrato = 2;
constexpr float kPunchElasticity = 2;

// The object's text: its own, or its label's.
Text* textOf(const Ref<GameObject>& obj) { return obj ? obj->getComponentInChildren<Text>(true) : nullptr; }

void setTextEnabled(const Ref<GameObject>& obj, bool on) {
  if (Text* t = textOf(obj)) t->setEnabled(on);
}

// The text fades to `to`; then `after` runs.
void fadeText(const Ref<GameObject>& obj, const Color& to, std::function<void()> after) {
  // Without a text there is no fade to complete, so `after` is dropped rather than run at once.
  if (Text* t = textOf(obj))
    tween::color(*t, to, SelectFlag::kTextFade).onComplete(std::move(after));
  else
    log::debug("language", "a picker text the scene did not give is left alone");
}

void show(const Ref<GameObject>& obj, bool on) {
  if (GameObject* g = obj.get()) g->setActive(on);
}

void switchLanguage(const std::string& code) {
  if (LanguageSettings* settings = LanguageSettings::Instance.get())
    settings->SwitchGameLanguage(code);
  else
    log::warning("language", "no language settings in play; the language stays as it is");
}

// The stored flag index; one outside the table reads as English's.
int storedFlagIndex() {
  // A missing key reads as 0, which is a valid index (Turkish), so the English fallback is only
  // for numbers outside 0..11, such as 12 or -1.
  const int stored = prefs().getInt(keys::SelectFlagDeger, 0);
  if (language::byIndex(stored)) return stored;
  log::warning("language", "stored flag " + std::to_string(stored) + " is not one of the twelve; showing English's");
  return language::english().flagIndex;
}

}  // namespace

void SelectFlag::registerMethods(MethodTable& m) {
  m.add("Select", [this] { Select(); });
  m.add("NoSelect", [this] { NoSelect(); });
  addCodeMethod(m, "SelectLangue", [this](const std::string& code) { SelectLangue(code); });
}

void SelectFlag::start() {
  SettingsStore& s = prefs();
  // SelectLan marks that the first launch is over. It is set in the other branch, so the device
  // language is consulted once and later starts keep the stored flag.
  if (s.getInt(keys::SelectLan, 0) != 0) {
    SelectFlagsCount = storedFlagIndex();
  } else {
    s.setInt(keys::SelectLan, 1);
    languageSelect = SetLanguage::LangSelect;
    const std::string code(language::codeOfDevice(Device::language()));
    switchLanguage(code);
    // codeOfDevice answers with a code of the table in every case, English included, so this
    // lookup cannot be null.
    SelectFlagsCount = language::byCode(code)->flagIndex;
    if (changeLang) changeLang();
    s.setInt(keys::SelectFlagDeger, SelectFlagsCount);
  }
  showCurrentFlag();
}

void SelectFlag::showCurrentFlag() {
  // Flags is filled by the scene and may be shorter than the table. With ten pictures, index 11
  // leaves both images as they are.
  if (SelectFlagsCount < 0 || SelectFlagsCount >= static_cast<int>(Flags.size())) {
    log::debug("language", "no flag picture " + std::to_string(SelectFlagsCount));
    return;
  }
  for (const Ref<Image>& image : {SelectFlagObje, SelectFlagObje2})
    if (image) image->sprite = Flags[static_cast<size_t>(SelectFlagsCount)];
}

void SelectFlag::Select() {
  startRoutine(openFlags());
  // The text is disabled only after its fade has ended; doing it at once would cut the fade off.
  // The callback holds its own copy of the reference.
  fadeText(SelecFlagText, kFaded, [text = SelecFlagText] { setTextEnabled(text, false); });
  fadeText(SelecFlagTextNone, kShown, [button = SelecFlagButtonNone] { setTextEnabled(button, true); });
}

void SelectFlag::NoSelect() {
  startRoutine(gatherFlags());
  closePicker();
}

// The two texts change places back, as when the picker closes.
void SelectFlag::closePicker() {
  fadeText(SelecFlagText, kShown, [text = SelecFlagText] { setTextEnabled(text, true); });
  fadeText(SelecFlagTextNone, kFaded, [button = SelecFlagButtonNone] { setTextEnabled(button, false); });
}

void SelectFlag::SelectLangue(const std::string& language) {
  if (const language::LanguageRow* row = language::byCode(language)) {
    switchLanguage(language);
    SelectFlagsCount = row->flagIndex;
  } else {
    log::warning("language", "flag '" + language + "' is not one of the twelve; the language stays as it is");
  }
  // After an unknown code SelectFlagsCount still has its earlier value, so the same index is
  // written again and the picture does not change.
  prefs().setInt(keys::SelectFlagDeger, SelectFlagsCount);
  showCurrentFlag();
  show(PanelBg, false);
  show(SelecFlagButton, true);
  closePicker();
  show(SelecFlagButtonNone, false);
  startRoutine(gatherFlags());
}

Routine SelectFlag::openFlags() {
  // Flags are paired with open places by index; a surplus in either list is ignored.
  const size_t n = std::min(Flag.size(), FlagTransform.size());
  for (size_t i = 0; i < n; ++i) {
    // The wait comes before every flag but the first, so flag i sets off after about i * 0.01
    // seconds: the twelfth after about 0.11.
    if (i > 0) co_await waitSeconds(kNextFlag);
    if (GameObject* f = Flag[i].get(); f && FlagTransform[i])
      tween::move(f->transform(), FlagTransform[i]->position(), kOpenMove);
  }
}

Routine SelectFlag::gatherFlags() {
  for (size_t i = 0; i < Flag.size(); ++i) {
    if (i > 0) co_await waitSeconds(kNextFlag);
    if (Flag[i] && flagSelectPos) tween::move(Flag[i]->transform(), flagSelectPos->position(), kGatherMove);
  }
  // Runs once the last flag has been sent off, not once it has arrived, so the punch overlaps the
  // 0.35 second gather move.
  if (Image* shown = SelectFlagObje.get())
    tween::punchScale(shown->transform(), Vec3(kPunch), kPunchSeconds, kPunchVibrato, kPunchElasticity);
}

}  // namespace pd
