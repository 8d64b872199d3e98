#pragma once
// The story of "2_GameSceneBoxing": the twist drawn each round with its
// title, the bomb counters' icons per side, the pooled bombs that rain on a
// fighter, and the moving target that strikes one fighter once.
namespace pd {

class Engine;
class GameControlBoxing;
class ParticleRepoBoxing;
class gameStoryBoxing;

struct BoxingStoryStock {
  int bombs = 6;  // two rains of three can fall at once
  int bombCountMax = 3;
};

gameStoryBoxing* buildBoxingStory(Engine& e, GameControlBoxing& gc, ParticleRepoBoxing& repo,
                                  const BoxingStoryStock& stock = {});

}  // namespace pd
