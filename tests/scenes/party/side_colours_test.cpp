// Every avatar of every game wears its side's colour: blue for player 1,
// red for player 2 and the computer, on the views of its body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/keys/store_keys.h"
#include "core/avatar/player_settings.h"
#include "core/avatar/body_parts.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd {
namespace {

using Slot = Ref<PlayerSettings> GameControl::*;
// The slots are pointers to members, so a row names where an avatar is kept without needing a
// loaded scene. They are resolved later against the controller of whichever scene the row belongs
// to. The game text only labels failures.
struct Triplet {
  const char* game;
  const char* scene;
  Slot p1, p2, bot;
};
// A game is checked only if it has a row here, and its scene must be the one whose controller
// fills those three slots.
const Triplet kTriplets[] = {
    {"hammer", scene_names::Game, &GameControl::playerSettingsHammer1, &GameControl::playerSettingsHammer2,
     &GameControl::playerSettingsHammerBot},
    {"slicer", scene_names::Game, &GameControl::playerSettingsSlicer1, &GameControl::playerSettingsSlicer2,
     &GameControl::playerSettingsSlicerBot},
    {"hunter", scene_names::Game, &GameControl::playerSettingsHunter1, &GameControl::playerSettingsHunter2,
     &GameControl::playerSettingsHunterBot},
    {"soccer", scene_names::Game, &GameControl::playerSettingsSoccer1, &GameControl::playerSettingsSoccer2,
     &GameControl::playerSettingsSoccerBot},
    {"catcher", scene_names::Game, &GameControl::playerSettingsChicken1, &GameControl::playerSettingsChicken2,
     &GameControl::playerSettingsChickenBot},
    {"bomber", scene_names::Game, &GameControl::playerSettingsBomber1, &GameControl::playerSettingsBomber2,
     &GameControl::playerSettingsBomberBot},
    {"shooter", scene_names::Game, &GameControl::playerSettingsShooter1, &GameControl::playerSettingsShooter2,
     &GameControl::playerSettingsShooterBot},
    {"finder", scene_names::Game, &GameControl::playerSettingsFinder1, &GameControl::playerSettingsFinder2,
     &GameControl::playerSettingsFinderBot},
    {"drop", scene_names::Game, &GameControl::playerSettingsDrop1, &GameControl::playerSettingsDrop2,
     &GameControl::playerSettingsDropBot},
    {"restaurant", scene_names::Game2, &GameControl::playerSettingsBurger1, &GameControl::playerSettingsBurger2,
     &GameControl::playerSettingsBurgerBot},
    {"runner", scene_names::Game2, &GameControl::playerSettingsRunner1, &GameControl::playerSettingsRunner2,
     &GameControl::playerSettingsRunnerBot},
    {"fighter", scene_names::Game2, &GameControl::playerSettingsFighter1, &GameControl::playerSettingsFighter2,
     &GameControl::playerSettingsFighterBot},
    {"sniper", scene_names::Game2, &GameControl::playerSettingsSniper1, &GameControl::playerSettingsSniper2,
     &GameControl::playerSettingsSniperBot},
};

// The views of the body: on its parts and on what sits right on them (a
// stand-in body), not on what it carries (a hammer).
std::vector<MeshRenderer*> bodyViews(const PlayerSettings& avatar) {
  std::vector<MeshRenderer*> out;
  auto take = [&](const GameObject& g) {
    // An object without a renderer adds nothing, so an empty result means that no body part is
    // drawn at all.
    if (auto* v = g.getComponent<MeshRenderer>()) out.push_back(v);
  };
  // A name the avatar does not have is skipped, so bodies with fewer parts can be checked too.
  for (const char* name : body_part::names)
    if (Transform* part = avatar.transform().find(name)) {
      take(part->gameObject());
      // Goes one level down only; anything hanging deeper below a part is left out.
      for (Transform* on : part->children()) take(on->gameObject());
    }
  return out;
}

// A view with no material counts as white, which matches neither side's blue or red and so fails
// the comparison.
Color drawn(const MeshRenderer& v) { return v.sharedMaterial() ? v.sharedMaterial()->color : Color::white(); }

// The game number is stored before the load, and the controller is looked up after one frame. It
// belongs to the runner's engine, so this object must outlive every avatar or view taken from it.
struct Loaded {
  HeadlessRunner runner;
  GameControl* gc = nullptr;
  explicit Loaded(const char* scene, int game) {
    registerScenes(runner.engine());
    runner.engine().store().setInt(keys::whatGame, game);
    runner.load(scene);
    runner.frames(1);
    gc = runner.engine().findObjectOfType<GameControl>();
  }
};

TEST(SideColours, EveryAvatarOfEveryGameWearsItsSide) {
  log::setPrintLevel(log::Level::Warning);
  // Two loads serve all the rows: only games 1 and 12 are played, yet the avatars of the other
  // games in each scene must be present and coloured as well.
  Loaded first(scene_names::Game, 1), second(scene_names::Game2, 12);
  for (const Triplet& t : kTriplets) {
    // The names are compared by address, which works because the rows hold the very same
    // constants.
    GameControl& gc = *(t.scene == scene_names::Game ? first.gc : second.gc);
    // The computer takes player 2's place, so it is expected in side 2's colour.
    for (auto [slot, side, who] : {std::tuple{t.p1, 1, "player 1"}, {t.p2, 2, "player 2"}, {t.bot, 2, "computer"}}) {
      SCOPED_TRACE(std::string(t.game) + " " + who);
      const PlayerSettings* avatar = (gc.*slot).get();
      ASSERT_NE(avatar, nullptr);
      auto views = bodyViews(*avatar);
      // Without this, an avatar with no views would pass, since the loop below would have nothing
      // to compare.
      ASSERT_FALSE(views.empty()) << "nothing of the body is drawn";
      for (const MeshRenderer* v : views) EXPECT_EQ(drawn(*v), sideColour(side)) << v->gameObject().name;
    }
  }
  // If the two sides shared a colour, an avatar dressed for the wrong side would go unnoticed
  // above.
  EXPECT_NE(sideColour(1), sideColour(2));
}

// The hidden body mesh carries the knock-out's red tint; the parts show it
// over their side colour for its three seconds, then the side colour again.
TEST(SideColours, AKnockOutTintShowsOnThePartsAndLeavesTheSideColour) {
  log::setPrintLevel(log::Level::Warning);
  Loaded round(scene_names::Game, 1);
  ASSERT_TRUE(round.runner.until([&] { return round.gc->isStarted; }, 5));
  PlayerSettings& avatar = *round.gc->playerSettingsHammer2;
  const MeshRenderer& head = *avatar.Head->getComponent<MeshRenderer>();
  // What a knock-out sets; the round itself goes on.
  avatar.DieEffect = true;
  // Half a second is well inside the tint's three seconds.
  round.runner.seconds(0.5f);
  const Color blood = Color::fromBytes(255, 126, 126), side = sideColour(2);
  // The tint multiplies the side colour channel by channel. Red is kept whole (255/255), while
  // green and blue fall to about 0.49 (126/255), so a green of 0.4 would be drawn as about 0.2.
  EXPECT_EQ(drawn(head), Color(side.r * blood.r, side.g * blood.g, side.b * blood.b));
  // This brings the total to 3.5 seconds since the flag was set, past the end of the tint.
  round.runner.seconds(3);
  EXPECT_EQ(drawn(head), side);
}

}  // namespace
}  // namespace pd
