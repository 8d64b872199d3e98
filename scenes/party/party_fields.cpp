/*
 * Builds one full mini-game field for the stored game and light roots for the scene's other games,
 * choosing by the game the stored number is played as. It needs kit.gc to be set.
 */
#include "scenes/party/party_fields.h"

#include "core/match/game_control.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "scenes/party/party_scene_kit.h"

namespace pd {

void buildPartyFields(PartySceneKit& kit, std::span<const PartyField> fields) {
  const GameId played = playedAs(storedGame(kit.engine.store()));
  const PartyField* shown = nullptr;
  for (const PartyField& f : fields)
    if (f.game == played) shown = &f;
  const std::string& scene = kit.engine.scenes().activeScene().name;
  if (!shown) {
    log::warning("scenes", describe(played) + " has no field in '" + scene + "'; building the match core only");
    return;
  }
  if (!shown->full)
    log::info("scenes", describe(played) + " has no field yet; its match runs with stand-ins");
  for (const PartyField& f : fields) {
    // Compares addresses, since `shown` points into `fields`. A played game without a full builder
    // falls back to its light one.
    FieldBuilder build = &f == shown && f.full ? f.full : f.light;
    build(kit, *kit.gc);
  }
}

}  // namespace pd
