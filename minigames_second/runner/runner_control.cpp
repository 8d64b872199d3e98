/*
 * Two endless routines share the wait times here: one takes a random tile group through warning,
 * drop and return, the other shortens those waits and quickens the tile animations. start() bounds
 * the scene's counts and draws the obstacle set, so it has to run before startGame(), whose
 * delayed calls launch the cycle and the movers of that set. setFinish() clears the movers' flags,
 * stops the routines and marks the winner's detector. If that winner falls in later,
 * winnerWaterControl1() or winnerWaterControl2() fills in the float state that update() then eases
 * and spins frame by frame.
 */
#include "minigames_second/runner/runner_control.h"

#include <algorithm>
#include <string>

#include "minigames_second/runner/obs_control.h"
#include "minigames_second/runner/runner_bot_controller.h"
#include "minigames_second/runner/water_detector.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/math/mathf.h"
#include "platform/physics/layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"
#include "platform/time/time.h"

namespace pd {

namespace {

void play(const Ref<AudioSource>& s) {
  if (AudioSource* a = s.get()) a->play();
}

// Calls f only when the reference resolves, so a set with one mover missing still starts its
// others and the log names the gap.
template <class T, class F>
void withMover(const Ref<T>& mover, const char* name, F&& f) {
  if (T* m = mover.get())
    f(*m);
  else
    log::debug("runner", std::string("no mover ") + name + "; skipped");
}

// A count beyond its list reads as the list's length, and a negative one as 0.
int boundedCount(int count, size_t length, const std::string& what) {
  // With 3 entries listed, a count of 5 becomes 3 and -2 becomes 0, while 2 passes through without
  // a warning.
  const int bounded = std::clamp(count, 0, static_cast<int>(length));
  if (bounded != count)
    log::warning("runner", what + " is " + std::to_string(count) + " with " + std::to_string(length) +
                               " listed; using " + std::to_string(bounded));
  return bounded;
}

}  // namespace

// startGame() passes these names to invoke() as strings, so a rename has to be made in both
// places.
void runnerControl::registerMethods(MethodTable& t) {
  t.add("waitGroundCorot", [this] { waitGroundCorot(); });
  t.add("waitObs", [this] { waitObs(); });
}

void runnerControl::readSceneValues() {
  for (int g = 0; g < kGroups; ++g)
    groupCounts[g] = boundedCount(groupCounts[g], groundGroups[g].size(), "group" + std::to_string(g + 1) + "Count");
  obsGroupCount = boundedCount(obsGroupCount, obsGroup.size(), "obsGroupCount");
  // The factor divides the waits and multiplies the animation speed: 0.5 would double each wait
  // and halve the animation. At exactly 1 the speed-ups change nothing.
  if (speedMult < 1) {
    log::warning("runner", "speedMult " + std::to_string(speedMult) + " would slow the floor down; using 1");
    speedMult = 1;
  }
}

// The round's obstacle set shows when the runner root is switched on.
void runnerControl::start() {
  // Bounding comes first because the draw below indexes obsGroup with no range check of its own.
  readSceneValues();
  // Without a set whatObsGroup stays -1, and waitObs() then falls through to its default case and
  // starts no mover.
  if (obsGroupCount == 0) {
    log::debug("runner", "no obstacle set to show");
    return;
  }
  whatObsGroup = engine().random().rangeInt(0, obsGroupCount);
  if (GameObject* set = obsGroup[static_cast<size_t>(whatObsGroup)].get())
    set->setActive(true);
  else
    log::debug("runner", "obstacle set " + std::to_string(whatObsGroup) + " is missing");
}

// The cycle adds a second of its own to the 2 s here, so the first warning comes 3 s into play.
// The movers start at 0.5 s, and the first speed-up follows after speedUpTimer.
void runnerControl::startGame() {
  invoke("waitGroundCorot", 2);
  invoke("waitObs", 0.5f);
  startRoutine(speedUp());
}

void runnerControl::waitGroundCorot() { startRoutine(groundCycle()); }

void runnerControl::waitObs() {
  switch (whatObsGroup) {
    case 0:
      withMover(obsControl11, "obsControl11", [](obsControl& m) { m.StartObs(); });
      withMover(obsControl12, "obsControl12", [](obsControl& m) { m.StartObs(); });
      // Inside this class the members obsControl2 and obsControl4 hide the classes of the same
      // name, so the lambda parameters need the pd:: prefix.
      withMover(obsControl13, "obsControl13", [](pd::obsControl4& m) { m.StartObs(); });
      break;
    case 1: withMover(obsControl2, "obsControl2", [](pd::obsControl2& m) { m.StartObs(); }); break;
    case 2:
      withMover(obsControl31, "obsControl31", [](pd::obsControl3& m) { m.StartObs(); });
      withMover(obsControl32, "obsControl32", [](pd::obsControl3& m) { m.StartObs(); });
      break;
    case 3: withMover(obsControl4, "obsControl4", [](pd::obsControl4& m) { m.StartObs(); }); break;
    default: break;
  }
}

// ---- tiles ----

std::vector<int> runnerControl::tilesOf(int group) const {
  if (group < 1 || group > kGroups) return {};
  const std::vector<int>& all = groundGroups[static_cast<size_t>(group - 1)];
  // Bounded again here because the count is a public field and this method can be called before
  // start(). A group listing tiles 4, 7 and 9 with a count of 2 yields 4 and 7.
  const int used = std::clamp(groupCounts[static_cast<size_t>(group - 1)], 0, static_cast<int>(all.size()));
  return {all.begin(), all.begin() + used};
}

void runnerControl::setTiles(int group, const char* param, bool on) {
  for (int i : tilesOf(group)) {
    // A tile index outside the list counts as a missing animator, so one bad entry does not keep
    // the rest of the group from changing.
    Animator* a = i >= 0 && i < static_cast<int>(groundAnimators.size()) ? groundAnimators[i].get() : nullptr;
    if (a)
      a->setBool(param, on);
    else
      log::debug("runner", "tile " + std::to_string(i) + " has no animator; skipped");
  }
}

void runnerControl::setTileLayers(int group, int layer) {
  // groundLayer() returns a negative number when the scene lacks the layer; the tiles then keep
  // the layer they have.
  if (layer < 0) return;
  for (int i : tilesOf(group)) {
    GameObject* g = i >= 0 && i < static_cast<int>(groundColliders.size()) ? groundColliders[i].get() : nullptr;
    if (g)
      g->layer = layer;
    else
      log::debug("runner", "tile " + std::to_string(i) + " has no collider; skipped");
  }
}

int runnerControl::groundLayer() const {
  const int layer = engine().module<PhysicsWorld>().layers().layerFromName("Ground");
  if (layer < 0) log::debug("runner", "the scene has no \"Ground\" layer");
  return layer;
}

Routine runnerControl::groundCycle() {
  for (;;) {
    co_await waitSeconds(1);
    // The upper bound is exclusive, so this gives 1 to 4. Each draw is independent, and the same
    // group can come up twice running.
    whatGroup = engine().random().rangeInt(1, kGroups + 1);
    const size_t g = static_cast<size_t>(whatGroup - 1);
    if (withBot) {
      // The computer is told before the tiles start to warn. With the initial waits it has 0.3 +
      // 0.9 + 0.6 + 0.5 + 0.4 + 0.18 = 2.88 s until the drop.
      if (RunnerBotController* bot = runnerBoController.get())
        bot->downGrounds(groundTransforms[g]);
      else
        log::debug("runner", "no computer to warn of the drop");
    }
    setTiles(whatGroup, "isStarted", true);
    setTiles(whatGroup, "groundDown", true);
    co_await waitSeconds(waitTime1);
    // The braced list copies the five waits when the loop begins, so a speed-up during the beeps
    // shortens them only from the next warning on.
    for (float wait : {waitTime2, waitTime3, waitTime4, waitTime5, waitTime6}) {
      play(groundWarnSound);
      co_await waitSeconds(wait);
    }
    // Dropped tiles leave the ground layer: the bodies' ground rays miss them.
    play(groundMoveSound);
    // No await separates this flag from the layer change, so setFinish() finds the group either
    // merely warned or fully dropped.
    inDown = true;
    setTileLayers(whatGroup, Layers::IgnoreRaycast);
    co_await waitSeconds(groundDownTime);
    if (withBot)
      if (RunnerBotController* bot = runnerBoController.get()) bot->upGrounds();
    setTiles(whatGroup, "groundDown", false);
    setTileLayers(whatGroup, groundLayer());
    inDown = false;
    co_await waitSeconds(waitTime7);
    play(groundMoveSound);
  }
}

// Everything but the first second and the time spent down speeds up.
Routine runnerControl::speedUp() {
  for (;;) {
    co_await waitSeconds(speedUpTimer);
    // With speedMult 1.25 the first pass takes animSpeed from 1 to 1.25 and waitTime2 from 0.9 to
    // 0.72 s; the effect compounds with each pass. All groups get the new speed, so whichever is
    // drawn next matches the shorter waits.
    animSpeed *= speedMult;
    for (int group = 1; group <= kGroups; ++group)
      for (int i : tilesOf(group))
        if (i >= 0 && i < static_cast<int>(groundAnimators.size()))
          if (Animator* a = groundAnimators[i].get()) a->setFloat("speed", animSpeed);
    for (float* w : {&waitTime1, &waitTime2, &waitTime3, &waitTime4, &waitTime5, &waitTime6, &waitTime7})
      *w /= speedMult;
  }
}

// ---- finish ----

void runnerControl::setFinish(int whatFinish) {
  for (const Ref<obsControl>& m : {obsControl11, obsControl12})
    if (m) m->isStarted = false;
  for (const Ref<pd::obsControl4>& m : {obsControl13, obsControl4})
    if (m) m->isStarted = false;
  if (obsControl2) obsControl2->isStarted = false;
  for (const Ref<pd::obsControl3>& m : {obsControl31, obsControl32})
    if (m) m->isStarted = false;
  // This ends the cycle wherever it was waiting, which leaves inDown and whatGroup describing the
  // state the floor stopped in.
  stopAllRoutines();
  // A warned group is raised again; one already down stays down. Before the
  // first cycle there is no group to raise.
  if (!inDown && whatGroup >= 1) setTiles(whatGroup, "groundDown", false);
  if (whatFinish == 1)
    finishSet1();
  else if (whatFinish == 2)
    finishSet2();
}

void runnerControl::finishSet1() {
  if (waterDetector* d = waterDetector1.get())
    d->isWinner = true;
  else
    log::debug("runner", "no waterDetector1 to mark the winner");
}

void runnerControl::finishSet2() {
  const Ref<waterDetector>& winner = withBot ? waterDetectorBot : waterDetector2;
  if (waterDetector* d = winner.get())
    d->isWinner = true;
  else
    log::debug("runner", "no side-2 detector to mark the winner");
}

// ---- winner float ----

namespace {

void floatOn(const Vec3& dive, const Ref<Transform>& level, Vec3& divePos, const Ref<Rigidbody>& rb,
             const std::vector<Ref<GameObject>>& rings, bool& floating, Engine& e) {
  divePos = dive;
  // Only the height is replaced: a dive at (3, 0.4, 7) over water at 1.2 floats at (3, 1.2, 7).
  if (level) divePos.y = level->position().y;
  // A kinematic body ignores gravity and forces, which would otherwise pull against the position
  // floatWinner() sets.
  if (Rigidbody* body = rb.get())
    body->setKinematic(true);
  else
    log::debug("runner", "no root body to float");
  // At most the first two rings take part in the draw. A single ring is picked for certain, and an
  // empty list floats the winner without one.
  const int choices = std::min(2, static_cast<int>(rings.size()));
  GameObject* ring = choices > 0 ? rings[static_cast<size_t>(e.random().rangeInt(0, choices))].get() : nullptr;
  if (ring)
    ring->setActive(true);
  else
    log::debug("runner", "no float ring to show");
  floating = true;
}

}  // namespace

void runnerControl::winnerWaterControl1(const Vec3& dive) {
  floatOn(dive, waterLevel, divePos, rootRb1, winnerFloats1, waterWinner1, engine());
}

void runnerControl::winnerWaterControl2(const Vec3& dive) {
  if (withBot)
    floatOn(dive, waterLevel, divePos, rootRbBot, winnerFloatsBot, waterWinnerBot, engine());
  else
    floatOn(dive, waterLevel, divePos, rootRb2, winnerFloats2, waterWinner2, engine());
}

void runnerControl::floatWinner(Transform* root, bool floating, float realDt, float dt) {
  if (!floating || !root) return;
  const Vec3 at = root->position();
  // At waterPosLerp 2 a frame of 0.02 s covers 4% of the remaining distance. The clamp prevents
  // overshooting when a frame lasts longer than 0.5 s.
  root->setPosition(at + (divePos - at) * mathf::clamp01(waterPosLerp * realDt));
  root->rotate(vec3::up, rootRotateSpeed * dt, Space::World);
}

void runnerControl::update() {
  // The approach runs on unscaled time and the spin on scaled time, so slow motion slows only the
  // spin. All three roots share one divePos, which suits a single floating winner.
  const float realDt = Time::unscaledDeltaTime(), dt = Time::deltaTime();
  floatWinner(root1.get(), waterWinner1, realDt, dt);
  floatWinner(root2.get(), waterWinner2, realDt, dt);
  floatWinner(rootBot.get(), waterWinnerBot, realDt, dt);
}

}  // namespace pd
