// The menu components on bare objects: the end-room canvas's inert switch
// and loops, the twin controller and twin dresser, the extra buttons, the
// intro panels, the turning characters, and scene lists shorter than the
// buttons bound to them.
#include <gtest/gtest.h>

#include <memory>

#include "core/keys/store_keys.h"
#include "frontend/menu/intro_script.h"
#include "frontend/menu/menu_camera.h"
#include "frontend/menu/menu_control.h"
#include "frontend/menu/menu_extras.h"
#include "frontend/menu/pause_menu_game_select.h"
#include "frontend/menu/player_dress_and_game_script.h"
#include "frontend/menu/player_dress_script.h"
#include "frontend/menu/rotate_character.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "tests/frontend/menu/launch_bench.h"

namespace pd {
namespace {

namespace sn = scene_names;
using testing::LaunchBench;

// Gives a component under test an animator it can drive by name: each string becomes a parameter
// of a fresh graph whose one state, "Idle", loops a one-second clip. The graph holds no
// transitions, so a bool changes just when some code sets it.
GameObject* withBools(Engine& e, const char* name, std::initializer_list<const char*> bools) {
  GameObject* g = e.createObject(name);
  auto graph = std::make_shared<AnimatorController>();
  for (const char* b : bools) graph->parameters.push_back({b});
  graph->states.push_back({"Idle", AnimationClip{"Idle", 1, WrapMode::Loop}});
  g->addComponent<Animator>()->controller = graph;
  return g;
}

// With play on awake turned off, a source's play count starts at zero and rises only when code
// asks for a play, which is what the count checks below rest on.
AudioSource* quietSource(Engine& e, const char* name) {
  auto* s = e.createObject(name)->addComponent<AudioSource>();
  s->playOnAwake = false;
  s->clip = AudioClip::make(name, 0.3f);
  return s;
}

// Rising edges of an animator bool, watched frame by frame.
struct BoolWatch {
  Animator* anim;
  const char* name;
  bool last = false;
  int rises = 0;
  // Call once per frame. A rise is a false-to-true step between two calls, so a bool held for many
  // frames counts once, and one set and cleared between two calls is missed. Since `last` begins
  // false, a bool already up at the first call counts as a rise.
  void look() {
    const bool now = anim->getBool(name);
    if (now && !last) ++rises;
    last = now;
  }
};

TEST(EndRoomCanvas, SwitchChangesNothingAndEachCharacterLooksOnce) {
  // The stored mode and the scene are set before the canvas exists, so its start already sees
  // both.
  LaunchBench bench;
  Engine& e = bench.e;
  e.store().setInt(keys::inbotMainMenu, 1);
  bench.enter(sn::Game);
  auto* menu = e.createObject(PlayerDressScript::kEndRoomCanvas)->addComponent<PlayerDressScript>();
  menu->player1Anima = withBools(e, "Look1", {"timeLook", "hello"});
  menu->player2Anima = withBools(e, "Look2", {"timeLook", "hello"});
  menu->player2 = e.createObject("Player2");
  menu->playeraddp2 = e.createObject("AddPlayer2");
  menu->Add2player = quietSource(e, "Add2player");
  e.store().setInt(keys::whatSound, 1);
  bench.runner.frames(1);
  // Clearing after the start frame leaves only the writes of the two switch calls to be checked.
  bench.writes.clear();
  menu->twoplayermodeOff();
  menu->twoplayermodeOn();
  // The "on" call comes last, so a false flag here means the call was ignored, not undone by a
  // later "off".
  EXPECT_FALSE(PlayerDressScript::Open2Player);
  EXPECT_TRUE(bench.writes.all().empty());
  EXPECT_TRUE(menu->player2->activeSelf());
  EXPECT_TRUE(menu->playeraddp2->activeSelf());
  EXPECT_EQ(menu->Add2player->playCount(), 0);

  BoolWatch looks[] = {{menu->player1Anima->getComponent<Animator>(), "timeLook"},
                       {menu->player2Anima->getComponent<Animator>(), "timeLook"},
                       {menu->player1Anima->getComponent<Animator>(), "hello"},
                       {menu->player2Anima->getComponent<Animator>(), "hello"}};
  // Runs 5400 single frames, which is 90 s at 60 frames a second. The animators are looked at
  // after each frame because a bool may be up only briefly, and the long run gives a repeating
  // loop time to show a second rise.
  for (int i = 0; i < 60 * 90; ++i) {
    bench.runner.frames(1);
    for (BoolWatch& w : looks) w.look();
  }
  // Exactly one rise: zero would mean the look never came, and two that the loop went round again.
  EXPECT_EQ(looks[0].rises, 1);
  EXPECT_EQ(looks[1].rises, 1);
  EXPECT_EQ(looks[2].rises + looks[3].rises, 0) << "the greeting loop never starts here";
}

TEST(MenuTwins, ReducedControllerAndDresserKeepToThemselves) {
  // The reduced controller writes no first-run layout and ignores buttons
  // once a launch is under way.
  LaunchBench bench;
  Engine& e = bench.e;
  bench.enter(sn::Menu);
  auto* twin = e.createObject("MenuControl")->addComponent<MenuControl1>();
  bench.runner.frames(1);
  // The bench records writes from its construction on, so this covers what the twin did in its
  // start frame.
  EXPECT_FALSE(bench.writes.wrote(keys::JoystickRightLeftSelect));
  // The fallback of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(e.store().getInt(keys::p1Rounds, -1), 0);
  // This press puts a launch under way. Its own writes are cleared next, so the empty list
  // afterwards speaks for `gameButton(4)` alone, a call that would otherwise store game 5.
  twin->playButton();
  bench.writes.clear();
  twin->gameButton(4);
  EXPECT_TRUE(bench.writes.all().empty());

  // The twin dresser's switch is its own: the menu's stays off, nothing is stored.
  bench.enter(sn::Menu);
  // The loop below takes the addresses of the five references so that it can fill the fields
  // themselves. Each part is made inactive and assigned before the start frame, so a part found
  // active later was switched on by the dresser.
  auto* dresser = e.createObject("Dresser")->addComponent<PlayerDressAndGameScript>();
  for (Ref<GameObject>* o : {&dresser->player2, &dresser->playerremovep2, &dresser->playerdressp2,
                             &dresser->playeraddp2, &dresser->DressPlayer2Menu}) {
    *o = e.createObject("part");
    (*o)->setActive(false);
  }
  bench.runner.frames(1);
  bench.writes.clear();
  dresser->twoplayermodeOn();
  EXPECT_TRUE(dresser->Open2Player);
  EXPECT_FALSE(PlayerDressScript::Open2Player);
  EXPECT_TRUE(dresser->player2->activeSelf());
  // The two switches are not mirror images: "on" shows the second player but does not touch the
  // add button, while "off" further down hides the player and shows that button.
  EXPECT_FALSE(dresser->playeraddp2->activeSelf()) << "the add button is left alone";
  dresser->SelectPlayer2Dress();
  EXPECT_TRUE(dresser->DressPlayer2Menu->activeSelf());
  dresser->twoplayermodeOff();
  // The dress menu has its own way back, so both calls are made before the parts are checked.
  dresser->SelectPlayerDressBack();
  EXPECT_FALSE(dresser->player2->activeSelf());
  EXPECT_TRUE(dresser->playeraddp2->activeSelf());
  EXPECT_FALSE(dresser->DressPlayer2Menu->activeSelf());
  // The list was last cleared before "on", so it spans all four calls.
  EXPECT_TRUE(bench.writes.all().empty());
}

TEST(ExtraButtons, FollowTheStoredSwitchFiveSecondsIn) {
  // A stored 1 shows the buttons and a stored 0 hides them. Any change from 2 would show up in one
  // of its two rows, as one starts shown and the other hidden.
  struct Case {
    int setint;
    bool startShown;
    bool shownAfter;
  } cases[] = {{1, false, true}, {0, true, false}, {2, true, true}, {2, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.setint) + (c.startShown ? " shown" : " hidden"));
    LaunchBench bench;
    Engine& e = bench.e;
    e.store().setInt(keys::setint, c.setint);
    bench.enter(sn::Menu);
    GameObject* extra = e.createObject("Extra");
    extra->setActive(c.startShown);
    auto* show = e.createObject("Show")->addComponent<buttonChangeShow>();
    show->Buttonss = {extra};
    auto* hide = e.createObject("Hide")->addComponent<HideImage>();
    // The image is created active, so finding it inactive at 4.9 s proves that the component hid
    // it, well before the extra buttons change.
    hide->controlsImage = e.createObject("Controls");
    // The two waits stop on either side of the five-second mark: at 4.9 s nothing has changed yet,
    // and at 5.1 s the stored switch has been applied.
    bench.runner.seconds(4.9f);
    EXPECT_EQ(extra->activeSelf(), c.startShown);
    EXPECT_FALSE(hide->controlsImage->activeSelf());
    bench.runner.seconds(0.2f);
    EXPECT_EQ(extra->activeSelf(), c.shownAfter);
    // Stores 1 without touching the buttons, so in the row that started with 0 they are still
    // hidden here although the store now says 1. `EkstraOff` differs: it hides them at once as
    // well as storing 0.
    show->onbutton();
    EXPECT_EQ(extra->activeSelf(), c.shownAfter) << "storing the switch changes nothing at once";
    EXPECT_EQ(e.store().getInt(keys::setint), 1);
    show->EkstraOff();
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_EQ(e.store().getInt(keys::setint), 0);
  }
}

// A broker that records what the boxing intro tells it.
class RecordingBroker : public ComponentOf<RecordingBroker, IntroBrokerLink> {
 public:
  introScriptBoxing* intro = nullptr;
  // Starts at -1 because the intro reports 0, which a zero default could not tell from no report.
  int rewardint = -1;
  // Keeps a plain pointer for comparison; the intro stays owned by its own object.
  void takeIntro(introScriptBoxing& i) override { intro = &i; }
  void setRewardint(int kind) override { rewardint = kind; }
};

TEST(IntroPanel, OnlyTheFirstPressCountsAndLoadsItsScene) {
  LaunchBench bench;
  Engine& e = bench.e;
  bench.enter(sn::Game2);
  // The broker is made before the intro, so it is there to be found when the intro starts and
  // hands itself over.
  auto* broker = e.createObject("Broker")->addComponent<RecordingBroker>();
  GameObject* panel = e.createObject("Intro");
  auto* intro = panel->addComponent<introScriptBoxing>();
  intro->playSound = quietSource(e, "playSound");
  intro->animSound2 = quietSource(e, "animSound2");
  intro->animSound4 = quietSource(e, "animSound4");
  intro->buttonPanel = e.createObject("Buttons");
  intro->logoPanel = e.createObject("Logo");
  // Hidden by hand, so that its later appearance can only come from the press.
  intro->logoPanel->setActive(false);
  auto* relay = panel->addComponent<animControlBoxing>();
  relay->introscript = intro;
  bench.runner.frames(1);
  EXPECT_EQ(intro->animSound4->playCount(), 1) << "the intro's sound when it starts";
  EXPECT_EQ(broker->intro, intro);
  // The relay is called by method name and passes the call on to the intro, whose second sound
  // then plays.
  relay->callMethod("playSound2");
  EXPECT_EQ(intro->animSound2->playCount(), 1);

  intro->playButton();
  EXPECT_EQ(broker->rewardint, 0);
  bench.runner.seconds(0.15f);
  EXPECT_TRUE(intro->logoPanel->activeSelf());
  EXPECT_FALSE(intro->buttonPanel->activeSelf());
  bench.runner.seconds(0.85f);
  intro->playButton();  // 1 s after the first
  EXPECT_EQ(intro->playSound->playCount(), 1);
  // The clock stands at 1 s after the first press, so a load 1.1 s from now gives 2.1 s in total.
  // A wait begun afresh by the second press would give about 3.1 s, and a load that never comes
  // returns -1 and gives 0.
  const float rest = bench.secondsToNextLoad();
  EXPECT_NEAR(1 + rest, 2.1f, 0.03f);
  // The scene was already the active one, so the counted load above, not this name, shows that it
  // was loaded again.
  EXPECT_EQ(bench.active(), sn::Game2);
}

TEST(RotateCharacter, TurnsOnlyWhenTheDragStartsOnItAndEasesBackOnce) {
  LaunchBench bench;
  Engine& e = bench.e;
  bench.enter(sn::Menu);
  GameObject* camObj = e.createObject("Camera");
  camObj->tag = "MainCamera";
  camObj->transform().setPosition({0, 1, -5});
  auto* cam = camObj->addComponent<Camera>();
  GameObject* figure = e.createObject("Figure");
  figure->addComponent<BoxCollider>()->setSize({0.8f, 1.8f, 0.5f});
  figure->transform().setPosition({0, 1, 0});
  auto* turn = figure->addComponent<RotateCharacter>();
  turn->cameraMain = cam;
  bench.runner.frames(1);
  const Vec3 on = cam->worldToScreenPoint({0, 1, 0});
  // 400 pixels to the right of the figure's centre, meant to miss its box, which is 0.8 wide.
  const Vec2 off(on.x + 400, on.y);
  const float dt = bench.runner.frameSeconds();
  // Press, move and release each get a frame of their own, so the component sees the button go
  // down before the pointer has moved and sees it go up afterwards.
  auto drag = [&](Vec2 from, float dx) {
    input::mouse(from, 1);
    bench.runner.frames(1);
    input::mouse({from.x + dx, from.y}, 1);
    bench.runner.frames(1);
    input::mouse({from.x + dx, from.y}, 0);
    bench.runner.frames(1);
  };
  drag(off, 30);
  EXPECT_NEAR(figure->transform().eulerAngles().y, 0, 1e-3f) << "pressed beside the character";
  EXPECT_FALSE(turn->isRotating);
  // At 60 frames a second the turn is 30 x 50 / 60 = 25 degrees.
  drag({on.x, on.y}, -30);
  // Dragged left by 30 pixels in one frame: +30 x 50 x dt degrees about up.
  EXPECT_NEAR(figure->transform().eulerAngles().y, 30 * turn->rotSpeed * dt, 0.05f);
  EXPECT_FALSE(turn->isRotating);
  EXPECT_NEAR(turn->idleTime, 0, 1e-6f) << "the release restarts the idle clock";

  // Idle past the threshold while time stands still: one glide back, not one per frame.
  turn->idleTime = turn->idleTimeThreshold;
  // With time stopped a glide cannot finish, so each one started during the 30 frames would still
  // be there to count.
  Time::setTimeScale(0);
  bench.runner.frames(30);
  // The return value is the number of glides ended: 1 here, where one started per frame would give
  // 30.
  EXPECT_EQ(tween::killTweens(&figure->transform(), "localRotation"), 1);
}

TEST(ShortSceneLists, ButtonsPastTheListsSkipTheirStep) {
  LaunchBench bench;
  Engine& e = bench.e;
  bench.enter(sn::Menu);
  auto* control = e.createObject("MenuControl")->addComponent<MenuControl>();
  // Five entries for ten game buttons, so a button from 5 on has no entry of its own.
  for (int i = 0; i < 5; ++i) control->buttonShowGames.push_back(e.createObject("show"));
  auto* camera = e.createObject("Camera")->addComponent<menuCamera>();
  camera->targetZoomPoses = {&e.createObject("zoom1")->transform()};
  camera->targetMidXs = {2};
  auto* pause = e.createObject("pausePanel")->addComponent<PauseMenuGameSelect>();
  bench.runner.frames(1);
  bench.writes.clear();
  // Drops whatever the start frame logged, so the warning count below covers only the calls that
  // follow.
  log::clearRecorded();

  // The missing entry costs only the showing step: the choice is still stored, as button 7 plus 1.
  control->gameButton(7);  // a scene with five entries
  EXPECT_EQ(bench.writes.ints(), (std::vector<std::pair<std::string, int>>{{"whatGame", 8}}));
  for (const auto& s : control->buttonShowGames) EXPECT_TRUE(s->activeSelf());
  // Unlike button 7, this one is refused outright, so the list of writes stays at one.
  control->gameButton(12);  // not one of the ten
  EXPECT_EQ(bench.writes.ints().size(), 1u);
  camera->setGameZoom(4);
  EXPECT_FALSE(camera->inMoveZoom);
  EXPECT_EQ(log::count(log::Level::Warning), 2) << "one line for each bad index";
  // Zoom numbers count from 1, so 1 picks the first entry of each list, here the middle 2, while 4
  // above lay past the single entry.
  camera->setGameZoom(1);
  EXPECT_TRUE(camera->inMoveZoom);
  EXPECT_EQ(camera->midX, 2);
  EXPECT_TRUE(pause->GameButtonLeft.empty()) << "an empty list of suggestions is skipped";
}

}  // namespace
}  // namespace pd
