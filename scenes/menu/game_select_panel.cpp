/*
 * Builds the game select under a canvas and stores each piece in the PlayerDressScript that runs
 * it. The script's lists are parallel: one loop index stands for the same game in the cards,
 * pictures, videos, frames, banners and tints, and in the popup's names, descriptions and files.
 * Presses go to the script by method name, with the card index as argument where one is needed.
 * Creation order is drawing order, so backgrounds come first and the popup last within the panel.
 * The main menu builds all this at once, while GameSelectOnDemand does so at the first open() and
 * then just shows it.
 */
#include "scenes/menu/game_select_panel.h"

#include <array>
#include <string>
#include <vector>

#include "core/match/game_table.h"
#include "frontend/menu/game_index.h"
#include "frontend/menu/game_popup_info.h"
#include "frontend/menu/player_dress_script.h"
#include "frontend/menu/random_game_panel.h"
#include "frontend/menu/video_player_dock.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/ui/effects.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"
#include "scenes/menu/menu_ui.h"
#include "scenes/text/interface_text.h"

namespace pd {

namespace {

using menu_ui::Place;

// Each game's own colour, in game-select order.
const std::array<Color, kGameSelectCount> kGameColours = {{
    {0.85f, 0.3f, 0.25f},  {0.95f, 0.55f, 0.2f}, {0.55f, 0.75f, 0.25f}, {0.2f, 0.65f, 0.45f},
    {0.8f, 0.6f, 0.1f},    {0.45f, 0.5f, 0.3f},  {0.3f, 0.5f, 0.85f},   {0.6f, 0.4f, 0.8f},
    {0.8f, 0.2f, 0.35f},   {0.35f, 0.35f, 0.4f}, {0.9f, 0.45f, 0.55f},  {0.25f, 0.7f, 0.85f},
    {0.75f, 0.55f, 0.35f}, {0.4f, 0.6f, 0.55f},
}};

// What the popup says about each game, by its English text.
const std::array<const char*, kGameSelectCount> kDescriptions = {
    "Swing your hammer and knock your rival down.",  "Slice the flying fruit and dodge the bombs.",
    "Aim your crossbow and hit more than your rival.", "Drive your car and score goals.",
    "Catch more chickens than your rival.",          "Drive your tank and bomb your rival.",
    "Shoot your rival off the roof.",                "Find the shapes and carry them home.",
    "Punch until your rival goes down.",             "Push your rival's car off the edge.",
    "Serve the customers faster than your rival.",   "Run, jump and reach the finish first.",
    "Knock your rival out of the arena.",            "Hit the targets before your rival does.",
};

const Color kSelectBack(0.12f, 0.12f, 0.16f, 0.96f), kSelectLight(0.3f, 0.3f, 0.36f), kFrameLit(1, 0.9f, 0.2f),
    kPopupBack(0.08f, 0.08f, 0.1f, 0.97f), kPlay(0.25f, 0.75f, 0.3f), kPlain(0.85f, 0.85f, 0.8f);

// Alpha is replaced by `a`, not scaled: 0.85, 0.3, 0.25 with k 0.35 gives 0.2975, 0.105, 0.0875,
// and the alpha of `c` is dropped.
Color scaled(const Color& c, float k, float a = 1) { return Color(c.r * k, c.g * k, c.b * k, a); }
// Moves each channel the fraction k of its way to 1, so no channel overshoots while k is between 0
// and 1. With k 0.3, 0.85 becomes 0.895 and 0.25 becomes 0.475.
Color towardsWhite(const Color& c, float k) { return Color(c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k); }

// Turns a card index into a game number before the table lookup; a game without a row shows as
// "?". The preview file names are made from this too, so renaming a game in the table also changes
// the file looked for.
std::string nameOf(int index) {
  const GameRow* row = findGame(gameOfIndex(index));
  return row ? row->name : "?";
}

// Pictures made here ignore presses, so those laid over a card's button do not take the press
// meant for it.
Image* image(Engine& e, const std::string& name, GameObject& parent, const Place& p, const Color& c,
             bool active = true) {
  Image* i = menu_ui::element(e, name, parent, p, active)->gameObject().addComponent<Image>();
  i->color = c;
  i->raycastTarget = false;
  return i;
}

// Package language order (Turkish, English, ...) -> the popup's arrays.
std::array<GamePopUpinfo::Texts*, 12> namesByPackage(GamePopUpinfo& p) {
  // The order must match the language order of interface_text::Texts, because fillTexts pairs the
  // two by position. English, the field without a language suffix, comes second. The pointers lead
  // into `p` and must not outlive it.
  return {&p.GameNameTurkish, &p.GameName,         &p.GameNameFrench,     &p.GameNameSpanish,
          &p.GameNameGerman,  &p.GameNameJapanese, &p.GameNameRussian,    &p.GameNameKorean,
          &p.GameNamePortuguese, &p.GameNameArabic, &p.GameNameVietnamese, &p.GameNameThai};
}
// Has to keep the same language order as namesByPackage.
std::array<GamePopUpinfo::Texts*, 12> infosByPackage(GamePopUpinfo& p) {
  return {&p.GameInfoTurkish, &p.GameInfo,         &p.GameInfoFrench,     &p.GameInfoSpanish,
          &p.GameInfoGerman,  &p.GameInfoJapanese, &p.GameInfoRussian,    &p.GameInfoKorean,
          &p.GameInfoPortuguese, &p.GameInfoArabic, &p.GameInfoVietnamese, &p.GameInfoThai};
}

// Every language's list, from the interface texts (English where a text
// has no translation).
void fillTexts(const std::array<GamePopUpinfo::Texts*, 12>& lists, const std::string& english) {
  // Each call appends exactly one entry to every list, translated or not. Calling it once per game
  // in index order is what keeps a game's position equal to its index in all languages.
  const interface_text::Texts* texts = interface_text::find(english);
  for (size_t l = 0; l < lists.size(); ++l)
    lists[l]->push_back(texts ? (*texts)[l] : english);
}

// The four objects of one card, which buildGameSelect spreads over four parallel lists of the
// menu.
struct Card {
  GameObject* button;
  GameObject* picture;
  GameObject* video;
  GameObject* frame;
};

// A card: a frame the roulette lights behind it, the button (its image is
// the card's edge), the preview video under the picture, and the game's
// colour with its name.
Card buildCard(Engine& e, GameObject& grid, PlayerDressScript& menu, const menu_ui::ButtonSounds& sounds, int i) {
  const std::string n = std::to_string(i);
  // Two rows of seven, centred on the grid: card 0 is at (-750, 140), card 6 at (750, 140), card 7
  // at (-750, -140) and card 13 at (750, -140). More than fourteen cards would need another row,
  // since every index from 7 up gets the lower one.
  const float x = (static_cast<float>(i % 7) - 3) * 250, y = i < 7 ? 140.0f : -140.0f;
  Card c;
  // Created before the button so that it lies behind it. At 252 by 242 against 230 by 220 it shows
  // as a rim 11 wide on each side.
  c.frame = &image(e, "RandomFrame" + n, grid, {{0.5f, 0.5f}, {x, y}, {252, 242}}, kFrameLit, false)->gameObject();
  c.button = menu_ui::button(e, "GameCard" + n, grid, {{0.5f, 0.5f}, {x, y}, {230, 220}}, nameOf(i), Color::white(),
                             {{&menu, "GameSelectButton", i}}, sounds);
  const Color& own = kGameColours[static_cast<size_t>(i)];
  // Leaves 8 of the white button image visible on each side as the card's edge.
  image(e, "Colour", *c.button, {{0.5f, 0.5f}, {0, 0}, {214, 204}}, own);
  // Has the same place and size as the picture created after it, which therefore covers it. It
  // starts inactive, and its image below is fully transparent.
  c.video = &menu_ui::element(e, "Video" + n, *c.button, {{0.5f, 1}, {0, -62}, {196, 108}}, false)->gameObject();
  auto* raw = c.video->addComponent<RawImage>();
  raw->color = Color(0, 0, 0, 0);
  raw->raycastTarget = false;
  raw->texture = "preview" + n;
  Image* picture = image(e, "Picture" + n, *c.button, {{0.5f, 1}, {0, -62}, {196, 108}}, Color::white());
  picture->sprite = "card_" + n;
  c.picture = &picture->gameObject();
  c.picture->addComponent<ShineEffect>()->setEnabled(false);
  // The name goes on the colour, under the picture.
  if (Text* name = menu_ui::buttonLabel(*c.button)) {
    RectTransform* r = name->gameObject().getComponent<RectTransform>();
    r->setAnchors({0.5f, 0}, {0.5f, 0});
    r->setSizeDelta({214, 80});
    r->setAnchoredPosition({0, 50});
    name->fontSize = 34;
    // The label came with the button, before the colour and the picture were added, so without
    // this move the colour would hide it.
    r->transform().setSiblingIndex(c.button->transform().childCount() - 1);
  }
  return c;
}

// Builds the popup once for all games: one picture, one video and two texts, with lists holding
// what to show for each index. The `info` component gets the references, and the menu gets the
// popup object itself.
void buildPopup(Engine& e, GameObject& panel, PlayerDressScript& menu, const menu_ui::ButtonSounds& sounds) {
  RectTransform* box = menu_ui::element(e, "GamePopup", panel, {{0.5f, 0.5f}, {0, -20}, {1240, 720}}, false);
  GameObject& popup = box->gameObject();
  popup.addComponent<Image>()->color = kPopupBack;
  popup.addComponent<Animator>()->controller = menu_ui::popGraph("popupInfo");
  auto* info = popup.addComponent<GamePopUpinfo>();
  menu.popupGameInfo = &popup;

  const Place screen{{0, 0.5f}, {300, 70}, {480, 320}};
  info->GameImage = image(e, "GamePicture", popup, screen, Color::white());
  RectTransform* videoRect = menu_ui::element(e, "GameVideo", popup, screen);
  auto* raw = videoRect->gameObject().addComponent<RawImage>();
  raw->color = Color(0, 0, 0, 0);
  raw->raycastTarget = false;
  // The video player below takes this same name as its target, which is what links its output to
  // this image.
  raw->texture = "popupVideo";
  info->GameVideoPlayer = raw;
  GameObject* player = e.createObject("VideoPlayerURL", &popup.transform());
  player->addComponent<VideoPlayer>()->targetTexture = raw->texture;
  player->addComponent<VideoPlayerDock>();
  info->VideoPlayerURL = player;

  Text* name = menu_ui::label(e, "GameNameText", popup, {{1, 1}, {-380, -130}, {480, 100}}, "", 66);
  Text* about = menu_ui::label(e, "GameInfoText", popup, {{1, 0.5f}, {-380, 40}, {480, 280}}, "", 40);
  info->GameNameText = name;
  info->GameInfoText = about;
  // Both arrays point at the lists inside `info`, so the loop fills the component directly.
  const auto names = namesByPackage(*info), infos = infosByPackage(*info);
  for (int i = 0; i < kGameSelectCount; ++i) {
    fillTexts(names, nameOf(i));
    fillTexts(infos, kDescriptions[static_cast<size_t>(i)]);
    // Pictures and preview files are appended in the same pass as the texts, so index i means one
    // game in all of them.
    info->GameImages.push_back("card_" + std::to_string(i));
    info->VideoFileName.push_back(previewFileOf(i));
  }

  // The same two menu methods start a game from the end room's own play buttons, so a change to
  // them affects both places.
  menu_ui::button(e, "PopupPlay1P", popup, {{0.5f, 0}, {-240, 110}, {420, 130}}, "1 PLAYER", kPlay,
                  {{&menu, "PlayButtonEndRoomP1"}}, sounds);
  menu_ui::button(e, "PopupPlay2P", popup, {{0.5f, 0}, {240, 110}, {420, 130}}, "2 PLAYERS", kPlay,
                  {{&menu, "PlayButtonEndRoomP2"}}, sounds);
  menu_ui::button(e, "PopupClose", popup, {{1, 1}, {-70, -70}, {100, 100}}, "X", kPlain,
                  {{&menu, "GameSelectButtonClose"}}, sounds);
}

// The object's name doubles as the clip's name. Playing on awake is off, so building the select
// makes no noise.
AudioSource* sound(Engine& e, GameObject& canvas, const char* name) {
  auto* s = e.createObject(name, &canvas.transform())->addComponent<AudioSource>();
  s->clip = AudioClip::make(name, 0.15f);
  s->playOnAwake = false;
  return s;
}

}  // namespace

const std::string& previewFileOf(int index) {
  // Filled once, at the first call, so the returned references stay valid for the rest of the run.
  // Spaces become underscores: a game called "Two Words" would get "preview_Two_Words.mp4".
  static const std::array<std::string, kGameSelectCount> kFiles = [] {
    std::array<std::string, kGameSelectCount> files;
    for (int i = 0; i < kGameSelectCount; ++i) {
      std::string n = nameOf(i);
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      files[static_cast<size_t>(i)] = "preview_" + n + ".mp4";
    }
    return files;
  }();
  static const std::string kNone;
  // An index outside the range returns the static kNone, so callers get a valid reference here
  // too.
  return index >= 0 && index < kGameSelectCount ? kFiles[static_cast<size_t>(index)] : kNone;
}

// Call it once per menu. The lists are appended to and never cleared, so a second call would add
// another set of cards and banners behind the first and leave the old panel in place.
void buildGameSelect(Engine& e, GameObject& canvas, PlayerDressScript& menu, const menu_ui::ButtonSounds& sounds) {
  GameObject* panel = menu_ui::panel(e, "GameSelectPanel", canvas, kSelectBack, false);
  panel->addComponent<Animator>()->controller = menu_ui::boolGraph({"goback", "gotopanel"});
  // GameSelectOnDemand::open() takes a set GameSelectPanel to mean that the select is already
  // built.
  menu.GameSelectPanel = panel;
  menu.GotoGamePanelAnim = panel;
  menu.BackGround = panel->getComponent<Image>();
  menu.ArkaPlan = image(e, "ArkaPlan", *panel, {{0.5f, 0.5f}, {0, -10}, {1820, 640}}, kSelectLight);
  menu.BackgroundLight = image(e, "BackgroundLight", *panel, {{0.5f, 1}, {0, -80}, {1920, 160}}, kSelectLight);
  menu.ArkaPlanLight = image(e, "ArkaPlanLight", *panel, {{0.5f, 0}, {0, 80}, {1920, 160}}, kSelectLight);
  // The menu also receives the starting colours of the background, the same values the images
  // above were given, beside the per-game tints filled below.
  menu.GameBackGroundMain = kSelectBack;
  menu.GameBackGroundMainLight = kSelectLight;

  // A tall banner in the game's colour on either side of the popup.
  for (int i = 0; i < kGameSelectCount; ++i) {
    const Color& own = kGameColours[static_cast<size_t>(i)];
    // Shares its centre with the popup, which is 1240 wide, so 260 of the banner's 1760 shows on
    // each side. The popup is taller, so nothing shows above or below it.
    Image* prop = image(e, "GameProp" + std::to_string(i), *panel, {{0.5f, 0.5f}, {0, -20}, {1760, 560}}, own, false);
    // Starts at zero scale as well as inactive, so activating it alone does not make it visible.
    prop->transform().setLocalScale(Vec3(0));
    menu.GameBackGroundProb.push_back(&prop->gameObject());
    // The dark tint keeps the panel's own alpha, so changing the game's colour does not change how
    // much shows through.
    menu.GameBackGroundEfetkColor.push_back(scaled(own, 0.35f, kSelectBack.a));
    menu.GameBackGroundLightColor.push_back(towardsWhite(own, 0.3f));
  }

  Text* title = menu_ui::label(e, "GameSelectTitle", *panel, {{0.5f, 1}, {0, -80}, {1000, 120}}, "CHOOSE A GAME", 72);
  RectTransform* grid = menu_ui::stretched(e, "GameCards", *panel);
  // One pass per game in index order; the index passed to the card's press is also its position in
  // these four lists.
  for (int i = 0; i < kGameSelectCount; ++i) {
    const Card c = buildCard(e, grid->gameObject(), menu, sounds, i);
    menu.GameSelectButtonUIObje.push_back(c.button);
    menu.GameSelectButtonObje.push_back(c.picture);
    menu.GameSelectVideo.push_back(c.video);
    menu.RandomSelectButtonBG.push_back(c.frame);
  }

  RectTransform* roulette = menu_ui::element(e, "RandomGameSelectPanel", *panel, {{0.5f, 0}, {0, 80}, {760, 150}});
  roulette->gameObject().addComponent<Animator>()->controller = menu_ui::boolGraph({"random"});
  menu_ui::button(e, "RandomButton", roulette->gameObject(), {{0.5f, 0.5f}, {-80, 0}, {440, 130}}, "RANDOM", kFrameLit,
                  {{&menu, "RandomSelectButton"}}, sounds);
  Image* wheelImage = image(e, "Wheel", roulette->gameObject(), {{0.5f, 0.5f}, {250, 0}, {130, 130}}, Color::white());
  // The wheel component sits on the very image whose sprites it is given.
  auto* wheel = wheelImage->gameObject().addComponent<RandomGamePanel>();
  wheel->GameWhell = wheelImage;
  for (int k = 0; k < 8; ++k) wheel->GameWhellSprite.push_back("wheel_" + std::to_string(k));
  menu.RandomGameSelectPanel = &roulette->gameObject();

  GameObject* back = menu_ui::button(e, "GameSelectBackButton", *panel, {{0, 1}, {160, -80}, {260, 110}}, "BACK",
                                     kPlain, {{&menu, "GameSelectBacKBtn"}}, sounds);
  back->addComponent<Animator>()->controller = menu_ui::boolGraph({"GameBack"});
  menu.GameSelectPanelBackButton = back;

  // The grid, its title and the roulette give way to the popup.
  menu.BackGroundKapaAc = {&grid->gameObject(), &title->gameObject(), &roulette->gameObject()};
  // Created after the cards, banners and roulette, so the popup draws over them.
  buildPopup(e, *panel, menu, sounds);

  // The sounds are children of the canvas, not of the panel, which is built hidden.
  menu.SelectedSound = sound(e, canvas, "rouletteTick");
  menu.SelectedSoundFin = sound(e, canvas, "rouletteFin");
  menu.menuSlide = AudioClip::make("menuSlide", 0.4f);
}

// The name must stay equal to the one the end room's OTHER GAMES button calls.
void GameSelectOnDemand::registerMethods(MethodTable& m) { m.add("open", [this] { open(); }); }

// Builds at most once, then hands over to the menu on each press. Without a menu it logs and does
// nothing.
void GameSelectOnDemand::open() {
  PlayerDressScript* m = menu.get();
  if (!m) {
    log::debug("menu", "a game select without its menu");
    return;
  }
  // The build must come before GotoGameinfoPanel(), which otherwise would run without the panels
  // wired in. Later presses skip it, so the lists are filled only once.
  if (!m->GameSelectPanel) {
    buildGameSelect(engine(), gameObject(), *m, menu_ui::ButtonSounds{});
    // The loading panel still covers everything once a game starts.
    if (GameObject* loading = m->LoadingPanel.get()) {
      Transform& t = loading->transform();
      // The new select was added behind the loading panel in sibling order and would cover it, so
      // the loading panel moves to the last index again.
      t.setSiblingIndex(t.parent()->childCount() - 1);
    }
  }
  m->GotoGameinfoPanel();
}

}  // namespace pd
