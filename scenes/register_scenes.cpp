/*
 * Hands the engine's scene manager a name, an index and a builder function for each of seven
 * scenes, then calls registerPartyGames with the same engine. No builder is called here, so
 * registering creates no scene objects.
 */
#include "scenes/register_scenes.h"

#include "platform/core/engine.h"
#include "platform/scene/scene_manager.h"
#include "scenes/party/party_games.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_names.h"

namespace pd {

void registerScenes(Engine& engine) {
  using namespace scene_names;
  SceneManager& s = engine.scenes();
  s.add(Start, StartIndex, buildStartScene);
  s.add(Menu, MenuIndex, buildMenuScene);
  s.add(Game, GameIndex, buildGameScene);
  s.add(Boxing, BoxingIndex, buildBoxingScene);
  s.add(Game2, Game2Index, buildGameScene2);
  s.add(Consent, ConsentIndex, buildConsentScene);
  s.add(BoxingMenu, BoxingMenuIndex, buildBoxingMenuScene);
  registerPartyGames(engine);
}

}  // namespace pd
