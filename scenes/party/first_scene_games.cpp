// The mini-games of "2_GameScene": each root starts hidden with its three
// avatars and the controllers and computer opponents the match controller
// starts. Their own content comes with each game.
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/bomber/bomber_control.h"
#include "minigames_first/bomber/roof_bomb.h"
#include "minigames_first/bomber/tank_control.h"
#include "minigames_first/cars/car_controller.h"
#include "minigames_first/cars/soccer_bot_controller.h"
#include "minigames_first/catcher/chicken_bot_controller.h"
#include "minigames_first/finder/bomb_shape_control.h"
#include "minigames_first/finder/finder_bot_controller.h"
#include "minigames_first/finder/finder_control.h"
#include "minigames_first/hunter/arbalet_control.h"
#include "minigames_first/hunter/hunter_bot_controller.h"
#include "minigames_first/hunter/pin_spawn_control.h"
#include "minigames_first/shooter/shooter_bot_controller.h"
#include "minigames_first/slicer/gun_control.h"
#include "minigames_first/slicer/slicer_bot_controller.h"
#include "core/hammer/bot_controller.h"
#include "scenes/bomber/bomber_field.h"
#include "scenes/cars/drop_field.h"
#include "scenes/cars/soccer_field.h"
#include "scenes/catcher/catcher_field.h"
#include "scenes/finder/finder_field.h"
#include "scenes/hammer/hammer_field.h"
#include "scenes/hunter/hunter_field.h"
#include "scenes/party/party_fields.h"
#include "scenes/party/party_scene_kit.h"
#include "scenes/shooter/shooter_field.h"
#include "scenes/slicer/slicer_field.h"

namespace pd {

namespace {
// This and the functions like it below fit each game's builder to the one signature the table
// needs. The sticks are read from the kit at the moment of the call, so the on-screen controls
// must have set them before a field is built. The empty braces leave that argument at its default
// value.
void hammerField(PartySceneKit& kit, GameControl& gc) {
  buildHammerField(kit.engine, gc, {}, HammerSticks{kit.joystickP1, kit.joystickP2});
}

void finderField(PartySceneKit& kit, GameControl& gc) {
  buildFinderField(kit.engine, gc, {}, FinderSticks{kit.joystickP1, kit.joystickP2});
}

void hunterField(PartySceneKit& kit, GameControl& gc) {
  buildHunterField(kit.engine, gc, {}, HunterSticks{kit.joystickP1, kit.joystickP2});
}

void slicerField(PartySceneKit& kit, GameControl& gc) {
  buildSlicerField(kit.engine, gc, {}, SlicerSticks{kit.joystickP1, kit.joystickP2});
}

void catcherField(PartySceneKit& kit, GameControl& gc) {
  buildCatcherField(kit.engine, gc, {}, CatcherSticks{kit.joystickP1, kit.joystickP2});
}

// Soccer and drop hand their sticks over in the same type, as both are driven with cars.
void soccerField(PartySceneKit& kit, GameControl& gc) {
  buildSoccerField(kit.engine, gc, {}, CarSticks{kit.joystickP1, kit.joystickP2});
}

void dropField(PartySceneKit& kit, GameControl& gc) {
  buildDropField(kit.engine, gc, {}, CarSticks{kit.joystickP1, kit.joystickP2});
}

// The one field here that is built without the kit's sticks.
void shooterField(PartySceneKit& kit, GameControl& gc) { buildShooterField(kit.engine, gc); }

void bomberField(PartySceneKit& kit, GameControl& gc) {
  buildBomberField(kit.engine, gc, {}, BomberSticks{kit.joystickP1, kit.joystickP2});
}

// Light roots follow one pattern: gameRoot gets the match controller's slots for the root and the
// three avatars, and returns both for the steps after it. The other games then flag their avatars
// with the kind of game; hammer sets no such flag and uses the root alone.
void hammer(PartySceneKit& kit, GameControl& gc) {
  auto [root, t] = kit.gameRoot("hammerGame", gc.hammerGame, "Hammer", gc.playerSettingsHammer1,
                                gc.playerSettingsHammer2, gc.playerSettingsHammerBot);
  gc.hammerBot = kit.add<BotController>("hammerBot", root);
}

void slicer(PartySceneKit& kit, GameControl& gc) {
  auto [root, t] = kit.gameRoot("slicerGame", gc.slicerGame, "Slicer", gc.playerSettingsSlicer1,
                                gc.playerSettingsSlicer2, gc.playerSettingsSlicerBot);
  // The flag goes on the computer's avatar as well as on both players, so code that reads it need
  // not ask who is playing.
  eachAvatar(t, [](PlayerSettings& p) { p.isSlicer = true; });
  gc.gunControl = kit.add<GunControl>("FruitGun", root);
  gc.slicerBot = kit.add<slicerBotController>("slicerBot", root);
}

void hunter(PartySceneKit& kit, GameControl& gc) {
  auto [root, t] = kit.gameRoot("hunterGame", gc.hunterGame, "Hunter", gc.playerSettingsHunter1,
                                gc.playerSettingsHunter2, gc.playerSettingsHunterBot);
  eachAvatar(t, [](PlayerSettings& p) { p.isHunter = true; });
  gc.hunterBot = kit.add<hunterBotController>("hunterBot", root);
  // Each arbalet is a child of its own avatar, so it moves and hides with that avatar. The
  // opponent's controller and the pin spawner belong to the whole game and hang on the root.
  gc.arbalet1 = kit.add<arbaletControl>("arbalet1", &t.p1->gameObject());
  gc.arbalet2 = kit.add<arbaletControl>("arbalet2", &t.p2->gameObject());
  gc.arbaletBot = kit.add<arbaletControl>("arbaletBot", &t.bot->gameObject());
  gc.pinSpawnControl = kit.add<PinSpawnControl>("PinSpawn", root);
}

// Soccer and drop share the car set-up: a car per player, the computer's
// car hidden until one-player mode shows it, and the police car.
Ref<soccerBotController> cars(PartySceneKit& kit, GameObject* root, const AvatarTriplet& t, const std::string& game,
                              Ref<PlayerSettings>& police) {
  // The triplet is const, but it only refers to the avatars, so they can still be given their
  // cars. The game's name goes in front of each object's name, as in "SoccerCarP1" and
  // "DropCarP1", which keeps the two sets apart.
  t.p1->carController = kit.add<carController>(game + "CarP1", root);
  t.p2->carController = kit.add<carController>(game + "CarP2", root);
  soccerBotController* bot = kit.add<soccerBotController>(game + "BotCar", root, false);
  // The police driver is a fourth PlayerSettings outside the triplet. A loop over the avatars does
  // not reach it, so its isSoccer flag and its link to the match controller are set by hand here.
  PlayerSettings* cop = kit.object(game + "Police", root)->addComponent<PlayerSettings>();
  cop->PoliceCar = true;
  cop->isSoccer = true;
  cop->gameControl = kit.gc;
  cop->carController = kit.add<carController>(game + "PoliceCar", root);
  // There are two results: the police driver goes out through the reference and the computer's car
  // through the return value. Soccer and drop keep them in different fields of the match
  // controller, so the caller names both.
  police = cop;
  return bot;
}

void soccer(PartySceneKit& kit, GameControl& gc) {
  auto [root, t] = kit.gameRoot("soccerGame", gc.soccerGame, "Soccer", gc.playerSettingsSoccer1,
                                gc.playerSettingsSoccer2, gc.playerSettingsSoccerBot);
  eachAvatar(t, [](PlayerSettings& p) { p.isSoccer = true; });
  gc.soccerBot = cars(kit, root, t, "Soccer", gc.playerSettingsPolice);
}

void drop(PartySceneKit& kit, GameControl& gc) {
  auto [root, t] = kit.gameRoot("dropGame", gc.dropGame, "Drop", gc.playerSettingsDrop1, gc.playerSettingsDrop2,
                                gc.playerSettingsDropBot);
  // Drop uses soccer's flag because its avatars drive cars too. The flag alone therefore cannot
  // tell the two games apart.
  eachAvatar(t, [](PlayerSettings& p) { p.isSoccer = true; });
  gc.DropBot = cars(kit, root, t, "Drop", gc.playerSettingsPoliceDrop);
}

void catcher(PartySceneKit& kit, GameControl& gc) {
  // The avatars and the computer opponent go by "Chicken" here, while the root and the table below
  // say catcher. A search for one name misses the other.
  auto [root, t] = kit.gameRoot("catcherGame", gc.catcherGame, "Chicken", gc.playerSettingsChicken1,
                                gc.playerSettingsChicken2, gc.playerSettingsChickenBot);
  eachAvatar(t, [](PlayerSettings& p) { p.isChatcher = true; });
  gc.chickenBotController = kit.add<chickenBotController>("chickenBot", root);
}

void bomber(PartySceneKit& kit, GameControl& gc) {
  auto [root, t] = kit.gameRoot("bomberGame", gc.bomberGame, "Bomber", gc.playerSettingsBomber1,
                                gc.playerSettingsBomber2, gc.playerSettingsBomberBot);
  eachAvatar(t, [](PlayerSettings& p) { p.isBomber = true; });
  t.p1->tankControl = kit.add<tankControl>("TankP1", root);
  // Side 2's tank carries player 2 or the computer.
  tankControl* tank2 = kit.add<tankControl>("TankP2", root);
  t.p2->tankControl = tank2;
  t.bot->tankControl = tank2;
  // Three references now lead to this one tank: player 2's, the computer avatar's and the match
  // controller's. A change made through one of them shows through all three.
  gc.botTankControl = tank2;
  gc.roofBomb = kit.add<roofBomb>("roofBomb", root);
  gc.bomberControl = kit.add<bomberControl>("bomberControl", root);
}

void shooter(PartySceneKit& kit, GameControl& gc) {
  auto [root, t] = kit.gameRoot("shooterGame", gc.shooterGame, "Shooter", gc.playerSettingsShooter1,
                                gc.playerSettingsShooter2, gc.playerSettingsShooterBot);
  eachAvatar(t, [](PlayerSettings& p) { p.isShooter = true; });
  // Player 1 can face either opponent, so it holds a link to each. Player 2 and the computer both
  // face player 1 alone, so one link is enough for them.
  t.p1->otherPlayer = t.p2;
  t.p1->otherBot = t.bot;
  t.p2->otherPlayer = t.p1;
  t.bot->otherPlayer = t.p1;
  gc.shooterBotController = kit.add<ShooterBotController>("shooterBot", root);
}

void finder(PartySceneKit& kit, GameControl& gc) {
  auto [root, t] = kit.gameRoot("finderGame", gc.finderGame, "Finder", gc.playerSettingsFinder1,
                                gc.playerSettingsFinder2, gc.playerSettingsFinderBot);
  eachAvatar(t, [](PlayerSettings& p) { p.isFinder = true; });
  gc.finderBotController = kit.add<finderBotController>("finderBot", root);
  gc.finderControl = kit.add<finderControl>("finderControl", root);
  // The shapes are appended, not assigned, so running this twice on one match controller would
  // leave six entries instead of three. Their order matches their names, from bombShape0 to
  // bombShape2.
  for (int i = 0; i < 3; ++i) gc.bombShapes.push_back(kit.add<bombShapeControl>("bombShape" + std::to_string(i), root));
}

// A game's full field replaces its light root when it is the one played.
constexpr PartyField kFirstSceneFields[] = {
    {GameId::Hammer, hammerField, hammer},
    {GameId::Slicer, slicerField, slicer},
    {GameId::Hunter, hunterField, hunter},
    {GameId::Soccer, soccerField, soccer},
    {GameId::Catcher, catcherField, catcher},
    {GameId::Bomber, bomberField, bomber},
    {GameId::Shooter, shooterField, shooter},
    {GameId::Finder, finderField, finder},
    {GameId::Drop, dropField, drop},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run and callers may keep it.
std::span<const PartyField> firstSceneFields() { return kFirstSceneFields; }

// Uses the same table that firstSceneFields gives out, so the two cannot drift apart. A new game
// needs its own row there, with its id, its field function and its light root function, to be
// built through this call.
void buildFirstSceneGames(PartySceneKit& kit) { buildPartyFields(kit, firstSceneFields()); }

}  // namespace pd
