/*
 * Runs scripted play on top of the live game, one step per call to afterFrame(). Each step reads
 * the match through a cached reader, makes new plans if the game or mode has changed, lifts taps
 * left from the frame before, and hands each planned side a fresh PlanFrame. Only then does it
 * look at the go panel and the end room, whose timers count real seconds. The rematch press
 * depends on begin() having been called. finished() reads the match through the same cache, so it
 * can be asked between steps.
 */
#include "tools/autoplay/autoplay_driver.h"

#include "boxing/game_control.h"
#include "boxing/player_controller.h"
#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/game_table.h"
#include "core/match/scene_names.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/ui/events.h"

namespace pd {

namespace {
// The scene the menu loads for a game; the first party scene for a number
// without a game, which then sets up nothing and says so.
const char* sceneOf(int game) {
  const GameRow* row = findGame(game);
  return row ? row->scene : scene_names::Game;
}
// How long a person looks at the end room before pressing rematch.
constexpr float kEndRoomPause = 1.5f;
// And at the go panel after an advert, in real time (play is held at 0).
constexpr float kGoPanelPause = 0.5f;
}  // namespace

namespace {
bool showing(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }

// A round counts as live only with every blocker absent: end room, a decided round, a pause and
// the go panel each turn it off.
MatchOnScreen readBoxing(GameControlBoxing& gc) {
  MatchOnScreen m;
  m.boxing = &gc;
  m.game = number(GameId::Boxing);
  m.onePlayer = gc.inBot;
  m.endRoom = showing(gc.EndRoom);
  m.decided = gc.inDead;
  m.live = !m.endRoom && gc.isStarted && !gc.inDead && !gc.paused() && !showing(gc.goPanel);
  m.winPanel = gc.winPartGame.get();
  m.goPanel = gc.goPanel.get();
  m.boxers = {gc.player1.get(), gc.side2()};
  return m;
}
}  // namespace

std::optional<MatchOnScreen> readMatch(Engine& engine) { return MatchReader().read(engine); }

std::optional<MatchOnScreen> MatchReader::read(Engine& engine) {
  const int loads = engine.scenes().loadCount();
  // The count starts at -1 so that the first read searches. A search that finds nothing is
  // remembered too: a controller created later in the same scene load is not noticed until the
  // next load.
  if (loads != loadCount_) {
    loadCount_ = loads;
    boxing_ = engine.findObjectOfType<GameControlBoxing>();
    // A boxing controller wins, which also spares the second search.
    party_ = boxing_ ? nullptr : engine.findObjectOfType<GameControl>();
  }
  if (GameControlBoxing* boxing = boxing_.get()) return readBoxing(*boxing);
  GameControl* gc = party_.get();
  if (!gc) return std::nullopt;
  MatchOnScreen m;
  m.party = gc;
  m.game = gc->whatGame;
  m.onePlayer = gc->inBot;
  m.endRoom = gc->EndRoom && gc->EndRoom->activeInHierarchy();
  m.decided = gc->inDead;
  m.live = !m.endRoom && gc->isStarted && !gc->inDead && !gc->isPaused && !showing(gc->goPanel);
  m.winPanel = gc->winPartGame.get();
  m.goPanel = gc->goPanel.get();
  // Slot 2 holds the computer's avatar in a one-player match, so side 1's plan finds its real
  // opponent there in both modes.
  m.sides = {gc->playerSettings1.get(), gc->inBot ? gc->botPlayerSettings.get() : gc->playerSettings2.get()};
  return m;
}

AutoplayDriver::AutoplayDriver(Engine& engine, AutoplayOptions options)
    : engine_(engine), options_(options), sides_{Side{PersonControls(engine, 1), nullptr},
                                                 Side{PersonControls(engine, 2), nullptr}} {}

bool AutoplayDriver::begin() {
  SettingsStore& s = engine_.store();
  // As the menu does before a match.
  s.setInt(keys::whatGame, options_.game);
  s.setInt(keys::inBot, options_.againstComputer ? 1 : 0);
  s.setInt(keys::p1Rounds, 0);
  s.setInt(keys::p2Rounds, 0);
  s.setInt(keys::whatPlay, 0);
  startsMatches_ = true;
  if (!engine_.scenes().loadImmediately(sceneOf(options_.game))) {
    log::error("autoplay", "no scene for game " + std::to_string(options_.game));
    return false;
  }
  return true;
}

// The count of ended matches can reach the target before the end room shows, so this also waits
// for the room and for the decided flag to clear.
bool AutoplayDriver::finished(int matchesEnded) const {
  if (!done(matchesEnded)) return false;
  std::optional<MatchOnScreen> m = reader_.read(engine_);
  return m && m->endRoom && !m->decided;
}

void AutoplayDriver::choosePlans(int game, bool onePlayer) {
  // A round reload or a rematch of the same game and mode returns here, so the plans and their
  // random streams carry on.
  if (game == plannedGame_ && onePlayer == plannedOnePlayer_) return;
  plannedGame_ = game;
  plannedOnePlayer_ = onePlayer;
  for (int side = 1; side <= 2; ++side) {
    Side& s = sides_[side - 1];
    // Let go before the old plan is dropped, or what it held would stay down with no plan to
    // release it.
    s.controls.releaseAll();
    // Against the computer, side 2 is the game's own opponent.
    const bool human = side == 1 || !onePlayer;
    // Doubling keeps the streams of neighbouring seeds apart: seed 1 gives sides 3 and 4, seed 2
    // gives 5 and 6.
    s.plan = human ? makePlan({game, side, onePlayer, options_.seed * 2 + static_cast<uint64_t>(side)}) : nullptr;
  }
  // Side 1 always counts as human, so a null plan there means the game has none. The set lets the
  // warning out once per game.
  if (!sides_[0].plan && saidIdle_.insert(game).second)
    log::warning("autoplay", "game " + std::to_string(game) + " has no scripted plan yet; its sides stand idle");
}

void AutoplayDriver::play(const MatchOnScreen& m, float dt) {
  for (int i = 0; i < 2; ++i) {
    Side& s = sides_[i];
    if (!s.plan) continue;
    // Built anew each frame because a round reload replaces the objects it points to. With i = 1,
    // self is slot 1 and the opponent slot 0.
    PlanFrame f{engine_, m.party, m.sides[i], m.sides[1 - i], s.controls, dt};
    f.boxing = m.boxing;
    f.selfBoxer = m.boxers[i];
    f.opponentBoxer = m.boxers[1 - i];
    if (m.live)
      s.plan->play(f);
    else
      s.plan->idle(f);
  }
}

void AutoplayDriver::afterFrame(int matchesEnded) {
  std::optional<MatchOnScreen> m = reader_.read(engine_);
  if (!m) return;
  choosePlans(m->game, m->onePlayer);
  const float dt = engine_.time().unscaledDeltaTime;
  // Goes before play(): press() ignores a button that still has a finger on it, so a tap due to
  // lift must be gone before the plan can tap again.
  for (Side& s : sides_) s.controls.afterFrame();
  play(*m, dt);
  if (pressGoWhenShown(*m, dt)) return;
  if (!m->endRoom) {
    endRoomSeconds_ = 0;
    return;
  }
  if (!startsMatches_ || done(matchesEnded) || m->decided) return;
  endRoomSeconds_ += dt;
  // After a press the timer drops to -1e9, where a float moves in steps of 64 and a frame's dt no
  // longer changes it. That blocks a second press until the end room closes and resets it to 0. A
  // failed press leaves the timer past the pause, so the next frame tries again.
  if (endRoomSeconds_ >= kEndRoomPause && pressRematch(m->winPanel)) endRoomSeconds_ = -1e9f;
}

// Returns true for as long as the panel shows, pressed or not, which keeps the end room step from
// running. With frames of 0.25 s the second one reaches 0.5 and presses; the timer then restarts,
// so a panel that stays open is pressed again after another pause.
bool AutoplayDriver::pressGoWhenShown(const MatchOnScreen& m, float dt) {
  if (!m.goPanel || !m.goPanel->activeInHierarchy()) {
    goPanelSeconds_ = 0;
    return false;
  }
  goPanelSeconds_ += dt;
  if (goPanelSeconds_ < kGoPanelPause) return true;
  goPanelSeconds_ = 0;
  Transform* button = m.goPanel->transform().find("GoButton");
  if (!button || !ui::click(button->gameObject())) log::warning("autoplay", "the go panel shows no go button");
  return true;
}

bool AutoplayDriver::pressRematch(GameObject* panel) {
  // A missing panel takes the same way out as a missing or hidden button.
  Transform* button = panel ? panel->transform().find("RematchButton") : nullptr;
  if (!button || !button->gameObject().activeInHierarchy()) {
    log::warning("autoplay", "the end room shows no rematch button");
    return false;
  }
  ++rematches_;
  return ui::click(button->gameObject());
}

}  // namespace pd
