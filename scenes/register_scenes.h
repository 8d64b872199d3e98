#pragma once
// Everything a program needs before its first scene load.
namespace pd {
class Engine;
// Adds every scene of the game to the engine's registry and plugs the party
// mini-games into the match controller.
void registerScenes(Engine& engine);
}  // namespace pd
