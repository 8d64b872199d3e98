// The bomb counters of the story's bomb rain: each blow a side's fighter
// takes fills that side's counter; a full counter starts a rain on that
// same fighter, and the first bomb of the rain clears the counter again.
#include "boxing/effect_parts.h"
#include "boxing/game_control.h"
#include "boxing/game_story.h"
#include "boxing/particle_repo.h"

namespace pd {

void GameControlBoxing::bombPlus1() { bombPlus(1); }
void GameControlBoxing::bombPlus2() { bombPlus(2); }
void GameControlBoxing::resetBomb1() { resetBomb(1); }
void GameControlBoxing::resetBomb2() { resetBomb(2); }

void GameControlBoxing::bombPlus(int side) {
  bool& bombing = side == 1 ? isBombing1 : isBombing2;
  int& count = side == 1 ? bombCount1 : bombCount2;
  if (bombing) return;
  if (count < bombCountMax) ++count;
  if (count >= bombCountMax) {
    with(PD_REF(gamestory), [side](gameStoryBoxing& g) {
      if (side == 1)
        g.bombRain1();
      else
        g.bombRain2();
    });
    bombing = true;
  }
  const std::vector<Ref<GameObject>>& icons = side == 1 ? bombImages1 : bombImages2;
  for (size_t i = 0; i < icons.size() && i < static_cast<size_t>(count); ++i)
    if (icons[i]) icons[i]->setActive(true);
}

void GameControlBoxing::resetBomb(int side) {
  for (const Ref<GameObject>& icon : side == 1 ? bombImages1 : bombImages2)
    if (icon) icon->setActive(false);
  (side == 1 ? bombCount1 : bombCount2) = 0;
  (side == 1 ? isBombing1 : isBombing2) = false;
}

void GameControlBoxing::bombExplodeGround(const Vec3& pos) {
  ParticleRepoBoxing* repo = partRepo.get();
  if (!repo || !(bombSpawned = repo->getBombPart())) return;
  bombSpawned->transform().setPosition(pos);
  bombSpawned->playPart();
}

void GameControlBoxing::showBombPanel(bool on) {
  if (inBombLevel) show(PD_REF(bombCountPanel), on);
}

}  // namespace pd
