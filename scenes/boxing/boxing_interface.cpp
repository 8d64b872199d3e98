/*
 * Builds the fight's canvas and fills the match controller's fields with the parts it can show,
 * hide, fill or animate. The builders add their groups under the canvas and tie the buttons to the
 * controller by method name. Panels for a certain moment of the match start inactive, while the
 * hud, the coin panel and the curtain are active from the start. The two charge rings are not
 * stored in the controller but returned to the caller.
 */
#include "scenes/boxing/boxing_interface.h"

#include <string>
#include <vector>

#include "boxing/game_control.h"
#include "boxing/intro_control.h"
#include "core/helpers/sound_gates.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "scenes/party/party_scene_kit.h"

namespace pd {

namespace {

// The intro: the call to fight lands with a click once the boxers have
// settled on their feet, and the fight begins.
constexpr float kIntroClickAt = 0.5f;  // s
// Must stay more than 0.2 s above kIntroClickAt, as the text's third key is set 0.2 s before the
// end: the keys now fall at 0, 0.5, 1.0 and 1.2 s.
constexpr float kIntroLength = 1.2f;   // s
constexpr int kRoundsShown = 2;        // stars per side: a match is first to two
constexpr Vec2 kStar{56, 56};          // px
constexpr Vec2 kHealthBar{520, 34};    // px
constexpr Vec2 kRing{90, 90};          // px
constexpr float kTop = 40;             // px from the top edge
constexpr float kSide = 40;            // px from the side edges
// Kept off the boxers' blue and red, so a look at the screen tells the
// boxers apart from the interface.
constexpr Color kStarColour{1, 0.85f, 0.1f};
constexpr Color kHealthColour{0.3f, 0.85f, 0.3f};
constexpr Color kFrameColour{0.15f, 0.15f, 0.15f, 0.6f};
constexpr Color kRingColour{1, 0.9f, 0.4f};

// The anchor doubles as the pivot, so `at` runs from a point of the parent to the same point of
// the element. With anchor (1, 1) and `at` (-40, -40), the element's top right corner lies 40 px
// in from the parent's top right corner.
RectTransform* element(Engine& e, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 size, Vec2 at,
                       bool active = true) {
  RectTransform* r = ui::createElement(e, name, parent.transform(), size);
  r->setAnchors(anchor, anchor);
  r->setPivot(anchor);
  r->setAnchoredPosition(at);
  if (!active) r->gameObject().setActive(false);
  return r;
}

// With the anchors on opposite corners the size delta is the difference from the parent's size, so
// a delta of zero makes the element fill its parent at any resolution.
RectTransform* stretched(Engine& e, const std::string& name, GameObject& parent, bool active = true) {
  RectTransform* r = ui::createElement(e, name, parent.transform(), {0, 0});
  r->setAnchors({0, 0}, {1, 1});
  r->setSizeDelta({0, 0});
  if (!active) r->gameObject().setActive(false);
  return r;
}

// The click is bound by the method's name, which the compiler cannot check: when a controller
// method is renamed, the string passed here has to change with it.
GameObject* button(PartySceneKit& kit, GameControlBoxing& gc, const std::string& name, GameObject* parent,
                   const std::string& label, const std::string& method) {
  GameObject* g = kit.object(name, parent);
  g->addComponent<Button>()->onClick.bind(&gc, method);
  kit.text("Label", g, label);
  return g;
}

// The panel starts inactive and its clip plays automatically, so the intro runs when the panel is
// shown, not when the scene is built. The control sits on the same object as the Animation, where
// the clip's events are sent.
void buildIntro(PartySceneKit& kit, GameControlBoxing& gc, GameObject* canvas) {
  GameObject* intro = kit.object("introPanel", canvas, false);
  gc.introPanel = intro;
  kit.text("introText", intro, "FIGHT!");
  auto* control = intro->addComponent<introControlBoxing>();
  control->gamecontrol = &gc;
  control->clickSound = kit.sound("clickSound", intro, false, 0.2f);
  AnimationClip clip{"introPanelAnim", kIntroLength, WrapMode::Once};
  // Gone again as the fight begins.
  clip.curves("introText").localScale = {
      {0, Vec3(0)}, {kIntroClickAt, Vec3(1.3f)}, {kIntroLength - 0.2f, Vec3(1)}, {kIntroLength, Vec3(0)}};
  // Fires on the same key as the text's largest scale, 1.3, so sound and picture peak together;
  // both take their time from kIntroClickAt.
  clip.events.push_back({kIntroClickAt, "clickPlay", {}});
  clip.events.push_back({kIntroLength, "introFinish", {}});
  auto* anim = intro->addComponent<Animation>();
  anim->addClip(std::move(clip));
  anim->playAutomatically = true;
}

void buildPanels(PartySceneKit& kit, GameControlBoxing& gc, GameObject* canvas) {
  GameObject* game = kit.object("gamePanel", canvas, false);
  gc.gamePanel = game;
  // A child of the game panel, so the pause button comes and goes with it.
  button(kit, gc, "PauseButton", game, "II", "pauseFight");

  GameObject* pause = kit.object("pausePanel", canvas, false);
  gc.pausePanel = pause;
  button(kit, gc, "ResumeButton", pause, "Resume", "resumeButton");
  button(kit, gc, "RematchButton", pause, "Again", "FightAgain");
  button(kit, gc, "MenuButton", pause, "Menu", "Menu");

  GameObject* go = kit.object("goPanel", canvas, false);
  gc.goPanel = go;
  button(kit, gc, "GoButton", go, "Go", "goButton");

  // kit.text returns the text component, but the controller's fields take the object that carries
  // it. These three hang directly under the canvas, so they can show whichever of the panels above
  // is active.
  gc.KO_Panel = &kit.text("KO_Panel", canvas, "K.O.", false)->gameObject();
  gc.winPanel1 = &kit.text("winPanel1", canvas, "P1 WINS", false)->gameObject();
  gc.winPanel2 = &kit.text("winPanel2", canvas, "P2 WINS", false)->gameObject();
}

void buildTutorial(PartySceneKit& kit, GameControlBoxing& gc, GameObject* canvas) {
  GameObject* main = kit.object("tutorPanelMain", canvas, false);
  gc.tutorPanelMain = main;
  // Slides the tutorial away once the fight begins.
  auto* away = main->addComponent<Animation>();
  // Played automatically, the clip would shrink the tutorial away as soon as the panel was shown;
  // it has to wait until it is started through tutorPanelAnim.
  away->playAutomatically = false;
  // ClampForever holds the last key, so the panel stays at zero scale after its half second.
  AnimationClip clip{"gamePanelDown", 0.5f, WrapMode::ClampForever};
  // No child is named here, unlike in the intro's clip: the curve scales the panel itself and both
  // texts shrink with it.
  clip.curves().localScale = {{0, Vec3(1)}, {0.5f, Vec3(0)}};
  away->addClip(std::move(clip));
  gc.tutorPanelAnim = away;
  kit.text("tutorPanel1", main, "Hold Forward to close in, tap Punch, Jump to dodge");
  // Handed over apart from the first text, so the second player's line can be switched on its own.
  gc.tutorPanel2 = &kit.text("tutorPanel2", main, "Player 2: the same on your side")->gameObject();
}

// Stars, health bar and super-charge ring of one side, in its top corner.
Image* sideHud(Engine& e, GameControlBoxing& gc, GameObject& hud, int side) {
  const bool left = side == 1;
  const Vec2 corner(left ? 0.0f : 1.0f, 1);
  // Points from the side's own edge towards the middle of the screen. Multiplying each x offset by
  // it lets one set of numbers build both sides: kSide becomes 40 on the left and -40 on the
  // right.
  const float in = left ? 1.0f : -1.0f;
  const std::string n = std::to_string(side);
  RectTransform* frame =
      element(e, "healthFrame" + n, hud, corner, kHealthBar + Vec2(8, 8), {in * kSide, -kTop});
  frame->gameObject().addComponent<Image>()->color = kFrameColour;
  // The frame is 8 px larger than the bar each way, 528 by 42, so an inset of 4 px from the shared
  // corner leaves an even rim all round.
  RectTransform* bar = element(e, "healthFill" + n, frame->gameObject(), corner, kHealthBar, {in * 4, -4});
  auto* fill = bar->gameObject().addComponent<Image>();
  fill->type = Image::Type::Filled;
  fill->color = kHealthColour;
  (left ? gc.healthFill1 : gc.healthFill2) = fill;
  // A reference, so the stars go straight into the controller's list, from the corner inwards:
  // index 0 is the outermost.
  std::vector<Ref<GameObject>>& stars = left ? gc.roundImages1 : gc.roundImages2;
  for (int i = 0; i < kRoundsShown; ++i) {
    // For side 1 the stars start 40 and 110 px from the edge, 14 px apart as each is 56 wide, and
    // 98 px down, below the health frame. They are built hidden.
    RectTransform* star = element(e, "roundImages" + n + "_" + std::to_string(i), hud, corner, kStar,
                                  {in * (kSide + 70.0f * i), -(kTop + kHealthBar.y + 24)}, false);
    star->gameObject().addComponent<Image>()->color = kStarColour;
    stars.push_back(&star->gameObject());
  }
  // For side 1 the ring starts at 600 px, 32 px past the end of the health frame at 568.
  RectTransform* ring = element(e, "superRing" + n, hud, corner, kRing,
                                {in * (kSide + kHealthBar.x + 40), -(kTop - 20)});
  auto* charge = ring->gameObject().addComponent<Image>();
  charge->type = Image::Type::Filled;
  charge->setFillAmount(0);
  charge->color = kRingColour;
  return charge;
}

void buildCoins(PartySceneKit& kit, GameControlBoxing& gc, GameObject* canvas) {
  GameObject* coins = kit.object("coinpanel", canvas);
  Text* flash = kit.text("MoneyTextGame", coins, "+ 10", false);
  kit.animator(&flash->gameObject(), {"earnmoney"}, {});
  gc.MoneyTextGame = &flash->gameObject();
  gc.MoneyTextADD = &kit.text("MoneyTextADD", coins, "0")->gameObject();
}

// The panel and its four titles are all hidden, so showing the panel alone names no winner: one
// title has to be switched on as well. EndGameP2OrCpu is kept as a text, not an object, so its
// wording can be changed.
void buildWinPanel(PartySceneKit& kit, GameControlBoxing& gc, GameObject* canvas) {
  GameObject* win = kit.object("winPartGame", canvas, false);
  gc.winPartGame = win;
  gc.winPanel3D_1 = &kit.text("winPanel3D_1", win, "PLAYER 1 WINS", false)->gameObject();
  gc.winPanel3D_2 = &kit.text("winPanel3D_2", win, "PLAYER 2 WINS", false)->gameObject();
  gc.winPanel3D_YOU = &kit.text("winPanel3D_YOU", win, "YOU WIN", false)->gameObject();
  gc.winPanel3D_CPU = &kit.text("winPanel3D_CPU", win, "CPU WINS", false)->gameObject();
  gc.EndGameP2OrCpu = kit.text("EndGameP2OrCpu", win, "P2");
  // Bound to the same FightAgain and Menu as the pause panel's buttons, so both methods have to
  // work from a paused fight as well as from the end room.
  button(kit, gc, "RematchButton", win, "Again", "FightAgain");
  button(kit, gc, "MenuButton", win, "Menu", "Menu");
}

void buildCurtain(PartySceneKit& kit, GameControlBoxing& gc, GameObject* canvas) {
  // The curtain object is active and merely transparent, so the components on it can run while
  // nothing of it is seen.
  GameObject* curtain = kit.object("loadingPanel", canvas);
  gc.loadingAnim = kit.animator(curtain, {"loadUp", "loadDown"}, {});
  // Open: the sound under it plays at full volume.
  curtain->addComponent<CanvasGroup>()->setAlpha(0);
  curtain->addComponent<AudioSoundLoadingWait>();
  gc.musicAnimator = kit.animator(kit.object("musicVolume", canvas), {"down"}, {});
}

}  // namespace

BoxingHud buildBoxingInterface(Engine& e, GameControlBoxing& gc) {
  PartySceneKit kit(e);
  Canvas* canvas = ui::createCanvas(e, "Canvas");
  GameObject* root = &canvas->gameObject();
  buildIntro(kit, gc, root);
  buildPanels(kit, gc, root);
  buildTutorial(kit, gc, root);
  // Each side's bars sit at its boxer's end of the device, so the mirrored
  // layout turns them round with it.
  GameObject* hud = &stretched(e, "hud", *root)->gameObject();
  // Each call also stores its side's health bar and stars in the controller; only the ring comes
  // back.
  BoxingHud h{sideHud(e, gc, *hud, 1), sideHud(e, gc, *hud, 2)};
  // Both sides share this one parent, so a single entry here, and one in falseObjectWinPanel,
  // covers all the bars, stars and rings.
  gc.ReverseObje.push_back(hud);
  buildCoins(kit, gc, root);
  buildWinPanel(kit, gc, root);
  // The end room shows the winner without the fight's bars.
  gc.falseObjectWinPanel.push_back(hud);
  buildCurtain(kit, gc, root);
  return h;
}

}  // namespace pd
