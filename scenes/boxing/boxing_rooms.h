#pragma once
// The fight rooms behind the ring (one switched on per round, never one of
// the last three) and the cars that pass behind them.
namespace pd {

class Engine;
class roomControlBoxing;
class carControlBoxing;

roomControlBoxing* buildFightRooms(Engine& e);
carControlBoxing* buildBackgroundCars(Engine& e);

}  // namespace pd
