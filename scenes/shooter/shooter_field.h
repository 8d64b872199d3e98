#pragma once
// The roof shooter's field of "2_GameScene", seen from the side (the game
// plays in the x/y plane): a flat roof on "Ground", "Wall" zones beside,
// below and above it, the computer's two edge zones, a TNT crate, the
// building, sky and clouds the round's look picks from, the shooter triplet
// with their guns and shots, the computer opponent, and the on-screen fire
// and jump buttons. The root starts hidden; the match controller shows it
// for game 7.
namespace pd {

class Engine;
class GameObject;
class GameControl;

struct ShooterFieldLayout {
  float roofHalfWidth = 6.5f;  // metres from the middle to each edge of the roof
  float roofDepth = 3;         // metres along z
  float startX = 3.5f;         // the avatars start at -startX and +startX
  float wallGap = 0.8f;        // metres between a roof edge and the "Wall" beside it
  float wallBelow = 4;         // depth of the "Wall" under the roof's top, metres
  float wallAbove = 16;        // height of the "Wall" over it, so no shot flies for ever
  float edgeZone = 2;          // how far the computer's edge zones reach in from each edge
  float crateSize = 0.8f;      // the TNT crate in the middle, metres
  int shotsPerKind = 30;       // pooled shots of each kind; there is no fire cooldown
};

// Builds the field under a new hidden root "shooterGame" and wires the
// match controller's shooter references: the root, the triplet and
// `shooterBotController`.
GameObject* buildShooterField(Engine& e, GameControl& gc, const ShooterFieldLayout& layout = {});

}  // namespace pd
