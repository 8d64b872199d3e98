#pragma once
// The sniper's box side of the field: the two bands with their riding zones
// and ends, the walls, floor and roof the boxes and bullets stop at, the
// return zone under the bands, the frame that keeps the crosshairs in front
// of them, and the four box pools with their shared effects.
namespace pd {

class Engine;
class Transform;
class GameControl;
class sniperControl;
class bandSpawnControl;
struct SniperFieldLayout;
struct SniperLayers;

void buildSniperBands(Engine& e, Transform& root, const SniperFieldLayout& l, const SniperLayers& layers,
                      bandSpawnControl& spawner);
void buildSniperBoxes(Engine& e, Transform& root, const SniperFieldLayout& l, GameControl& gc, sniperControl& game,
                      bandSpawnControl& spawner);

}  // namespace pd
