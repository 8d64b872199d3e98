/*
 * Runs the demo fight and moves the player between the menu, the settings and the select room.
 * start() links the advert broker, hands out the sounds and schedules the fight, and update() then
 * feeds both bots their distance. Each landing starts a side check, and a found swap leads to a
 * reset that holds, moves and releases both rigs across physics steps. Going to the select room
 * stops that work before it freezes the boxers, and closeSelectRoom() undoes the freeze. Delayed
 * steps are invoked by name, so they must be registered.
 */
#include "boxing/menu_control.h"

#include <algorithm>

#include "boxing/bot_controller.h"
#include "boxing/game_control.h"
#include "boxing/hit_controller.h"
#include "boxing/player_controller.h"
#include "boxing/player_select_control.h"
#include "core/keys/store_keys.h"
#include "core/match/scene_names.h"
#include "frontend/ads/ads_manager_boxing.h"
#include "frontend/settings/setting_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"

namespace pd {

namespace {

constexpr float kStartDelay = 0.5f;  // s before the demo boxers start
constexpr float kRoomSwap = 0.2f;    // s into the transition the rooms swap
constexpr float kSettle = 1;         // s after a landing before the side check
constexpr float kSideReset = 2;      // s from a found swap to the reset
constexpr const char* kStaysKinematic = "Hips_jnt";

void show(const Ref<GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

void setKinematic(const Ref<Rigidbody>& r, bool on) {
  if (r) r->setKinematic(on);
}

bool grounded(const Ref<playerControllerBoxing>& p) { return p && p->isGrounded; }

std::vector<Rigidbody*> bodiesOf(playerControllerBoxing* p) {
  if (!p) return {};
  return p->gameObject().getComponentsInChildren<Rigidbody>(true);
}

// Carries a demo boxer's whole rig, once held still, so that its body stands
// on the mark. The rig keeps the facing it was built with (its joints hold
// it to that), which is the mark's.
void hold(playerControllerBoxing* p) {
  for (Rigidbody* r : bodiesOf(p)) r->setKinematic(true);
}

// Moves the root by the body's offset from the mark and keeps its height. With the body at x 3,
// the mark at -1 and the root at 2.5, the offset is -4: the root goes to -1.5 and the body lands
// on -1.
void putOnMark(playerControllerBoxing* p, const Ref<Transform>& body, const Ref<Transform>& mark) {
  if (!p || !body || !mark) return;
  Transform& root = p->transform();
  const Vec3 to = mark->position() - body->position();
  root.setPosition(root.position() + Vec3(to.x, 0, to.z));
}

// The rig starts again from rest where it was put.
void release(playerControllerBoxing* p) {
  for (Rigidbody* r : bodiesOf(p)) {
    // All bodies become dynamic again except the one named by kStaysKinematic.
    r->setKinematic(r->gameObject().name == kStaysKinematic);
    r->setVelocity(Vec3(0));
    r->setAngularVelocity(Vec3(0));
  }
}

}  // namespace

void MenuControlBoxing::registerMethods(MethodTable& m) {
  m.add("waitStart", [this] { waitStart(); });
  m.add("waitSetSide", [this] { waitSetSide(); });
  m.add("singlePlayer", [this] { singlePlayer(); });
  m.add("twoPlayer", [this] { twoPlayer(); });
  m.add("backToMenu", [this] { backToMenu(); });
  m.add("settingsOpen", [this] { settingsOpen(); });
  m.add("settingsClose", [this] { settingsClose(); });
  m.add("loadScene", [this] { loadScene(); });
  m.add("startTwoPlayer", [this] { startTwoPlayer(); });
  m.add("backToPartyMenu", [this] { backToPartyMenu(); });
  m.add("afterAds", [this] { afterAds(); });
  m.add("goButton", [this] { goButton(); });
  m.add("setSoundAfterAds", [this] { setSoundAfterAds(); });
  // The invoke passes no argument, so the choice made in toSelectRoom() travels here in
  // pendingOnePlayer_.
  m.add("openSelectRoom", [this] { openSelectRoom(pendingOnePlayer_); });
  m.add("closeSelectRoom", [this] { closeSelectRoom(); });
}

void MenuControlBoxing::start() {
  Time::setTimeScale(1);
  if (nameGroup) {
    // Physics may move the name group later; restoreNameGroup() puts it back to this pose.
    nameBasePos = nameGroup->transform().position();
    nameBaseRot = nameGroup->transform().rotation();
  }
  // The broker that survived the earlier scenes resumes this menu now.
  for (AdsManagerBoxing* broker : engine().findObjectsOfType<AdsManagerBoxing>()) {
    // A broker already marked for destruction is passed over; the first other one is linked both
    // ways and loses its match and intro links.
    if (broker->gameObject().pendingDestroy()) continue;
    adsmanager = broker;
    broker->menucontrol = this;
    broker->gamecontrol = nullptr;
    broker->introscript = nullptr;
    break;
  }
  // The delay lets handOutSounds() below finish before the boxers start.
  invoke("waitStart", kStartDelay);
  handOutSounds();
}

void MenuControlBoxing::handOutSounds() {
  if (playerSelectControlBoxing* select = selectControl.get()) {
    select->charSwitchSound1 = select->charSwitchSound2 = charSwitchSound;
    select->opponentFoundSound = opponentFoundSound;
    select->doorCloseSound = doorCloseSound;
  }
  // `one` picks between the two sound sets; the low-energy punch sounds are shared by both boxers.
  auto give = [this](playerControllerBoxing* p, bool one) {
    if (!p) return;
    if (hitControllerBoxing* hc = p->hitcontroller.get()) hc->bonusSound = one ? bonusSound1 : bonusSound2;
    p->groundJumpSound = one ? groundJumpSound1 : groundJumpSound2;
    p->punchSounds = one ? punchSounds1 : punchSounds2;
    p->hitSounds = one ? hitSounds1 : hitSounds2;
    p->ahhSounds = one ? ahhSounds1 : ahhSounds2;
    p->lowEnegyPunch = lowEnergyPunch;
  };
  give(botPlayer1.get(), true);
  give(botPlayer2.get(), false);
}

void MenuControlBoxing::waitStart() {
  isStarted = true;
  if (botPlayer1) botPlayer1->startGame();
  if (botPlayer2) botPlayer2->startGame();
}

void MenuControlBoxing::update() {
  if (!inBot || !isStarted || !bot1Base || !bot2Base) return;
  const float d = distance(bot1Base->position(), bot2Base->position());
  if (menuBot1) menuBot1->whatDistance = d;
  if (menuBot2) menuBot2->whatDistance = d;
}

void MenuControlBoxing::checkSide1(const Vec3& pos) {
  body1Pos = pos;
  setCor = startRoutine(sideCheck());
}

void MenuControlBoxing::checkSide2(const Vec3& pos) {
  body2Pos = pos;
  setCor = startRoutine(sideCheck());
}

// Boxer 1 belongs on the lower x: at 1.2 against 0.4 the result is -1, at equal x it is 1. A
// missing body also gives 1, so it leads to no reset.
int MenuControlBoxing::wherePl1() const {
  if (!inBot) return 0;
  if (!botBody1 || !botBody2) return 1;
  return botBody1->position().x > botBody2->position().x ? -1 : 1;
}

Routine MenuControlBoxing::sideCheck() {
  co_await waitSeconds(kSettle);
  // Both must stand at the same moment, so a boxer in mid-jump does not count as having changed
  // sides. A missing boxer never counts as grounded.
  co_await waitUntil([this] { return grounded(botPlayer1) && grounded(botPlayer2); });
  // Several landings can leave several checks running. inReverse lets only the first that finds
  // the swap schedule a reset.
  if (wherePl1() == -1 && !inReverse) {
    invoke("waitSetSide", kSideReset);
    inReverse = true;
  }
}

void MenuControlBoxing::waitSetSide() { startRoutine(setSide()); }

// A body held or let go takes it from the next physics step on: the rigs are
// held a step before they move and let go a step after.
Routine MenuControlBoxing::setSide() {
  hold(botPlayer1.get());
  hold(botPlayer2.get());
  co_await waitFixedStep();
  putOnMark(botPlayer1.get(), botBody1, body1SourcePos);
  putOnMark(botPlayer2.get(), botBody2, body2SourcePos);
  co_await waitFixedStep();
  co_await waitFixedStep();
  release(botPlayer1.get());
  release(botPlayer2.get());
  // Cleared last, so that a check ending during the move cannot schedule a second reset.
  inReverse = false;
}

// Switches only the four linked bodies, unlike hold() and release(), which go through the whole
// rig.
void MenuControlBoxing::freezeDemo(bool frozen) {
  for (const Ref<Rigidbody>* r : {&botRigid1, &botRigid2, &botCapsuleRigid1, &botCapsuleRigid2})
    setKinematic(*r, frozen);
}

void MenuControlBoxing::toSelectRoom(bool onePlayer) {
  if (menuBot1) menuBot1->stopWork();
  if (menuBot2) menuBot2->stopWork();
  // A side check or reset under way would let the frozen boxers go again.
  cancelInvoke("waitSetSide");
  // This also ends a reset that is halfway through and may have left the rigs held. They are
  // therefore released first and frozen afterwards; in the other order release() could undo the
  // freeze.
  stopAllRoutines();
  release(botPlayer1.get());
  release(botPlayer2.get());
  // The stopped reset can no longer clear this flag, and while it stayed set no later swap would
  // be acted on.
  inReverse = false;
  freezeDemo(true);
  prefs().setInt(keys::inBot, onePlayer ? 1 : 0);
  show(menuPanel, false);
  if (midShadAnim) midShadAnim->play();
  pendingOnePlayer_ = onePlayer;
  invoke("openSelectRoom", kRoomSwap);
}

void MenuControlBoxing::openSelectRoom(bool onePlayer) {
  show(selectRoom, true);
  show(menuRoom, false);
  setKinematic(nameGroupRigid, true);
  show(nameGroup, false);
  show(onePlayer ? onepSelectPanel : twopSelectPanel, true);
  if (playerSelectControlBoxing* select = selectControl.get()) onePlayer ? select->onepSelectSet() : select->twopSelectSet();
}

void MenuControlBoxing::singlePlayer() { toSelectRoom(true); }
void MenuControlBoxing::twoPlayer() { toSelectRoom(false); }

// The panels close at once, but the rooms swap only after the delay, in closeSelectRoom().
void MenuControlBoxing::backToMenu() {
  show(onepSelectPanel, false);
  show(twopSelectPanel, false);
  if (selectControl) selectControl->menuSet();
  if (midShadAnim) midShadAnim->play();
  invoke("closeSelectRoom", kRoomSwap);
}

// Undoes the hiding done by settingsOpen() and openSelectRoom(). The group is put back in its
// starting pose while still kinematic, and only then handed back to physics.
void MenuControlBoxing::restoreNameGroup() {
  if (!nameGroup) return;
  nameGroup->transform().setPosition(nameBasePos);
  nameGroup->transform().setRotation(nameBaseRot);
  nameGroup->setActive(true);
  setKinematic(nameGroupRigid, false);
}

void MenuControlBoxing::closeSelectRoom() {
  restoreNameGroup();
  show(selectRoom, false);
  show(menuRoom, true);
  // The bodies are let go before the bots resume, the reverse of toSelectRoom(), which stops the
  // bots first.
  freezeDemo(false);
  if (menuBot1) menuBot1->ResumeWork();
  if (menuBot2) menuBot2->ResumeWork();
  show(menuPanel, true);
}

// The demo fight goes on while the settings are open; only the name group is held and hidden.
void MenuControlBoxing::settingsOpen() {
  setKinematic(nameGroupRigid, true);
  show(nameGroup, false);
  show(menuPanel, false);
  show(settingsPanel, true);
}

void MenuControlBoxing::settingsClose() {
  restoreNameGroup();
  show(menuPanel, true);
  show(settingsPanel, false);
}

void MenuControlBoxing::loadScene() { engine().scenes().loadScene(scene_names::Boxing); }
void MenuControlBoxing::startTwoPlayer() { show(menuPanel, false); }
void MenuControlBoxing::backToPartyMenu() { engine().scenes().loadScene(scene_names::Menu); }

// The time scale is left alone here; goButton() sets it to 1 as it closes the panel.
void MenuControlBoxing::afterAds() { show(goPanel, true); }

void MenuControlBoxing::goButton() {
  Time::setTimeScale(1);
  show(goPanel, false);
}

void MenuControlBoxing::setSoundAfterAds() {
  AudioListener::setPause(false);
  if (settingControl* s = settingscontrol.get()) s->checkSettings();
}

void MenuControlBoxing::AddJumpPart(GameObject* obj) {
  if (!obj) return;
  // No check for duplicates is made: an object given back twice is listed twice, until
  // removePart() drops both entries.
  airJumpParts.emplace_back(obj);
  obj->setActive(false);
}

void MenuControlBoxing::AddHitPart(GameObject* obj) {
  if (!obj) return;
  hitParts.emplace_back(obj);
  obj->setActive(false);
}

void MenuControlBoxing::removePart(std::vector<Ref<GameObject>>& list, GameObject* obj, const Ref<GameObject>& templ) {
  list.erase(std::remove_if(list.begin(), list.end(), [obj](const Ref<GameObject>& g) { return g.get() == obj; }),
             list.end());
  // Works on the size after the removal. A list of three drops to two and is left alone; a list of
  // two drops to one and gets a clone, which makes two again. At most one clone is added per call,
  // and without a template the list just shrinks.
  if (list.size() > 1 || !templ) return;
  // The clone joins the template's parent and waits switched off, like the puffs that are given
  // back.
  GameObject* fresh = engine().instantiate(*templ, templ->transform().parent());
  fresh->setActive(false);
  list.emplace_back(fresh);
}

void MenuControlBoxing::RemoveJumpPart(GameObject* obj) { removePart(airJumpParts, obj, airJumpPartTemplate); }
void MenuControlBoxing::RemoveHitPart(GameObject* obj) { removePart(hitParts, obj, hitPartTemplate); }

}  // namespace pd
