// The mini-games of "2_GameScene-2": restaurant, runner, fighter and sniper,
// each root hidden until the match controller picks it.
#include <memory>
#include <string>
#include <vector>

#include "core/avatar/player_settings.h"
#include "core/controls/game_button_scene.h"
#include "core/match/game_control.h"
#include "minigames_second/fighter/fighter_bot_controller.h"
#include "minigames_second/fighter/fighter_control.h"
#include "minigames_second/fighter/figth_capsule_control.h"
#include "minigames_second/restaurant/area_control.h"
#include "minigames_second/restaurant/burger_bot_controller.h"
#include "minigames_second/restaurant/burger_control.h"
#include "minigames_second/runner/runner_bot_controller.h"
#include "minigames_second/runner/runner_control.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "minigames_second/sniper/sniper_bot_controller.h"
#include "minigames_second/sniper/sniper_control.h"
#include "platform/anim/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/fighter/fighter_field.h"
#include "scenes/party/party_fields.h"
#include "scenes/party/party_scene_kit.h"
#include "scenes/restaurant/restaurant_field.h"
#include "scenes/runner/runner_field.h"
#include "scenes/sniper/sniper_field.h"

namespace pd {

namespace {
constexpr int kServingAreas = 4;
constexpr int kServingAreasOfSide2 = 2;  // the ones the computer serves

// The light version: a hidden root with avatars and bare components, enough to fill the
// controller's fields. The full version is restaurantField.
void restaurant(PartySceneKit& kit, GameControl& gc) {
  auto [root, t] = kit.gameRoot("burgerGame", gc.burgerGame, "Burger", gc.playerSettingsBurger1,
                                gc.playerSettingsBurger2, gc.playerSettingsBurgerBot);
  eachAvatar(t, [](PlayerSettings& p) { p.isBurger = true; });
  gc.burgerControl = kit.add<burgerControl>("burgerControl", root);
  gc.burgerBotController = kit.add<BurgerBotController>("burgerBot", root);
  for (int i = 0; i < kServingAreas; ++i)
    gc.areaControls.push_back(kit.add<areaControl>("area" + std::to_string(i), root));
  // Not the length of the list: four areas are stored above, but the count is 2, the computer's
  // share.
  gc.areaControlCount = kServingAreasOfSide2;
}

void runner(PartySceneKit& kit, GameControl& gc) {
  auto [root, t] = kit.gameRoot("runnerGame", gc.runnerGame, "Runner", gc.playerSettingsRunner1,
                                gc.playerSettingsRunner2, gc.playerSettingsRunnerBot);
  gc.runnerControl = kit.add<runnerControl>("runnerControl", root);
  gc.runnerBotController = kit.add<RunnerBotController>("runnerBot", root);
  // Has no parent, so it stays active and keeps its place while runnerGame is hidden. It lies 14
  // up and 18 back from the origin.
  GameObject* camPos = kit.object("camRunnerPos", nullptr);
  camPos->transform().setPosition(Vec3(0, 14, -18));
  gc.camRunnerPos = &camPos->transform();
}

// The lives panel: each side's two life icons, whose animator drops one at
// "PowerDown2" and the other at "PowerDown3".
void fighterPowerPanel(PartySceneKit& kit, GameControl& gc) {
  // Hangs on the canvas and not on the game's root, so showing or hiding the root does not affect
  // it.
  GameObject* panel = kit.object("fighterPowerPanel", kit.canvas, false);
  gc.fighterPowerPanel = panel;
  auto* whole = panel->addComponent<RectTransform>();
  whole->setAnchors({0, 0}, {1, 1});
  whole->setSizeDelta({0, 0});
  // The sides are mirrored: side 1 hangs from the top left corner with x = 110, side 2 from the
  // top right with x = -110, both 130 down.
  for (int side : {1, 2}) {
    const std::string p = "p" + std::to_string(side);
    GameObject* icons = kit.object(p + "PowerAnim", panel);
    RectTransform* r = icons->addComponent<RectTransform>();
    r->setAnchors({side == 1 ? 0.0f : 1.0f, 1}, {side == 1 ? 0.0f : 1.0f, 1});
    r->setSizeDelta({140, 60});
    r->setAnchoredPosition({side == 1 ? 110.0f : -110.0f, -130});
    std::vector<Ref<GameObject>>& lives = side == 1 ? gc.p1Powers : gc.p2Powers;
    // Each side needs its own graph, because the curves name that side's icons, such as
    // "p1Power1".
    auto graph = std::make_shared<AnimatorController>();
    graph->parameters = {{"PowerDown2", AnimatorParameter::Trigger}, {"PowerDown3", AnimatorParameter::Trigger}};
    // The state names count the icons left. "Two" has no curves and leaves both at full size.
    graph->states.push_back({"Two", AnimationClip{"Two", 1, WrapMode::Loop}});
    for (int i = 0; i < 2; ++i) {
      // The centres are 64 apart and each icon is 50 wide, which leaves a gap of 14. Index 0 is
      // the left icon on both sides; this order is not mirrored.
      RectTransform* life = ui::createElement(kit.engine, p + "Power" + std::to_string(i), icons->transform(), {50, 50});
      life->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      life->setAnchoredPosition({i == 0 ? -32.0f : 32.0f, 0});
      life->gameObject().addComponent<Image>()->color = sideColour(side);
      lives.push_back(&life->gameObject());
    }
    // ClampForever holds the last key, so an icon that has shrunk to nothing stays that way after
    // the 0.2 s are over.
    AnimationClip one{"One", 0.2f, WrapMode::ClampForever}, none{"None", 0.2f, WrapMode::ClampForever};
    const std::string second = p + "Power1", first = p + "Power0";
    one.curves(second).localScale = {{0, Vec3(1)}, {0.2f, Vec3(0)}};
    // Keeps the second icon at zero while the first one shrinks. This clip has to say so itself,
    // since the curve that removed the icon belongs to "One".
    none.curves(second).localScale = {{0, Vec3(0)}};
    none.curves(first).localScale = {{0, Vec3(1)}, {0.2f, Vec3(0)}};
    graph->states.push_back({"One", one});
    graph->states.push_back({"None", none});
    graph->transitions.push_back({"", "One", {{"PowerDown2"}}});
    graph->transitions.push_back({"", "None", {{"PowerDown3"}}});
    auto* anim = icons->addComponent<Animator>();
    anim->controller = graph;
    (side == 1 ? gc.p1PowerAnimator : gc.p2PowerAnimator) = anim;
  }
}

// The light version. The capsules are children of the avatars, so they move with them, and the
// computer's capsule is hidden along with its avatar.
void fighter(PartySceneKit& kit, GameControl& gc) {
  auto [root, t] = kit.gameRoot("fighterGame", gc.fighterGame, "Fighter", gc.playerSettingsFighter1,
                                gc.playerSettingsFighter2, gc.playerSettingsFighterBot);
  fighterControl* referee = kit.add<fighterControl>("fighterControl", root);
  referee->wallColorControl = kit.add<wallColorControl>("backWall", root);
  gc.fighterControl = referee;
  gc.fightCapsuleControl1 = kit.add<figthCapsuleControl>("fighterCapsule1", &t.p1->gameObject());
  gc.fightCapsuleControl2 = kit.add<figthCapsuleControl>("fighterCapsule2", &t.p2->gameObject());
  gc.fightCapsuleControlBot = kit.add<figthCapsuleControl>("fighterCapsuleBot", &t.bot->gameObject());
  gc.fighterBotController = kit.add<FighterBotController>("fighterBot", root);
  // The panel lies outside the root, so both the light and the full builder must make it. Only one
  // of the two runs for a scene, so there is one panel.
  fighterPowerPanel(kit, gc);
}

// The playable field, its buttons bound, with the same lives panel.
void fighterField(PartySceneKit& kit, GameControl& gc) {
  FighterButtons buttons;
  // The button layout must already be in the scene. If none is found the buttons keep their
  // initial values and the field is built all the same.
  if (const auto* layout = kit.engine.findObjectOfType<GameButton_Scene>()) {
    buttons.player1 = layout->GameFighterButtonP1.get();
    buttons.player2 = layout->GameFighterButtonP2.get();
    buttons.player1Reverse = layout->GameFighterButtonP1Reverse.get();
    buttons.player2Reverse = layout->GameFighterButtonP2Reverse.get();
  }
  buildFighterField(kit.engine, gc, buttons);
  fighterPowerPanel(kit, gc);
}

// The light version. The follow targets match the avatars' starting state: the one for player 2 is
// active, the one for the computer hidden.
void sniper(PartySceneKit& kit, GameControl& gc) {
  auto [root, t] = kit.gameRoot("sniperGame", gc.sniperGame, "Sniper", gc.playerSettingsSniper1,
                                gc.playerSettingsSniper2, gc.playerSettingsSniperBot);
  gc.sniperControl = kit.add<sniperControl>("sniperControl", root);
  gc.gunPressControl1 = kit.add<gunPressControl>("gunPress1", root);
  gc.gunPressControl2 = kit.add<gunPressControl>("gunPress2", root);
  gc.gunPressControlBot = kit.add<gunPressControl>("gunPressBot", root);
  gc.sniperTargetFollow2 = kit.object("sniperTargetFollow2", root);
  gc.sniperTargetFollowBot = kit.object("sniperTargetFollowBot", root, false);
  gc.sniperBotController = kit.add<SniperBotController>("sniperBot", root);
  // A child of the canvas, so it is hidden on its own and does not follow the game's root.
  gc.sniperBulletPanel = kit.object("sniperBulletPanel", kit.canvas, false);
}

// Passes the kit's joysticks on as they are, which means null pointers if none have been set by
// then.
void restaurantField(PartySceneKit& kit, GameControl& gc) {
  buildRestaurantField(kit.engine, gc, kit.joystickP1, kit.joystickP2);
}

// The joysticks come from the kit and the jump buttons from the scene's button layout. Without a
// layout only the joysticks are filled in, and the field is still built.
void runnerField(PartySceneKit& kit, GameControl& gc) {
  const GameButton_Scene* b = kit.engine.findObjectOfType<GameButton_Scene>();
  RunnerControls c{kit.joystickP1, kit.joystickP2};
  if (b) {
    c.jump1 = b->GameRunnerButtonP1.get();
    c.jump2 = b->GameRunnerButtonP2.get();
    c.jump1Reverse = b->GameRunnerButtonP1Reverse.get();
    c.jump2Reverse = b->GameRunnerButtonP2Reverse.get();
  }
  buildRunnerField(kit.engine, gc, c);
}

// Gathers its controls as runnerField does, with fire buttons in place of jump buttons. It also
// passes the canvas, so kit.canvas has to be set first.
void sniperField(PartySceneKit& kit, GameControl& gc) {
  const GameButton_Scene* b = kit.engine.findObjectOfType<GameButton_Scene>();
  SniperControls c{kit.joystickP1, kit.joystickP2};
  c.canvas = kit.canvas;
  if (b) {
    c.fire1 = b->GameSniperButtonP1.get();
    c.fire2 = b->GameSniperButtonP2.get();
    c.fire1Reverse = b->GameSniperButtonP1Reverse.get();
    c.fire2Reverse = b->GameSniperButtonP2Reverse.get();
  }
  buildSniperField(kit.engine, gc, c);
}

// A game's full field replaces its light root when it is the one played.
constexpr PartyField kSecondSceneFields[] = {
    {GameId::Restaurant, restaurantField, restaurant},
    {GameId::Runner, runnerField, runner},
    {GameId::Fighter, fighterField, fighter},
    {GameId::Sniper, sniperField, sniper},
};

}  // namespace

// The span refers to a constant with static lifetime, so it stays valid after the call and its
// entries keep their addresses, which buildPartyFields compares.
std::span<const PartyField> secondSceneFields() { return kSecondSceneFields; }

// Comes after the match core, because the builders dereference kit.gc and attach panels to
// kit.canvas.
void buildSecondSceneGames(PartySceneKit& kit) { buildPartyFields(kit, secondSceneFields()); }

}  // namespace pd
