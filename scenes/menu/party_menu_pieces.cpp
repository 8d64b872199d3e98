/*
 * Adds the menu pieces that a party scene needs to its canvas, pause panel and curtain, then hands
 * the tap-to-play script to the adverts builder. The pause buttons and the curtain hang on objects
 * the match controller already refers to, so each of those two steps is skipped when its reference
 * is empty. Buttons are wired by method name to a component, with an optional number as argument,
 * so renaming such a method means changing the string here too.
 */
#include "scenes/menu/party_menu_pieces.h"

#include "scenes/ads/advert_pieces.h"

#include <string>

#include "core/helpers/sound_gates.h"
#include "core/match/game_control.h"
#include "core/match/game_table.h"
#include "frontend/menu/game_index.h"
#include "frontend/menu/intro_script.h"
#include "frontend/menu/loading_curtain.h"
#include "frontend/menu/pause_menu_game_select.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/menu/end_room_canvas.h"
#include "scenes/menu/menu_ui.h"
#include "scenes/party/party_scene_kit.h"
#include "scenes/text/interface_text.h"

namespace pd {

namespace {

const Color kGame(0.95f, 0.8f, 0.25f), kPlay(0.25f, 0.75f, 0.3f), kDark(0.1f, 0.1f, 0.12f, 0.85f);

// The suggested games: the first seven places on the left, the rest on the
// right; one of each shows.
void buildPauseSelect(PartySceneKit& kit) {
  // Without a pause panel the loading panel is not built either, although it hangs on the canvas.
  GameObject* pause = kit.gc->pausePanel.get();
  if (!pause) return;
  auto* select = pause->addComponent<PauseMenuGameSelect>();
  const menu_ui::ButtonSounds quiet;
  for (int i = 0; i < kGameSelectCount; ++i) {
    // Integer division splits the places: with a count of 14, i from 0 to 6 goes left and 7 to 13
    // goes right.
    const bool left = i < kGameSelectCount / 2;
    const GameRow* row = findGame(gameOfIndex(i));
    // The buttons of one side share the same spot. The press passes i, the index that also chose
    // the game in the caption.
    GameObject* b = menu_ui::button(kit.engine, "PauseGame" + std::to_string(i), *pause,
                                    {{0.5f, 0.5f}, {left ? -520.0f : 520.0f, -300}, {380, 120}},
                                    std::string("PLAY ") + (row ? row->name : "?"), kGame,
                                    {{select, "oneOrtwoPlayer", i}}, quiet, false);
    if (Text* label = menu_ui::buttonLabel(*b)) interface_text::localize(*label, "PLAY {0}", {row ? row->name : "?"});
    (left ? select->GameButtonLeft : select->GameButtonRight).push_back(b);
  }
  GameObject* loading = menu_ui::panel(kit.engine, "LoadingGamePanel", *kit.canvas, kDark, false);
  menu_ui::label(kit.engine, "LoadingText", *loading, {{0.5f, 0.5f}, {0, 0}, {900, 120}}, "LOADING...", 72);
  select->LoadingPanel = loading;
}

// The curtain covers the screen while its animator says "loadUp", and the
// listener fades with it.
void dressCurtain(PartySceneKit& kit) {
  Animator* anim = kit.gc->loadingAnim.get();
  if (!anim) return;
  GameObject& curtain = anim->gameObject();
  auto* r = curtain.getComponent<RectTransform>();
  if (!r) r = curtain.addComponent<RectTransform>();
  // Anchors in opposite corners with no extra size or offset make the curtain match its parent at
  // any screen size.
  r->setAnchors({0, 0}, {1, 1});
  r->setSizeDelta({0, 0});
  r->setAnchoredPosition({0, 0});
  curtain.addComponent<Image>()->color = Color(0.05f, 0.05f, 0.07f);
  // The image is opaque, so the group starts at alpha 0 to keep it from covering the scene at
  // once.
  curtain.addComponent<CanvasGroup>()->setAlpha(0);
  curtain.addComponent<LoadingCurtain>();
  curtain.addComponent<AudioSoundLoadingWait>();
}

// A tap-to-play panel whose animation plays its four sounds; hidden.
introScript* buildTapToPlay(PartySceneKit& kit) {
  GameObject* panel = kit.object("TapToPlayPanel", kit.canvas, false);
  auto* intro = panel->addComponent<introScript>();
  intro->animSound1 = kit.sound("animSound1", panel, false, 0.3f);
  intro->animSound2 = kit.sound("animSound2", panel, false, 0.3f);
  intro->animSound3 = kit.sound("animSound3", panel, false, 0.3f);
  intro->animSound4 = kit.sound("animSound4", panel, false, 0.5f);
  intro->playSound = kit.sound("playSound", panel, false, 0.3f);
  const menu_ui::ButtonSounds quiet;
  intro->buttonPanel = menu_ui::button(kit.engine, "TapToPlayButton", *panel, {{0.5f, 0.5f}, {0, -200}, {500, 160}},
                                       "TAP TO PLAY", kPlay, {{intro, "playButton"}}, quiet);
  intro->logoPanel = kit.object("TapToPlayLogo", panel, false);
  GameObject* go = kit.object("TapToPlayGoPanel", panel, false);
  menu_ui::button(kit.engine, "GoButton", *go, {{0.5f, 0.5f}, {0, 0}, {400, 160}}, "GO", kPlay, {{intro, "goButton"}},
                  quiet);
  intro->goPanel = go;
  auto* relay = panel->addComponent<animControl>();
  // The relay sits on the animated object and passes on to the script it is given here.
  relay->introscript = intro;
  AnimationClip clip{"tapToPlayIntro", 2, WrapMode::Once};
  // Events fall at 0.5, 1.0 and 1.5 and name playSound1, playSound2 and playSound3.
  for (int n = 1; n <= 3; ++n) clip.events.push_back({0.5f * static_cast<float>(n), "playSound" + std::to_string(n)});
  auto* anim = panel->addComponent<Animation>();
  // The clip is moved away here, so its events must be complete before this line.
  anim->addClip(std::move(clip));
  anim->playAutomatically = true;
  return intro;
}

}  // namespace

void buildPartyMenuPieces(PartySceneKit& kit) {
  buildEndRoomMenuCanvas(kit);
  buildPauseSelect(kit);
  dressCurtain(kit);
  introScript* intro = buildTapToPlay(kit);
  // Last: the broker finds the scene's controllers when it is created.
  buildAdsManager(kit.engine, *kit.canvas, intro);
}

}  // namespace pd
