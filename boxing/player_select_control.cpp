/*
 * Runs the select room from choosing looks to loading the match. onepSelectSet() or
 * twopSelectSet() opens the room with the stored picks, and changeLook() then steps them. The
 * two-player start stores the picks at once, while the one-player start first lets
 * opponentRoulette() settle the computer's look. Both end in startsToLoad(), which starts
 * loadMatch() and sets inLoad, so that update() glides the camera and boxers until the scene
 * changes. inSelect, inSearch_ and inLoad keep these stages from overlapping.
 */
#include "boxing/player_select_control.h"

#include <algorithm>
#include <string>

#include "boxing/effect_parts.h"
#include "boxing/particle_repo.h"
#include "boxing/player_controller.h"
#include "core/avatar/part_tint.h"
#include "core/keys/store_keys.h"
#include "core/match/scene_names.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"
#include "platform/ui/toggle.h"

namespace pd {

namespace {

constexpr int kReduceFrom = 6;  // steps left when the roulette starts slowing
constexpr float kSwitchLift = 1;  // m above a boxer's feet

void show(const Ref<GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

void play(const Ref<AudioSource>& s) {
  if (s) s->play();
}

void trigger(const Ref<Animator>& a, const char* name) {
  if (a) a->setTrigger(name);
}

bool isOn(const Ref<Toggle>& t) { return t && t->isOn(); }

}  // namespace

void playerSelectControlBoxing::registerMethods(MethodTable& m) {
  m.add("onepSelectSet", [this] { onepSelectSet(); });
  m.add("twopSelectSet", [this] { twopSelectSet(); });
  m.add("menuSet", [this] { menuSet(); });
  m.add("left1P", [this] { left1P(); });
  m.add("right1P", [this] { right1P(); });
  m.add("left2P", [this] { left2P(); });
  m.add("right2P", [this] { right2P(); });
  m.add("startFightButton1p", [this] { startFightButton1p(); });
  m.add("startFightButton2p", [this] { startFightButton2p(); });
}

void playerSelectControlBoxing::start() {
  if (camMain && camLoadBase) camMain->setPosition(camLoadBase->position());
  whatPlayerSelected1 = whatPlayerSelected2 = 0;
}

// With 8 looks, a stored 7 is kept, while 8 or -1 gives 0 and a warning. The store itself is left
// as it was until a start writes the picks.
int playerSelectControlBoxing::storedLook(const char* key) const {
  const int stored = prefs().getInt(key, 0);
  if (stored >= 0 && stored < totalPlayer) return stored;
  log::warning("boxing", std::string("stored \"") + key + "\" " + std::to_string(stored) +
                             " is not one of the " + std::to_string(totalPlayer) + " looks; look 0 is shown");
  return 0;
}

int playerSelectControlBoxing::stepLook(int look, int step) const {
  // Guards the remainder below against a division by zero.
  if (totalPlayer <= 0) return 0;
  // The remainder of a negative number is negative in C++, hence the added totalPlayer. With 8
  // looks, stepping left from 0 gives -1, then 7; stepping right from 7 gives 8, then 0.
  return ((look + step) % totalPlayer + totalPlayer) % totalPlayer;
}

// A look past the end of a scene's lists shows nothing new: the hat and
// material steps each skip what they cannot find.
void playerSelectControlBoxing::showLook(int look, const std::vector<Ref<GameObject>>& hats, Renderer* mesh) {
  // Each hat is hidden first because the previous look isn't passed in; otherwise two hats could
  // show at once.
  for (const Ref<GameObject>& hat : hats) show(hat, false);
  if (look >= 0 && look < static_cast<int>(hats.size())) show(hats[static_cast<size_t>(look)], true);
  if (mesh && look >= 0 && look < static_cast<int>(skinMaterials.size()))
    wearLook(*mesh, skinMaterials[static_cast<size_t>(look)]);
}

void playerSelectControlBoxing::onepSelectSet() {
  // The roulette multiplies searchTime as it slows, so it is set back here to begin from the base
  // pace.
  searchTime = botSearchTime;
  show(player1, true);
  show(botPlayer, true);
  inSelect = true;
  whatPlayerSelected1 = storedLook(keys::whatSelected1);
  showLook(whatPlayerSelected1, hats1, baseMesh1.get());
}

void playerSelectControlBoxing::twopSelectSet() {
  show(player1, true);
  show(player2, true);
  inSelect = true;
  whatPlayerSelected1 = storedLook(keys::whatSelected1);
  whatPlayerSelected2 = storedLook(keys::whatSelected2);
  showLook(whatPlayerSelected1, hats1, baseMesh1.get());
  showLook(whatPlayerSelected2, hats2, baseMesh2.get());
}

void playerSelectControlBoxing::menuSet() {
  show(player1, false);
  show(player2, false);
  show(botPlayer, false);
  inSelect = false;
}

void playerSelectControlBoxing::changeLook(int player, int step) {
  const bool one = player == 1;
  one ? callSwitchPart1() : callSwitchPart2();
  play(one ? charSwitchSound1 : charSwitchSound2);
  trigger(one ? p1Anim : p2Anim, "inChange");
  // A reference, so the step lands in the member that the start later stores.
  int& look = one ? whatPlayerSelected1 : whatPlayerSelected2;
  look = stepLook(look, step);
  showLook(look, one ? hats1 : hats2, (one ? baseMesh1 : baseMesh2).get());
}

void playerSelectControlBoxing::left1P() { changeLook(1, -1); }
void playerSelectControlBoxing::right1P() { changeLook(1, 1); }
void playerSelectControlBoxing::left2P() { changeLook(2, -1); }
void playerSelectControlBoxing::right2P() { changeLook(2, 1); }

void playerSelectControlBoxing::callSwitchPart1() {
  switchPart1 = partRepo ? partRepo->getSwitch1() : nullptr;
  if (!switchPart1) return;
  if (player1) switchPart1->transform().setPosition(player1->transform().position() + Vec3(0, kSwitchLift, 0));
  switchPart1->playPart();
}

void playerSelectControlBoxing::callSwitchPart2() {
  switchPart2 = partRepo ? partRepo->getSwitch2() : nullptr;
  if (!switchPart2) return;
  // The roulette uses this effect too, so it appears over the computer's boxer when that one is
  // active and over player 2 otherwise.
  const Ref<GameObject>& at = botPlayer && botPlayer->activeSelf() ? botPlayer : player2;
  if (at) switchPart2->transform().setPosition(at->transform().position() + Vec3(0, kSwitchLift, 0));
  switchPart2->playPart();
}

void playerSelectControlBoxing::searchNewBot() {
  trigger(botAnim, "inChange");
  whatBotSelected2 = totalPlayer > 0 ? rnd().rangeInt(0, totalPlayer) : 0;
  // A draw equal to player 1's look moves on by one: with 8 looks and player 1 on 7, a drawn 7
  // becomes 0. With a single look the step wraps back to the same one.
  if (whatBotSelected2 == whatPlayerSelected1) whatBotSelected2 = stepLook(whatBotSelected2, 1);
  showLook(whatBotSelected2, botHats2, botBaseMesh2.get());
}

void playerSelectControlBoxing::enableRig(playerControllerBoxing* p) {
  if (p) p->setEnabled(true);
}

// The look keys stop with the start: the picks are stored by then.
void playerSelectControlBoxing::startsToLoad(GameObject* panel) {
  if (roomsLoadAnim) roomsLoadAnim->play();
  inSelect = false;
  // From here update() glides the room, and both start buttons are ignored.
  inLoad = true;
  if (panel) panel->setActive(false);
  show(loadingBlock, true);
  play(doorCloseSound);
  show(vsLoadPanel, true);
  loadCor = startRoutine(loadMatch());
}

// Both starts: fresh round counters, the two rigs running, the story switch.
void playerSelectControlBoxing::startMatch(playerControllerBoxing* second, const Ref<Toggle>& story) {
  SettingsStore& s = prefs();
  s.setInt(keys::p1Rounds, 0);
  s.setInt(keys::p2Rounds, 0);
  enableRig(pl1.get());
  enableRig(second);
  // A missing toggle counts as off, so 0 is stored.
  s.setInt(keys::storyType, isOn(story) ? 1 : 0);
}

void playerSelectControlBoxing::startFightButton2p() {
  // inLoad is enough here, since this start reaches startsToLoad() within the same call.
  if (inLoad) return;
  startMatch(pl2.get(), storyToggle2p);
  SettingsStore& s = prefs();
  s.setInt(keys::whatSelected1, whatPlayerSelected1);
  s.setInt(keys::whatSelected2, whatPlayerSelected2);
  if (pl1) pl1->menuPunchControl();
  if (pl2) pl2->menuPunchControl();
  startsToLoad(selectPanel2p.get());
}

void playerSelectControlBoxing::startFightButton1p() {
  // inLoad is set only after the roulette, so inSearch_ blocks a second press until then. It stays
  // set, as the search ends in a scene load.
  if (inLoad || inSearch_) return;
  inSearch_ = true;
  startMatch(bot2.get(), storyToggle1p);
  inSelect = false;
  show(searchBotPanel, true);
  show(selectPanel1p, false);
  randomBotCor = startRoutine(opponentRoulette());
}

Routine playerSelectControlBoxing::opponentRoulette() {
  // Equal or reversed bounds fall back to searchCountMin, so the random range is never empty.
  searchCount = searchCountMax > searchCountMin ? rnd().rangeInt(searchCountMin, searchCountMax) : searchCountMin;
  co_await waitSeconds(botSearchTime);
  for (int i = 0; i < searchCount; ++i) {
    callSwitchPart2();
    play(charSwitchSound2);
    searchNewBot();
    const int left = searchCount - i;
    if (left <= kReduceFrom) {
      // Only the last six draws slow down. From 0.5 s and a factor of 1.2 their waits are 0.6,
      // 0.72, 0.86, 1.04, 1.24 and 1.49 s.
      searchTime *= timeReducer;
      // The last draw is the opponent, so the found panel replaces the search panel now and stays
      // through both waits that follow.
      if (left <= 1) {
        play(opponentFoundSound);
        show(searchBotPanel, false);
        show(foundBotPanel, true);
      }
    }
    co_await waitSeconds(searchTime);
  }
  co_await waitSeconds(botSearchTime);
  // The opponent is known only after the loop, so the picks are stored here, and before
  // startsToLoad() sets the scene change going.
  SettingsStore& s = prefs();
  s.setInt(keys::whatSelected1, whatPlayerSelected1);
  s.setInt(keys::whatSelected2, whatBotSelected2);
  if (pl1) pl1->menuPunchControl();
  if (bot2) bot2->menuPunchControl();
  show(foundBotPanel, false);
  startsToLoad(selectPanel1p.get());
}

Routine playerSelectControlBoxing::loadMatch() {
  // The first wait leaves time for the walk, the second for the loading animation: 2 s together at
  // the default sceneWaitTime of 1.
  co_await waitSeconds(sceneWaitTime);
  if (loadingAnim) loadingAnim->setBool("loadUp", true);
  co_await waitSeconds(sceneWaitTime);
  engine().scenes().loadScene(scene_names::Boxing);
}

void playerSelectControlBoxing::update() {
  if (inSelect) {
    if (Input::getKeyDown(left1Keycode)) left1P();
    if (Input::getKeyDown(right1Keycode)) right1P();
    // Player 2's keys only while player 2 is in the room.
    if (player2 && player2->activeSelf()) {
      if (Input::getKeyDown(left2Keycode)) left2P();
      if (Input::getKeyDown(right2Keycode)) right2P();
    }
  }
  if (inLoad) glide(Time::deltaTime());
}

void playerSelectControlBoxing::glide(float dt) {
  // Each frame covers a share of the distance left: at camLoadLerp 1 and a 0.02 s frame, 2
  // percent. The movement therefore eases out, and the clamp stops a long frame from overshooting
  // the target.
  const float t = std::clamp(camLoadLerp * dt, 0.0f, 1.0f);
  if (camMain && camLoadTarget) camMain->setPosition(lerp(camMain->position(), camLoadTarget->position(), t));
  auto walk = [t](const Ref<GameObject>& who, const Ref<Transform>& to) {
    if (!who || !to || !who->activeSelf()) return;
    Transform& w = who->transform();
    const Vec3 from = w.position();
    // The boxer's own height is kept, so a target placed higher or lower doesn't lift or sink it.
    w.setPosition(lerp(from, Vec3(to->position().x, from.y, to->position().z), t));
  };
  walk(player1, p1TargetPos);
  walk(player2, p2TargetPos);
  // Shares player 2's target; the activeSelf() test in walk leaves a hidden boxer where it is.
  walk(botPlayer, p2TargetPos);
}

}  // namespace pd
