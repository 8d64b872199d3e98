#include "tools/autoplay/autoplay_driver.h"

#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/game_table.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/ui/events.h"
#include "scenes/scene_names.h"

namespace pd {

namespace {
// How long a person looks at the end room before pressing rematch.
constexpr float kEndRoomPause = 1.5f;
}  // namespace

AutoplayDriver::AutoplayDriver(Engine& engine, AutoplayOptions options)
    : engine_(engine), options_(options), player1_(options.seed * 2 + 1), player2_(options.seed * 2 + 2) {}

const char* AutoplayDriver::sceneFor(int game) {
  const GameRow* row = findGame(game);
  return row ? row->scene : scene_names::Game;
}

bool AutoplayDriver::begin() {
  SettingsStore& s = engine_.store();
  // As the menu does before a match.
  s.setInt(keys::whatGame, options_.game);
  s.setInt(keys::inBot, options_.againstComputer ? 1 : 0);
  s.setInt(keys::p1Rounds, 0);
  s.setInt(keys::p2Rounds, 0);
  s.setInt(keys::whatPlay, 0);
  if (!engine_.scenes().loadScene(sceneFor(options_.game))) {
    log::error("autoplay", "no party scene for game " + std::to_string(options_.game));
    return false;
  }
  return true;
}

bool AutoplayDriver::finished(int matchesEnded) const {
  if (!done(matchesEnded)) return false;
  GameControl* gc = engine_.findObjectOfType<GameControl>();
  return gc && gc->EndRoom && gc->EndRoom->activeInHierarchy() && !gc->inDead;
}

void AutoplayDriver::afterFrame(int matchesEnded) {
  GameControl* gc = engine_.findObjectOfType<GameControl>();
  if (!gc) return;
  const float dt = engine_.time().unscaledDeltaTime;
  const bool inEndRoom = gc->EndRoom && gc->EndRoom->activeInHierarchy();
  if (!inEndRoom) {
    endRoomSeconds_ = 0;
    play(*gc, dt);
    return;
  }
  player1_.release(gc->playerSettings1.get());
  if (done(matchesEnded) || gc->inDead) return;
  endRoomSeconds_ += dt;
  if (endRoomSeconds_ >= kEndRoomPause && pressRematch(*gc)) endRoomSeconds_ = -1e9f;
}

void AutoplayDriver::play(GameControl& gc, float dt) {
  PlayerSettings* p1 = gc.playerSettings1.get();
  PlayerSettings* side2 = gc.inBot ? gc.botPlayerSettings.get() : gc.playerSettings2.get();
  if (!gc.isStarted || gc.inDead) {
    player1_.release(p1);
    if (!gc.inBot) player2_.release(side2);
    return;
  }
  player1_.drive(p1, side2, dt);
  if (!gc.inBot) player2_.drive(side2, p1, dt);
}

bool AutoplayDriver::pressRematch(GameControl& gc) {
  GameObject* panel = gc.winPartGame.get();
  Transform* button = panel ? panel->transform().find("RematchButton") : nullptr;
  if (!button || !button->gameObject().activeInHierarchy()) {
    log::warning("autoplay", "the end room shows no rematch button");
    return false;
  }
  ++rematches_;
  return ui::click(button->gameObject());
}

}  // namespace pd
