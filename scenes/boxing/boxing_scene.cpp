// "2_GameSceneBoxing": the ring, the match controller with its tuning, the
// effect pool, player 1, player 2 and the computer boxer (switched off),
// the on-screen controls and, until the match has a start of its own, the
// fight starter.
#include "boxing/game_control.h"
#include "boxing/game_settings.h"
#include "boxing/particle_repo.h"
#include "boxing/player_controller.h"
#include "platform/core/engine.h"
#include "scenes/boxing/boxer.h"
#include "scenes/boxing/boxer_tuning.h"
#include "scenes/boxing/boxing_controls.h"
#include "scenes/boxing/boxing_effects.h"
#include "scenes/boxing/boxing_ring.h"
#include "scenes/boxing/fight_starter.h"
#include "scenes/scene_builders.h"

namespace pd {

namespace {

void tuneMatch(gameSettingsBoxing& s) {
  using namespace boxer_tuning;
  s.gravityNormal = gravityNormal;
  s.gravityMax = gravityMax;
  s.playerHealth = playerHealth;
  s.damageNormal = damageNormal;
  s.damageMax = damageMax;
  s.damageBomb = damageBomb;
  s.punchDashForce = punchDashForce;
  s.punchGetForce = punchGetForce;
  s.punchGetSuperForce = punchGetSuperForce;
  s.springAir = springAir;
  s.springGround = springGround;
  s.airDrag = airDrag;
  s.resetDrag = resetDrag;
}

}  // namespace

void buildBoxingScene(Engine& e) {
  const BoxingRingLayout layout;
  // The match controller comes first, so it starts before everything else.
  GameObject* match = e.createObject("GameControlBoxing");
  auto* gc = match->addComponent<GameControlBoxing>();
  auto* settings = match->addComponent<gameSettingsBoxing>();
  gc->gamesettings = settings;
  tuneMatch(*settings);
  ParticleRepoBoxing* repo = buildBoxingEffects(e);
  gc->partRepo = repo;
  buildBoxingRing(e, layout);

  auto boxer = [&](int side, bool bot) {
    BoxerOptions o;
    o.side = side;
    o.bot = bot;
    o.position = Vec3(side == 1 ? -layout.startX : layout.startX, 0, 0);
    o.gamecontrol = gc;
    o.partRepo = repo;
    return buildBoxer(e, o);
  };
  gc->player1 = settings->player1 = boxer(1, false);
  gc->player2 = settings->player2 = boxer(2, false);
  gc->botPlayer2 = settings->botPlayer = boxer(2, true);
  gc->botPlayer2->gameObject().setActive(false);
  settings->health1 = gc->player1->healthControl;
  settings->health2 = gc->player2->healthControl;
  settings->botHealth = gc->botPlayer2->healthControl;

  BoxingControls controls = buildBoxingControls(e, *gc->player1, *gc->player2);
  auto* starter = e.createObject("FightStarter")->addComponent<FightStarter>();
  starter->gamecontrol = gc;
  starter->gamesettings = settings;
  starter->player2Controls = controls.player2;
}

}  // namespace pd
