#pragma once
namespace pd {
class Engine;
// Adds every scene of the game to the engine's registry.
void registerScenes(Engine& engine);
}  // namespace pd
