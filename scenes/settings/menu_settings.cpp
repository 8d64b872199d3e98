/*
 * Fills the menu's settings panel and the language-dependent title, creating UI objects in code
 * and handing pointers to them to the controller components that run them afterwards. Sound and
 * music switches report to a settingControl passed in by the caller, while the flag picker, the
 * title logos and the rating box each get components of their own added here. Little behaviour
 * lives in the file itself: buttons carry bindings of a target and a method name, plus a few small
 * show-or-hide listeners. Creation order matters, because siblings made later are drawn over
 * earlier ones.
 */
#include "scenes/settings/menu_settings.h"

#include <array>
#include <string>

#include "frontend/language/language_table.h"
#include "frontend/language/logo_switch_by_language.h"
#include "frontend/language/select_flag.h"
#include "frontend/language/set_language.h"
#include "frontend/settings/rate_us_controler.h"
#include "frontend/settings/rate_us_system.h"
#include "frontend/settings/setting_control.h"
#include "platform/core/engine.h"
#include "platform/l10n/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/menu/menu_ui.h"
#include "scenes/text/interface_text.h"

namespace pd {

namespace {

using menu_ui::Place;

const Color kOn(0.25f, 0.75f, 0.3f), kOff(0.45f, 0.45f, 0.45f), kPlain(0.85f, 0.85f, 0.8f),
    kPanel(0.05f, 0.05f, 0.08f, 0.95f), kCurrentFlag(0.95f, 0.95f, 0.95f), kRate(0.95f, 0.6f, 0.15f);

// A flag as the picker draws it: a field and a band across its middle.
struct FlagLook {
  // `field` colours the whole button, `band` a strip one third of its height.
  Color field, band;
};
// Indexed by a language row's flagIndex, not by the row's position in the language table, so
// entries must stay in flagIndex order.
const std::array<FlagLook, language::kCount> kFlagLooks = {{
    {Color(0.89f, 0.04f, 0.09f), Color(1, 1, 1)},             // tr
    {Color(0.0f, 0.14f, 0.41f), Color(0.8f, 0.07f, 0.2f)},    // en
    {Color(0.0f, 0.33f, 0.64f), Color(1, 1, 1)},              // fr
    {Color(0.67f, 0.08f, 0.11f), Color(0.98f, 0.75f, 0.0f)},  // es
    {Color(0.1f, 0.1f, 0.1f), Color(0.87f, 0.0f, 0.0f)},      // de
    {Color(1, 1, 1), Color(0.74f, 0.0f, 0.18f)},              // jp
    {Color(1, 1, 1), Color(0.0f, 0.22f, 0.65f)},              // ru
    {Color(1, 1, 1), Color(0.8f, 0.2f, 0.25f)},               // kr
    {Color(0.0f, 0.4f, 0.0f), Color(1.0f, 0.0f, 0.0f)},       // pl: Portuguese
    {Color(0.0f, 0.45f, 0.2f), Color(1, 1, 1)},               // ar
    {Color(0.85f, 0.15f, 0.1f), Color(1.0f, 0.87f, 0.0f)},    // vu: Vietnamese
    {Color(0.65f, 0.1f, 0.15f), Color(0.17f, 0.16f, 0.39f)},  // th
}};

// Reference pixels on the settings panel: the sound switches and the
// language picker down the left, the rating in the bottom right corner, clear
// of the joystick settings in the middle.
constexpr float kColumnX = 330;  // in from either side
// Offsets from the panel's top edge, negative going down: sound at -300, music at -440, the
// language picker at -580.
constexpr float kFirstRowY = -300, kRowStep = -140;
constexpr Vec2 kSwitchSize{420, 110};
constexpr Vec2 kFlagSize{150, 100};
// Steps between flag centres: with 150 by 100 flags they leave a gap of 30 both ways, and a row of
// four spans 690 of the flag panel's 800.
constexpr float kFlagStepX = 180, kFlagStepY = 130;
constexpr int kFlagColumns = 4;
constexpr int kStars = 5;
// Five stars at this step span 4 * 82 + 64 = 392, which fits the rating box's width of 460.
constexpr float kStarSize = 64, kStarStep = 82;
constexpr float kRateMax = 5;

// Builds the picture name from the language code, so "tr" gives "flag_tr".
std::string flagPicture(std::string_view code) { return "flag_" + std::string(code); }

// The current flag: a picture with the current language's own name under it.
Image* currentFlag(Engine& e, const std::string& name, GameObject& parent, const Place& p) {
  // The picture takes no raycasts, so when it lies on the picker button a press there still
  // reaches the button. "LanguageName" gets twice the picture's width, 220 for a 110 wide flag, to
  // leave room for longer names.
  RectTransform* r = menu_ui::element(e, name, parent, p);
  auto* image = r->gameObject().addComponent<Image>();
  image->color = kCurrentFlag;
  image->raycastTarget = false;
  menu_ui::label(e, "LanguageName", r->gameObject(), {{0.5f, 0}, {0, -24}, {p.size.x * 2, 40}}, "English", 30);
  return image;
}

// A button with an on and an off icon: a coloured face with its label each.
void switchButton(Engine& e, const std::string& name, GameObject& panel, float y, const char* method,
                  settingControl& sound, Ref<GameObject>& on, Ref<GameObject>& off, const char* onText,
                  const char* offText, const menu_ui::ButtonSounds& sounds) {
  // The button's own caption is empty because the two faces carry the text. The handler is passed
  // as a string, so renaming it in settingControl means changing the string here too.
  GameObject* b =
      menu_ui::button(e, name, panel, {{0, 1}, {kColumnX, y}, kSwitchSize}, "", kPlain, {{&sound, method}}, sounds);
  // Each face is a child panel that ignores raycasts, leaving the press to the button underneath.
  auto icon = [&](const std::string& iconName, const char* shown, const Color& c, bool active) {
    GameObject* i = menu_ui::panel(e, iconName, *b, c, active);
    i->getComponent<Image>()->raycastTarget = false;
    menu_ui::label(e, "Label", *i, {{0.5f, 0.5f}, {0, 0}, kSwitchSize}, shown, 44);
    return i;
  };
  // `on` and `off` are references to the control's own fields, so these assignments are what
  // connect the faces to it. The pair starts in the on state, with exactly one face active.
  on = icon(name + "On", onText, kOn, true);
  off = icon(name + "Off", offText, kOff, false);
}

}  // namespace

// Both switches share one settingControl and differ only in row, handler and the pair of fields
// they fill.
void buildSoundSwitches(Engine& e, GameObject& panel, settingControl& sound, const menu_ui::ButtonSounds& sounds) {
  switchButton(e, "SoundToggle", panel, kFirstRowY, "soundButton", sound, sound.soundOn, sound.soundOff, "SOUND ON",
               "SOUND OFF", sounds);
  switchButton(e, "MusicToggle", panel, kFirstRowY + kRowStep, "musicButton", sound, sound.musicOn, sound.musicOff,
               "MUSIC ON", "MUSIC OFF", sounds);
}

namespace {

// Shows or hides `obj` when the button is pressed, as a scene binding.
void alsoShows(GameObject& button, GameObject* obj, bool on) {
  // The listener holds a Ref and looks the object up on each press, so a target that has since
  // been destroyed is skipped.
  button.getComponent<Button>()->onClick.add([target = Ref<GameObject>(obj), on] {
    if (GameObject* g = target.get()) g->setActive(on);
  });
}

// The picker: its button shows the current flag; pressed, the flags fly out
// over a panel; a flag or the close button gathers them back behind it.
void buildFlagPicker(Engine& e, const MenuSettingsPlaces& at, const menu_ui::ButtonSounds& sounds) {
  // The holder hangs from the canvas, not from the settings panel, so deactivating the panel does
  // not deactivate the picker's components with it.
  GameObject* holder = e.createObject("LanguageFlags", &at.canvas.transform());
  auto* picker = holder->addComponent<SelectFlag>();
  auto* buttons = holder->addComponent<SetLanguage>();
  // Picture names go in table order, the same order in which the flag buttons are added to
  // picker->Flag below, so equal indices mean the same language.
  for (const language::LanguageRow& row : language::table()) picker->Flags.push_back(flagPicture(row.code));
  GameObject& panel = at.panel;
  const Place pickerPlace{{0, 1}, {kColumnX, kFirstRowY + 2 * kRowStep}, kSwitchSize};

  // Starts hidden. It is made before the flags, which are its siblings and not its children, so
  // they are drawn over it and hiding it does not hide them.
  RectTransform* bg = menu_ui::element(e, "FlagPanel", panel, {{0, 0.5f}, {560, 40}, {800, 520}}, false);
  bg->gameObject().addComponent<Image>()->color = kPanel;
  picker->PanelBg = &bg->gameObject();
  Text* choose =
      menu_ui::label(e, "ChooseLanguage", bg->gameObject(), {{0.5f, 1}, {0, -50}, {700, 70}}, "CHOOSE A LANGUAGE", 44);
  // Alpha zero: the heading exists from the start but cannot be seen until its colour is changed.
  choose->color = Color(1, 1, 1, 0);
  picker->SelecFlagTextNone = &choose->gameObject();
  for (int i = 0; i < language::kCount; ++i) {
    // Centres the columns on the panel: with four, the offsets are -1.5, -0.5, 0.5 and 1.5 steps.
    // Flag 5 falls in column 1, row 1, so its place is x = -90, y = -300.
    const float col = static_cast<float>(i % kFlagColumns) - (kFlagColumns - 1) / 2.0f;
    const float row = static_cast<float>(i / kFlagColumns);
    RectTransform* place = menu_ui::element(e, "FlagPlace" + std::to_string(i), bg->gameObject(),
                                            {{0.5f, 1}, {col * kFlagStepX, -170 - row * kFlagStepY}, kFlagSize});
    // These are empty markers, the spread-out positions, kept apart from the flag buttons, which
    // are created at the gathering point.
    picker->FlagTransform.push_back(&place->transform());
  }

  // The flags wait behind the picker button, which is drawn after them.
  picker->flagSelectPos = &menu_ui::element(e, "FlagGather", panel, pickerPlace)->transform();
  for (const language::LanguageRow& row : language::table()) {
    const std::string code(row.code);
    // The lookup is unchecked, so flagIndex must lie between 0 and language::kCount - 1.
    const FlagLook& look = kFlagLooks[static_cast<size_t>(row.flagIndex)];
    // One press carries the same code to two targets: SetLanguage and the picker.
    GameObject* flag = menu_ui::button(e, code, panel, {pickerPlace.anchor, pickerPlace.at, kFlagSize}, "", look.field,
                                       {{buttons, "SetLanguageButton", code}, {picker, "SelectLangue", code}}, sounds);
    auto* band = menu_ui::element(e, "Band", *flag, {{0.5f, 0.5f}, {0, 0}, {kFlagSize.x, kFlagSize.y / 3}})
                     ->gameObject()
                     .addComponent<Image>();
    band->color = look.band;
    band->raycastTarget = false;
    std::string shownCode = code;
    // Plain ASCII arithmetic, right only for codes made of the letters a to z: "tr" becomes "TR".
    for (char& c : shownCode) c = static_cast<char>(c - 'a' + 'A');
    Text* label = menu_ui::label(e, "Code", *flag, {{0.5f, 0}, {0, 20}, {kFlagSize.x, 36}}, shownCode, 30);
    // The three channels are summed to choose a readable text colour. A white field gives 3.0 and
    // gets dark text; the first red one gives 0.89 + 0.04 + 0.09 = 1.02 and gets white.
    const bool lightField = look.field.r + look.field.g + look.field.b > 2.5f;
    label->color = lightField ? Color(0.1f, 0.1f, 0.1f) : Color(1, 1, 1);
    picker->Flag.push_back(flag);
  }

  // Has to be created after the flags, so that it covers them while they are gathered at the same
  // spot.
  GameObject* open = menu_ui::button(e, "LanguageButton", panel, pickerPlace, "", kPlain, {{picker, "Select"}}, sounds);
  picker->SelectFlagObje = currentFlag(e, "CurrentFlag", *open, {{0, 0.5f}, {80, 10}, {110, 70}});
  Text* language = menu_ui::label(e, "LanguageLabel", *open, {{1, 0.5f}, {-140, 0}, {260, 100}}, "LANGUAGE", 44);
  language->color = Color(0.1f, 0.1f, 0.1f);
  picker->SelecFlagText = &language->gameObject();
  picker->SelecFlagButton = open;
  alsoShows(*open, &bg->gameObject(), true);
  // The button hides itself while the flag panel is open; the close button's two listeners below
  // undo both changes.
  alsoShows(*open, open, false);

  // Closing without a choice; its mark appears as the picker opens.
  GameObject* close = menu_ui::button(e, "FlagPickerClose", bg->gameObject(), {{1, 1}, {-50, -50}, {80, 80}}, "X",
                                      kPlain, {{picker, "NoSelect"}}, sounds);
  picker->SelecFlagButtonNone = close;
  alsoShows(*close, &bg->gameObject(), false);
  alsoShows(*close, open, true);
  // Only the text component is switched off, so the close button object itself stays active.
  if (Text* mark = menu_ui::buttonLabel(*close)) mark->setEnabled(false);

  // The same flag beside the settings button, outside the panel.
  picker->SelectFlagObje2 = currentFlag(e, "ShownFlag", at.canvas, {{1, 1}, {-420, -90}, {110, 70}});
}

// The title in the four logo languages; the others show the English one.
void buildLogos(Engine& e, GameObject& logo) {
  auto* logos = logo.addComponent<LogoSwitchByLanguage>();
  // The row for this key has to exist, since the lookup below reads through the pointer.
  const interface_text::Texts* title = interface_text::find("PARTY DUEL");
  // Every logo fills the same area and joins allGameLogos, the default one included. Only the
  // English one starts shown, so the titles don't overlap.
  auto one = [&](const char* name, const char* text, bool shown) {
    RectTransform* r = menu_ui::stretched(e, name, logo, shown);
    auto* t = r->gameObject().addComponent<RichText>();
    t->text = text;
    t->fontSize = 88;
    t->raycastTarget = false;
    logos->allGameLogos.push_back(&r->gameObject());
    return &r->gameObject();
  };
  // Finds the text by the language's position in kLanguages, so a title row must list its texts in
  // that same order. A name that isn't in the list gets entry 1.
  auto in = [&](std::string_view language) {
    for (size_t i = 0; i < Localization::kLanguages.size(); ++i)
      if (Localization::kLanguages[i] == language) return (*title)[i];
    return (*title)[1];
  };
  logos->defaultGameLogo = one("LogoDefault", "PARTY DUEL", false);
  logos->Logo_English = one("LogoEnglish", in("English"), true);
  logos->Logo_Russian = one("LogoRussian", in("Russian"), false);
  logos->Logo_Turkish = one("LogoTurkish", in("Turkish"), false);
  logos->Logo_Arabic = one("LogoArabic", in("Arabic"), false);
}

// Five stars filled by a slider; three or more offer the store page, fewer
// the support mail.
void buildRateUs(Engine& e, GameObject& panel, const menu_ui::ButtonSounds& sounds) {
  RectTransform* box = menu_ui::element(e, "RateUsPanel", panel, {{1, 0}, {-260, 220}, {460, 400}});
  auto* stars = box->gameObject().addComponent<RateUsSystem>();
  auto* buttons = box->gameObject().addComponent<RateUsControler>();
  buttons->ratepanel = &box->gameObject();
  buttons->popRateUst =
      &menu_ui::label(e, "RateUsTitle", box->gameObject(), {{0.5f, 1}, {0, -30}, {460, 60}}, "RATE US", 44)
           ->gameObject();
  buttons->popRateAlt = &menu_ui::label(e, "RateUsQuestion", box->gameObject(), {{0.5f, 1}, {0, -85}, {460, 50}},
                                        "HOW DO YOU LIKE IT?", 32)
                             ->gameObject();
  for (int i = 0; i < kStars; ++i) {
    // Subtracting 2 centres the five stars: their x offsets run -164, -82, 0, 82, 164. The 2 is
    // tied to kStars being 5.
    RectTransform* star =
        menu_ui::element(e, "Star" + std::to_string(i), box->gameObject(),
                         {{0.5f, 0.5f}, {(static_cast<float>(i) - 2) * kStarStep, 0}, {kStarSize, kStarSize}});
    auto* image = star->gameObject().addComponent<Image>();
    image->color = RateUsSystem::kDark;
    image->raycastTarget = false;
    // Added from left to right, so index 0 is the leftmost star.
    stars->starimage.push_back(image);
  }
  RectTransform* track = menu_ui::element(e, "RateSlider", box->gameObject(), {{0.5f, 0.5f}, {0, -60}, {400, 32}});
  auto* slider = track->gameObject().addComponent<Slider>();
  // The maximum equals the number of stars, making one unit of the slider worth one star.
  slider->setMaxValue(kRateMax);
  stars->mainSlider = slider;
  const Place under{{0.5f, 0}, {0, 55}, {380, 90}};
  // Shares its place with the contact button, so only one of the two should be active at a time.
  // This one starts hidden, matching the unlit stars.
  stars->ButtonRate =
      menu_ui::button(e, "RateButton", box->gameObject(), under, "RATE", kRate, {{buttons, "RateYes"}}, sounds, false);
  stars->ButtonContact = menu_ui::button(e, "ContactButton", box->gameObject(), under, "CONTACT US", kPlain,
                                         {{buttons, "Contactus"}}, sounds);
}

}  // namespace

// `sound` is stored as a binding target by the switches, so it must outlive the buttons built
// here.
void buildMenuSettings(Engine& e, const MenuSettingsPlaces& at, settingControl& sound,
                       const menu_ui::ButtonSounds& sounds) {
  buildSoundSwitches(e, at.panel, sound, sounds);
  buildFlagPicker(e, at, sounds);
  buildLogos(e, at.logo);
  buildRateUs(e, at.panel, sounds);
}

}  // namespace pd
