#pragma once
// Which mini-game fields a party scene builds. A round shows one game, so
// only the stored game's field is built in full; every other game of the
// scene keeps a light hidden root with just the components the match
// controller references, which keeps a reload cheap as the games grow.
#include <span>

#include "core/match/game_table.h"

namespace pd {

class GameControl;
class PartySceneKit;

using FieldBuilder = void (*)(PartySceneKit&, GameControl&);

struct PartyField {
  GameId game;
  FieldBuilder full;   // the playable field; empty while the game runs with stand-ins
  FieldBuilder light;  // the hidden root with the controller's references only
};

// The fields of "2_GameScene" and of "2_GameScene-2".
std::span<const PartyField> firstSceneFields();
std::span<const PartyField> secondSceneFields();

// Builds the full field of the game the stored number sets up and a light
// root for every other game of the scene. A number with no game in this
// scene builds nothing beyond the match core, with one log line.
void buildPartyFields(PartySceneKit& kit, std::span<const PartyField> fields);

}  // namespace pd
