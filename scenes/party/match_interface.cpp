// The party scenes' interface: intro, in-play, pause, after-advert and coin
// panels, round banners and stars, score bars, tutorial panels and the
// loading curtain.
#include <string>
#include <vector>

#include "core/match/game_control.h"
#include "core/match/intro_control.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/party/party_scene_kit.h"

namespace pd {

namespace {

// Laid out on the canvas and drawn, so a person can click it in a window.
void onScreen(GameObject& g, Vec2 anchor, Vec2 at, Vec2 size, const Color& colour) {
  // Both anchors sit on one point, so the size delta is the rectangle's whole size and `at` is an
  // offset from that point. The pause button, for instance, lies {-90, -90} from the anchor {1,
  // 1}, which is in from the top right corner.
  auto* r = g.addComponent<RectTransform>();
  r->setAnchors(anchor, anchor);
  r->setSizeDelta(size);
  r->setAnchoredPosition(at);
  g.addComponent<Image>()->color = colour;
}
// Starts with a zero-sized rectangle and then pulls the anchors apart to the parent's corners. A
// size delta of zero now means "exactly as large as the parent". onScreen must run first, because
// it adds the RectTransform that is fetched here.
void stretchedOnScreen(GameObject& g, const Color& colour) {
  onScreen(g, {0, 0}, {0, 0}, {0, 0}, colour);
  g.getComponent<RectTransform>()->setAnchors({0, 0}, {1, 1});
}
// Sorting order of the canvas that holds pause, resume and go. It has to stay above the end room's
// canvas, or those panels would be covered there.
constexpr int kOverEndRoom = 2;
const Color kOverlay(0.05f, 0.05f, 0.07f, 0.6f), kClear(0, 0, 0, 0), kButton(0.85f, 0.85f, 0.8f),
    kGo(0.3f, 0.8f, 0.35f);
// The intro: the round number pops in with a click, then play begins.
constexpr float kIntroClickAt = 0.6f;
// Sets both the clip's length and the time of its last event, so changing it moves the start of
// play as well. The text settles at 0.9 s and then holds still for the remaining 2.1 s.
constexpr float kIntroLength = 3.0f;

// The panel is built hidden with a clip that plays by itself, so showing the panel is what runs
// the intro. The two events name their handlers as text, so renaming a handler means changing the
// string here too.
void buildIntro(PartySceneKit& kit, GameObject* canvas) {
  GameControl& gc = *kit.gc;
  GameObject* intro = kit.object("introPanel", canvas, false);
  gc.introPanel = intro;
  gc.roundText = kit.text("roundText", intro, "ROUND1");
  auto* control = intro->addComponent<introControl>();
  control->gamecontrol = &gc;
  control->clickSound = kit.sound("clickSound", intro, false, 0.2f);
  AnimationClip clip{"introPanelAnim", kIntroLength, WrapMode::Once};
  // The curve finds its target by name, so "roundText" must match the text object made above. The
  // scale goes from 0 to 1.2 at 0.6 s, the moment of the click, and falls back to 1 at 0.9 s.
  clip.curves("roundText").localScale = {{0, Vec3(0)}, {kIntroClickAt, Vec3(1.2f)}, {0.9f, Vec3(1)}};
  clip.events.push_back({kIntroClickAt, "clickPlay", {}});
  clip.events.push_back({kIntroLength, "introFinish", {}});
  auto* anim = intro->addComponent<Animation>();
  anim->addClip(std::move(clip));
  anim->playAutomatically = true;
}

// The games without score bars show each side's won rounds alone in a top
// corner: a panel in the side's colour under a row of three stars.
constexpr Vec2 kCornerSize{300, 120};
// Indexed by side - 1: side 1 is blue, side 2 is red.
constexpr Color kSideColours[2] = {Color(0.2f, 0.4f, 0.95f), Color(0.95f, 0.25f, 0.2f)};
constexpr Color kStarColour{1, 0.85f, 0.1f};
constexpr float kCoinTargetFromCentre = 470;  // pixels up from the screen's centre

// Anchor and pivot share the same corner, so `offset` is the gap between the parent's corner and
// the element's own corner, whatever the element's size. The element starts hidden and has to be
// switched on separately.
RectTransform* cornerElement(PartySceneKit& kit, const std::string& name, GameObject* parent, Vec2 corner, Vec2 size,
                             Vec2 offset) {
  RectTransform* r = ui::createElement(kit.engine, name, parent->transform(), size);
  r->gameObject().setActive(false);
  r->setAnchors(corner, corner);
  r->setPivot(corner);
  r->setAnchoredPosition(offset);
  return r;
}

// The two objects are siblings on the canvas, not parent and child, so showing one does not show
// the other.
struct ScoreCorner {
  GameObject* panel;
  GameObject* stars;
};

// Builds one side's corner and appends its three stars to `stars` in order, so the list index is
// the star's number. The 260 by 60 row starts 20 in and 30 down, which centres it in the 300 by
// 120 panel. Panel, row and stars all start hidden, and a star is seen only when both it and its
// row are active.
ScoreCorner scoreCorner(PartySceneKit& kit, GameObject* canvas, int side, std::vector<Ref<GameObject>>& stars) {
  const std::string n = std::to_string(side);
  const Vec2 corner(side == 1 ? 0.0f : 1.0f, 1);
  // Mirrors the layout: positive x leads inward from the left corner, negative x from the right
  // one.
  const float inward = side == 1 ? 1.0f : -1.0f;
  RectTransform* panel = cornerElement(kit, "roundImages" + n + "NobjeBgr", canvas, corner, kCornerSize, {0, 0});
  panel->gameObject().addComponent<Image>()->color = kSideColours[side - 1];
  RectTransform* row = cornerElement(kit, "roundImages" + n + "Nobje", canvas, corner, {260, 60}, {inward * 20, -30});
  // Side 1 gets stars at 10, 100 and 190, side 2 at -10, -100 and -190, so star 0 is nearest the
  // screen's edge on both sides. The last star ends at 190 + 60 = 250, inside the row's 260.
  for (int i = 0; i < 3; ++i) {
    RectTransform* star = cornerElement(kit, "roundImages" + n + "N_" + std::to_string(i), &row->gameObject(),
                                        {corner.x, 0.5f}, {60, 60}, {inward * (10 + 90.0f * i), 0});
    star->setPivot({corner.x, 0.5f});
    star->gameObject().addComponent<Image>()->color = kStarColour;
    stars.push_back(&star->gameObject());
  }
  return {&panel->gameObject(), &row->gameObject()};
}

// Fills two sets of star lists on the controller: plain rows whose parents are active from the
// start, and the corner rows whose parents are hidden as well. In both sets the stars themselves
// begin hidden.
void buildStars(PartySceneKit& kit, GameObject* canvas) {
  GameControl& gc = *kit.gc;
  auto row = [&](const std::string& name, GameObject* parent, std::vector<Ref<GameObject>>& stars) {
    for (int i = 0; i < 3; ++i) stars.push_back(kit.object(name + std::to_string(i), parent, false));
  };
  GameObject* beside1 = kit.object("roundImages1obje", canvas);
  GameObject* beside2 = kit.object("roundImages2obje", canvas);
  gc.roundImages1obje = beside1;
  gc.roundImages2obje = beside2;
  row("roundImages1_", beside1, gc.roundImages1);
  row("roundImages2_", beside2, gc.roundImages2);
  ScoreCorner left = scoreCorner(kit, canvas, 1, gc.roundImages1N);
  ScoreCorner right = scoreCorner(kit, canvas, 2, gc.roundImages2N);
  gc.roundImages1NobjeBgr = left.panel;
  gc.roundImages1Nobje = left.stars;
  gc.roundImages2NobjeBgr = right.panel;
  gc.roundImages2Nobje = right.stars;
}

// A bar along each top corner: a dark frame, and inside it the fill, whose
// colour the bar's colour checks set.
constexpr Vec2 kBarSize{440, 34};
constexpr float kBarInset = 5;
constexpr Color kBarFrameColour{0.1f, 0.1f, 0.12f, 0.7f};

// One lambda builds both sides, mirrored about the screen's middle. It ends in a branch because
// the controller keeps a separately named field for each side, so a new part of the bar needs an
// assignment in both halves.
void buildBars(PartySceneKit& kit, GameObject* panel) {
  GameControl& gc = *kit.gc;
  auto bar = [&](int side) {
    const std::string n = std::to_string(side);
    // Used as anchor and as pivot, so the offset of 30 below is the margin between the screen's
    // corner and the frame's corner.
    const Vec2 top(side == 1 ? 0.0f : 1.0f, 1);
    RectTransform* frameRect = ui::createElement(kit.engine, "barMain" + n, panel->transform(), kBarSize);
    frameRect->setAnchors(top, top);
    frameRect->setPivot(top);
    frameRect->setAnchoredPosition({side == 1 ? 30.0f : -30.0f, -30});
    GameObject* frame = &frameRect->gameObject();
    frame->addComponent<Image>()->color = kBarFrameColour;
    RectTransform* fillRect = ui::createElement(kit.engine, "fruitImage" + n, frame->transform(), kBarSize);
    fillRect->setAnchors({0, 0}, {1, 1});
    // With stretched anchors the size delta is added to the parent's size. It is -2 * 5 = -10 on
    // each axis, so the 440 by 34 frame holds a 430 by 24 fill with a 5 pixel rim.
    fillRect->setSizeDelta(Vec2(-2 * kBarInset));
    auto* fill = fillRect->gameObject().addComponent<Image>();
    fill->type = Image::Type::Filled;
    // The bar starts empty. The fill amount acts on an image of type Filled, which is why the type
    // is set first.
    fill->setFillAmount(0);
    // The fill is also the image the colour checks paint.
    Image* colour = fill;
    GameObject* cup = kit.object("CupP" + n, frame);
    Animation* pulse = kit.clipPlayer(frame, "healthBarAnim", 0.3f);
    GameObject* corner = kit.object("pointAnim" + n, panel);
    // The match-point star is a bool on side 1 and a trigger on side 2.
    Animator* point = side == 1 ? kit.animator(corner, {"FinalStar"}, {"Goal1", "Goal2"})
                                : kit.animator(corner, {}, {"FinalStar", "Goal1", "Goal2"});
    Text* combo = kit.text("comboText" + n, panel, "");
    Animation* comboAnim = kit.clipPlayer(&combo->gameObject(), "comboAnim", 0.5f);
    if (side == 1) {
      gc.barMain1 = frame;
      gc.fruitImage1 = fill;
      gc.barImage1 = colour;
      gc.CupP1 = cup;
      gc.healthBarAnim1 = pulse;
      gc.pointAnim1 = point;
      gc.comboText1 = combo;
      gc.comboAnim1 = comboAnim;
    } else {
      gc.barMain2 = frame;
      gc.fruitImage2 = fill;
      gc.barImage2 = colour;
      gc.CupP2 = cup;
      gc.healthBarAnim2 = pulse;
      gc.pointAnim2 = point;
      gc.comboText2 = combo;
      gc.comboAnim2 = comboAnim;
    }
  };
  bar(1);
  bar(2);
}

// Every banner starts hidden. The four winPanel3D objects are hidden inside a hidden parent, so
// showing one takes two switches: winPartGame and the panel itself. The two buttons are active and
// appear together with winPartGame.
void buildBanners(PartySceneKit& kit, GameObject* canvas) {
  GameControl& gc = *kit.gc;
  auto hidden = [&](const char* name) { return kit.object(name, canvas, false); };
  gc.roundWinPanelYou = hidden("roundWinPanelYou");
  gc.roundWinPanelCPU = hidden("roundWinPanelCPU");
  gc.roundWinPanel1 = hidden("roundWinPanel1");
  gc.roundWinPanel2 = hidden("roundWinPanel2");
  gc.roundWinPanelBlue = hidden("roundWinPanelBlue");
  gc.roundWinPanelRed = hidden("roundWinPanelRed");
  gc.KO_Panel = hidden("KO_Panel");
  GameObject* win = hidden("winPartGame");
  gc.winPartGame = win;
  gc.winPanel3D_1 = kit.object("winPanel3D_1", win, false);
  gc.winPanel3D_2 = kit.object("winPanel3D_2", win, false);
  gc.winPanel3D_YOU = kit.object("winPanel3D_YOU", win, false);
  gc.winPanel3D_CPU = kit.object("winPanel3D_CPU", win, false);
  gc.EndGamePlayer2orCpu = kit.text("EndGamePlayer2orCpu", win, "P2");
  kit.button("RematchButton", win, "FightAgain");
  kit.button("MenuButton", win, "Menu");
}

// The main panel is hidden, but tutorPanel1 and tutorPanel2 are active inside it, so they are what
// shows when the main panel alone is switched on. Each other panel needs its own switch.
void buildTutorial(PartySceneKit& kit, GameObject* canvas) {
  GameControl& gc = *kit.gc;
  GameObject* main = kit.object("tutorPanelMain", canvas, false);
  gc.tutorPanelMain = main;
  gc.tutorPanelAnim = kit.clipPlayer(main, "gamePanelDown", 0.5f);
  auto panel = [&](const char* name, bool active) { return kit.object(name, main, active); };
  gc.tutorPanel1 = panel("tutorPanel1", true);
  gc.tutorPanel2 = panel("tutorPanel2", true);
  gc.tutorPanelFor1p = panel("tutorPanelFor1p", false);
  gc.tutorPanelForBomber1p = panel("tutorPanelForBomber1p", false);
  gc.tutorPanelForShooter1p = panel("tutorPanelForShooter1p", false);
  gc.tutorBombPanel1 = panel("tutorBombPanel1", false);
  gc.tutorBombPanel2 = panel("tutorBombPanel2", false);
  gc.tutorShooterPanel1 = panel("tutorShooterPanel1", false);
  gc.tutorShooterPanel2 = panel("tutorShooterPanel2", false);
  gc.tutorRunnerPanel1 = panel("tutorRunnerPanel1", false);
  gc.tutorRunnerPanel2 = panel("tutorRunnerPanel2", false);
  gc.tutorRunnerPanel1Ekstra = panel("tutorRunnerPanel1Ekstra", false);
  gc.tutorFighterPanel1 = panel("tutorFighterPanel1", false);
  gc.tutorFighterPanel2 = panel("tutorFighterPanel2", false);
  gc.tutorFighterPanel1Ekstra = panel("tutorFighterPanel1Ekstra", false);
  gc.tutorSniperPanel1 = panel("tutorSniperPanel1", false);
  gc.tutorSniperPanel2 = panel("tutorSniperPanel2", false);
  gc.tutorSniperPanel1Ekstra = panel("tutorSniperPanel1Ekstra", false);
}
}  // namespace

// Needs kit.gc, so the controller must be built before. The builders for one canvas run in a
// chosen order, because elements made later are drawn over earlier ones.
void buildMatchInterface(PartySceneKit& kit) {
  GameControl& gc = *kit.gc;
  GameObject* canvas = kit.object("Canvas");
  canvas->addComponent<RectTransform>();
  canvas->addComponent<Canvas>();
  // Later builders depend on this: buildMatchServices dereferences it, and the fighter and sniper
  // games hang their panels on it.
  kit.canvas = canvas;

  buildIntro(kit, canvas);
  // Pause, resume and the go panel after an advert draw over the rest of
  // the match's interface and over the end room.
  GameObject* buttons = kit.object("CanvasPauseAndGo");
  buttons->addComponent<RectTransform>();
  buttons->addComponent<Canvas>()->sortingOrder = kOverEndRoom;
  // Hidden at first, and the pause button is its child, so the button can be pressed only while
  // this panel is shown.
  GameObject* game = kit.object("gamePanel", buttons, false);
  gc.gamePanel = game;
  GameObject* pauseButton = kit.button("PauseButton", game, "pauseFight");

  GameObject* pause = kit.object("pausePanel", buttons, false);
  gc.pausePanel = pause;
  GameObject* resumeButton = kit.button("ResumeButton", pause, "resumeFight");
  kit.button("RematchButton", pause, "FightAgain");
  kit.button("MenuButton", pause, "Menu");

  GameObject* go = kit.object("goPanel", buttons, false);
  gc.goPanel = go;
  GameObject* goButton = kit.button("GoButton", go, "goButton");
  // The buttons around an advert: pause, resume and the go panel after it.
  stretchedOnScreen(*game, kClear);
  game->getComponent<Image>()->raycastTarget = false;  // the joysticks lie under it
  onScreen(*pauseButton, {1, 1}, {-90, -90}, {110, 110}, kButton);
  stretchedOnScreen(*pause, kOverlay);
  onScreen(*resumeButton, {0.5f, 0.5f}, {0, 120}, {400, 140}, kButton);
  stretchedOnScreen(*go, kOverlay);
  onScreen(*goButton, {0.5f, 0.5f}, {0, 0}, {400, 160}, kGo);

  // The panel is active from the start, while its "+ 10" text is made hidden and waits to be
  // switched on.
  GameObject* coins = kit.object("coinpanel", canvas);
  gc.coinpanel = coins;
  Text* flashText = kit.text("MoneyTextGame", coins, "+ 10", false);
  kit.animator(&flashText->gameObject(), {"earnmoney"}, {});
  gc.MoneyTextGame = &flashText->gameObject();
  gc.MoneyTextADD = &kit.text("MoneyTextADD", coins, "0")->gameObject();
  // A taken coin's flight starts on the canvas where the coin was seen and
  // ends at the wallet, at the top of the screen.
  ui::createElement(kit.engine, "TargetCoinEffect", coins->transform(), {60, 60})
      ->setLocalPosition(Vec3(0, kCoinTargetFromCentre, 0));

  GameObject* controls = kit.object("ControlUI", canvas);
  gc.ControlUI = controls;
  buildMatchControls(kit, *controls);
  gc.bombTimePanel = kit.object("bombTimePanel", canvas, false);
  // A child of gamePanel, so this label comes and goes with the pause button and is drawn on the
  // upper canvas.
  gc.LightPlayer2orCpu = kit.text("LightPlayer2orCpu", game, "P2");
  buildBars(kit, canvas);
  buildStars(kit, canvas);
  buildBanners(kit, canvas);
  buildTutorial(kit, canvas);

  // Two nested animators answer the same trigger name. The outer object carries the inner one
  // along, so movement and scale can be animated apart and still add up.
  GameObject* goal = kit.object("goalText", canvas);
  gc.goalTextMoveAnim = kit.animator(goal, {}, {"Goal"});
  gc.goalTextScaleAnim = kit.animator(kit.object("goalTextScale", goal), {}, {"Goal"});

  // Over the rest of the interface, under the loading curtain.
  ui::createElement(kit.engine, "CanvasCoinEffect", canvas->transform(), canvas->getComponent<Canvas>()->size());
  // Made after the coin effect's layer, so the curtain is drawn above it.
  gc.loadingAnim = kit.animator(kit.object("loadingPanel", canvas), {"loadUp", "loadDown"}, {});
  gc.musicAnimator = kit.animator(kit.object("musicVolume", canvas), {"down"}, {});
}

}  // namespace pd
