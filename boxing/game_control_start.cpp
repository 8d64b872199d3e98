// The scene start: the mode, the mirrored two-player layout, the round
// stars and the fighters' sounds; a moment later the controls and the
// tutorial; at the end of the intro, the fight.
#include <string>

#include "boxing/camera_follow.h"
#include "boxing/control_layout.h"
#include "boxing/game_control.h"
#include "boxing/game_settings.h"
#include "boxing/hit_controller.h"
#include "boxing/player_controller.h"
#include "core/endroom/end_room_control.h"
#include "core/keys/store_keys.h"
#include "frontend/ads/ads_manager_boxing.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace pd {

namespace {
constexpr float kStartDelay = 0.25f;  // s, scaled: controls and tutorial
constexpr int kLastTutorialCount = 2; // the stored count up to which a load shows the tutorial
constexpr float kMirrorTurn = 20;     // degrees each boxer turns in the mirrored start

// The fighter on `mark`, turned `yaw` degrees about the vertical.
void place(playerControllerBoxing* p, const Ref<Transform>& mark, float yaw) {
  if (!p || !mark) return;
  Transform& t = p->transform();
  t.setPosition(mark->position());
  t.setRotation(angleAxis(yaw, vec3::up) * mark->rotation());
}

template <class T>
void give(T& to, const T& from) {
  if (from) to = from;
}
template <class T>
void give(std::vector<T>& to, const std::vector<T>& from) {
  if (!from.empty()) to = from;
}
}  // namespace

void GameControlBoxing::registerMethods(MethodTable& m) {
  m.add("StartDelay", [this] { StartDelay(); });
  m.add("startFight", [this] { startFight(); });
  m.add("pauseFight", [this] { pauseFight(); });
  m.add("resumeButton", [this] { resumeButton(); });
  m.add("resumeFight", [this] { resumeFight(); });
  m.add("afterAds", [this] { afterAds(); });
  m.add("goButton", [this] { goButton(); });
  m.add("setSoundAfterAds", [this] { setSoundAfterAds(); });
  m.add("FightAgain", [this] { FightAgain(); });
  m.add("Menu", [this] { Menu(); });
  m.add("waitAgain", [this] { waitAgain(); });
  m.add("waitMenu", [this] { waitMenu(); });
  m.add("MoneyEarn", [this] { MoneyEarn(); });
  m.add("DelayMoneyEarnAni", [this] { DelayMoneyEarnAni(); });
  m.add("waitSetSide", [this] { waitSetSide(); });
  m.add("waitSet", [this] { waitSet(); });
}

void GameControlBoxing::start() {
  Time::setTimeScale(1);
  teksefer2 = false;
  engine().forceGC();
  gameStartCount = prefs().getInt(keys::startCount, 0);
  withBot = prefs().getInt(keys::inBot, 0);
  invoke("StartDelay", kStartDelay);
  setUpMode();
  registerWithAdverts();
  mirrorForTwo();
  with(PD_REF(gamesettings), [](gameSettingsBoxing& s) { s.setPlayers(); });
  startCheckRounds();
  checkSounds();
}

void GameControlBoxing::setUpMode() {
  if (withBot != 0 && withBot != 1) {
    log::warning("boxing", "stored inBot " + std::to_string(withBot) +
                               " is neither 0 nor 1; the fighters stay as the scene has them, the controls too");
  } else {
    inBot = withBot == 1;
    with(PD_REF(EndGameP2OrCpu), [this](Text& t) { t.text = inBot ? "CPU" : "P2"; });
    with(PD_REF(player1), [this](playerControllerBoxing& p) {
      p.inBot = inBot;
      p.setNames();
    });
    with(PD_REF(botPlayer2), [this](playerControllerBoxing& p) { p.gameObject().setActive(inBot); });
    with(PD_REF(player2), [this](playerControllerBoxing& p) { p.gameObject().setActive(!inBot); });
  }
  // The end room picks its loser by this flag, so it must be this match's.
  with(PD_REF(endRoomControl), [this](pd::endRoomControl& e) { e.inBot = inBot; });
}

// The advert broker outlives the scene; its resume must reach this load's
// go panel, not the first load's.
void GameControlBoxing::registerWithAdverts() {
  if (AdsManagerBoxing* broker = engine().findObjectOfType<AdsManagerBoxing>())
    broker->gamecontrol = this;
  else
    log::debug("boxing", "no advert broker in the scene");
}

// Two players at the two ends of the device: the interface turns round and
// the boxers swap ends, each turned towards the other.
void GameControlBoxing::mirrorForTwo() {
  if (!mirroredBoxingLayout() || withBot != 0) return;
  for (const Ref<GameObject>& g : ReverseObje)
    if (g) g->transform().setLocalScale(Vec3(-1, 1, 1));
  place(player1.get(), body2SourcePos, -kMirrorTurn);
  place(player2.get(), body1SourcePos, kMirrorTurn);
}

void GameControlBoxing::startCheckRounds() {
  show(PD_REF(introPanel), true);
  const int p1 = prefs().getInt(keys::p1Rounds, 0), p2 = prefs().getInt(keys::p2Rounds, 0);
  playerRounds1 = p1;
  playerRounds2 = p2;
  // A count past a match's end, or a broken one, begins a new match.
  if (p1 > 1 || p2 > 1 || p1 < 0 || p2 < 0) {
    if (p1 < 0 || p2 < 0 || p1 > 2 || p2 > 2)
      log::warning("boxing", "stored rounds " + std::to_string(p1) + ":" + std::to_string(p2) +
                                 " are no boxing score; a new match starts");
    clearRounds();
  }
  showRoundImages();
}

void GameControlBoxing::checkSounds() {
  auto dress = [this](playerControllerBoxing* p, int set) {
    if (!p) return;
    const bool one = set == 1;
    give(p->lowEnergySound, one ? lowEnergySound1 : lowEnergySound2);
    give(p->groundJumpSound, one ? groundJumpSound1 : groundJumpSound2);
    give(p->groundJumpSounds, one ? groundJumpSounds1 : groundJumpSounds2);
    give(p->fuseHeadSounds, one ? fuseHeadSounds1 : fuseHeadSounds2);
    give(p->punchSounds, one ? punchSounds1 : punchSounds2);
    give(p->hitSounds, one ? hitSounds1 : hitSounds2);
    give(p->ahhSounds, one ? ahhSounds1 : ahhSounds2);
    give(p->superPunchSounds, superPunchSounds);
    give(p->lowEnegyPunch, lowEnergyPunch);
    if (p->hitcontroller) give(p->hitcontroller->bonusSound, one ? bonusSound1 : bonusSound2);
  };
  dress(player1.get(), 1);
  dress(player2.get(), 2);
  dress(botPlayer2.get(), 2);
}

void GameControlBoxing::StartDelay() {
  const bool tutorial = gameStartCount <= kLastTutorialCount;
  if (tutorial) {
    ++gameStartCount;
    prefs().setInt(keys::startCount, gameStartCount);
  }
  show(PD_REF(tutorPanelMain), tutorial);
  show(PD_REF(ControlUI), true);
  showControls();
  if (tutorial && inBot) show(PD_REF(tutorPanel2), false);
}

void GameControlBoxing::showControls() {
  if (withBot != 0 && withBot != 1) return;
  const BoxingControlLayout l = boxingControlLayout(inBot, mirroredBoxingLayout());
  const std::pair<const std::vector<Ref<GameObject>>*, bool> groups[] = {
      {&ControlUIP1, l.p1},       {&ControlUIP1vsBot, l.p1VsBot},     {&ControlUIP1Reverse, l.p1Reverse},
      {&ControlUIAlt, l.alt},     {&ControlUIAltReverse, l.altReverse}};
  for (const auto& [list, on] : groups)
    for (const Ref<GameObject>& g : *list)
      if (g) g->setActive(on);
}

void GameControlBoxing::startFight() {
  with(PD_REF(gongSound), [](AudioSource& s) { s.play(); });
  isStarted = true;
  with(PD_REF(player1), [](playerControllerBoxing& p) { p.startGame(); });
  with(PD_REF(camControl), [this](cameraFollowBoxing& c) { c.inBot = inBot; });
  if (playerControllerBoxing* second = side2())
    second->startGame();
  else
    refs_.note(inBot ? "botPlayer2" : "player2");
  if (GameObject* tutor = tutorPanelMain.get(); tutor && tutor->activeInHierarchy())
    with(PD_REF(tutorPanelAnim), [](Animation& a) { a.play("gamePanelDown"); });
  show(PD_REF(gamePanel), true);
  showBombPanel(true);
}

playerControllerBoxing* GameControlBoxing::side2() const { return inBot ? botPlayer2.get() : player2.get(); }

void GameControlBoxing::show(const Ref<GameObject>& obj, const char* name, bool on) {
  refs_.with(obj, name, [on](GameObject& g) { g.setActive(on); });
}

}  // namespace pd
