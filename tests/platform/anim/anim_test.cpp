/*
 * Checks the two ways of playing clips: an Animator that walks a graph of states by parameters,
 * and an Animation that plays clips by name. Both can pose objects through curves and call methods
 * by name through clip events, which EventLog collects in order. Frames last 0.125 s, a value
 * binary floats hold exactly, so clip times add up without rounding and the expected poses can be
 * worked out frame by frame.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {

// Notes the animation events it receives, with the clip time of arrival.
class EventLog : public ComponentOf<EventLog> {
 public:
  std::vector<std::string> calls;
  // Clip events find their receiver by method name, so an event named outside this list does not
  // reach the log. Capturing the bare pointer is fine because string literals live as long as the
  // program.
  void registerMethods(MethodTable& m) override {
    for (const char* name : {"begin", "middle", "end", "jump", "setBack"})
      m.add(name, [this, name] { calls.push_back(name); });
  }
};

struct AnimTest : ::testing::Test {
  HeadlessRunner runner{0.125f};
  Engine& e = runner.engine();
};

// Order matters in the transitions: from Idle, Slice is listed before Open and wins when both
// could fire. An empty source means any state. A condition with just a name asks for that trigger
// or bool to be set, and Slice returns to Idle without a condition, at exit time 1.
std::shared_ptr<AnimatorController> armGraph() {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"slice", AnimatorParameter::Trigger},
                   {"open", AnimatorParameter::Bool},
                   {"whatAnim", AnimatorParameter::Int},
                   {"speed", AnimatorParameter::Float, 1}};
  AnimationClip idle{"idle", 1, WrapMode::Loop};
  AnimationClip slice{"slice", 0.5f, WrapMode::Once};
  slice.events = {{0.25f, "jump"}, {0.5f, "end"}};
  AnimationClip open{"open", 1, WrapMode::Loop};
  AnimationClip flap{"flap", 1, WrapMode::Loop};
  // Flap's rate is its own speed of 1 times the "speed" parameter, which starts at 1.
  c->states = {{"Idle", idle}, {"Slice", slice}, {"Open", open}, {"Flap", flap, 1, "speed"}};
  c->transitions = {
      {"", "Flap", {{"whatAnim", AnimatorCondition::Equals, 2}}},
      {"Idle", "Slice", {{"slice"}}},
      {"Slice", "Idle", {}, 1.0f},
      {"Idle", "Open", {{"open"}}},
      {"Open", "Idle", {{"open", AnimatorCondition::IfNot}}},
  };
  return c;
}

}  // namespace

TEST_F(AnimTest, AnimatorFollowsTransitionsAndCallsEventsByName) {
  GameObject* g = e.createObject("arm");
  auto* a = g->addComponent<Animator>();
  auto* events = g->addComponent<EventLog>();
  a->controller = armGraph();
  runner.frames(1);
  EXPECT_TRUE(a->currentState(0).isName("Idle"));

  a->setTrigger("slice");
  a->setBool("open", true);  // both could fire: only the first authored one runs
  runner.frames(1);
  EXPECT_TRUE(a->currentState().isName("Slice"));
  EXPECT_TRUE(a->getBool("open"));
  EXPECT_FALSE(a->getBool("slice")) << "consumed";
  // Four frames cover the whole 0.5 s clip: "jump" at 0.25 s, "end" at its full length, then the
  // exit to Idle.
  runner.seconds(0.5f);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"jump", "end"}));
  EXPECT_TRUE(a->currentState().isName("Idle")) << "exit time 1";
  // Unlike the trigger, the bool was not used up by the earlier update, so it now opens the way
  // from Idle to Open.
  runner.frames(1);
  EXPECT_TRUE(a->currentState().isName("Open"));
  a->setBool("open", false);
  runner.frames(1);
  EXPECT_TRUE(a->currentState().isName("Idle"));

  // A trigger stays set until a transition uses it.
  a->setBool("open", true);
  runner.frames(1);
  ASSERT_TRUE(a->currentState().isName("Open"));
  a->setTrigger("slice");
  runner.seconds(1);
  EXPECT_TRUE(a->getBool("slice")) << "no transition from Open consumes it";
  a->resetTrigger("slice");
  EXPECT_FALSE(a->getBool("slice"));

  // From any state, once: not over and over into itself.
  a->setInteger("whatAnim", 2);
  runner.frames(1);
  EXPECT_TRUE(a->currentState().isName("Flap"));
  runner.frames(3);
  // The frame that enters Flap leaves it at 0, then three frames of 0.125 s on a 1 s clip give
  // 0.375. A restart at each update would keep it near 0.
  EXPECT_FLOAT_EQ(a->currentState().normalizedTime, 0.375f) << "not restarted each update";
}

// The factors multiply: time scale 0.5, animator speed 2 and parameter 0.5 make 0.5, so one
// unscaled second plays half of the 1 s clip.
TEST_F(AnimTest, AnimatorTimeIsScaledTimeTimesSpeeds) {
  auto* a = e.createObject("bird")->addComponent<Animator>();
  a->controller = armGraph();
  a->setInteger("whatAnim", 2);
  runner.frames(1);
  ASSERT_TRUE(a->currentState().isName("Flap"));
  a->speed = 2;
  a->setFloat("speed", 0.5f);
  Time::setTimeScale(0.5f);
  runner.seconds(1);
  EXPECT_FLOAT_EQ(a->currentState().normalizedTime, 0.5f);
}

TEST_F(AnimTest, InactiveObjectIgnoresParametersAndActivationRestartsTheGraph) {
  GameObject* g = e.createObject("panel");
  auto* a = g->addComponent<Animator>();
  a->controller = armGraph();
  a->setBool("open", true);
  a->setFloat("speed", 3);
  runner.frames(2);
  ASSERT_TRUE(a->currentState().isName("Open"));

  g->setActive(false);
  log::clearRecorded();
  a->setTrigger("slice");
  EXPECT_EQ(log::count(log::Level::Warning), 0) << "harmless, only a debug line";
  EXPECT_GE(log::countContaining("inactive"), 1);
  // Activation takes effect at once, with no frame in between: the graph is back in its first
  // state and the parameters at their declared defaults, so speed returns from 3 to 1.
  g->setActive(true);
  EXPECT_TRUE(a->currentState().isName("Idle"));
  EXPECT_FALSE(a->getBool("open"));
  EXPECT_FLOAT_EQ(a->getFloat("speed"), 1);
  EXPECT_FALSE(a->getBool("slice"));

  // Toggling the component alone keeps its place.
  a->setBool("open", true);
  runner.frames(1);
  a->setEnabled(false);
  runner.frames(4);
  a->setEnabled(true);
  EXPECT_TRUE(a->currentState().isName("Open"));

  log::clearRecorded();
  a->setBool("nope", true);
  a->setInteger("open", 1);  // wrong type
  // One warning for the unknown name and one for writing an integer to a bool, which keeps its
  // value.
  EXPECT_EQ(log::count(log::Level::Warning), 2);
  EXPECT_TRUE(a->getBool("open"));
}

TEST_F(AnimTest, AnimatorStateClipMovesANamedChild) {
  GameObject* tank = e.createObject("tank");
  GameObject* body = e.createObject("Body", &tank->transform());
  auto c = std::make_shared<AnimatorController>();
  AnimationClip drive{"drive", 2, WrapMode::Loop};
  // The curve's path is a child name below the animator's object. At speed 0.5 one second reaches
  // clip time 0.5 s, a quarter of the way to z = 4, hence 1.
  drive.curves("Body").localPosition = {{0, Vec3(0)}, {2, Vec3(0, 0, 4)}};
  c->states = {{"Drive", drive}};
  auto* a = tank->addComponent<Animator>();
  a->controller = c;
  a->speed = 0.5f;
  runner.seconds(1);
  EXPECT_NEAR(body->transform().localPosition().z, 1, 1e-5);
}

TEST_F(AnimTest, ClipKeyedOnScaleGrowsTheObjectAndKeepsItsLastPose) {
  GameObject* bomb = e.createObject("bomb");
  auto* anim = bomb->addComponent<Animation>();
  AnimationClip grow{"grow", 1, WrapMode::Once};
  grow.curves().localScale = {{0, Vec3(1)}, {1, Vec3(3)}};
  anim->playAutomatically = false;
  anim->addClip(grow);
  ASSERT_TRUE(anim->play("grow"));
  runner.seconds(0.5f);
  EXPECT_NEAR(bomb->transform().localScale().x, 2, 1e-5);
  bomb->transform().setLocalScale(Vec3(9));  // the animation phase writes over scripts
  runner.frames(1);
  // The clip is now at 0.625 s, so the scale is 1 + 2 * 0.625 = 2.25 and the 9 written by hand is
  // gone.
  EXPECT_NEAR(bomb->transform().localScale().x, 2.25f, 1e-5);
  anim->play("grow");  // already playing: no rewind
  // Going on from 0.625 s, this passes the clip's end at 1 s. A rewind would have left it at 0.5
  // s, still playing at scale 2.
  runner.seconds(0.5f);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(bomb->transform().localScale(), Vec3(3));
  runner.frames(2);
  EXPECT_EQ(bomb->transform().localScale(), Vec3(3)) << "a finished Once clip keeps its last pose";
  anim->play("grow");  // stopped: starts again at 0
  runner.frames(1);
  EXPECT_NEAR(bomb->transform().localScale().x, 1.25f, 1e-5);
  EXPECT_FALSE(anim->play("missing"));
}

TEST_F(AnimTest, ClipEventsFireAtZeroAndLengthOncePerLoop) {
  GameObject* g = e.createObject("wing");
  auto* events = g->addComponent<EventLog>();
  auto* anim = g->addComponent<Animation>();
  anim->playAutomatically = false;
  AnimationClip loop{"loop", 0.5f, WrapMode::Loop};
  loop.events = {{0, "begin"}, {0.25f, "middle"}, {0.5f, "end"}};
  anim->addClip(loop);
  anim->play("loop");
  runner.seconds(1);
  // One second is exactly two loops, and its last instant also starts the third, which explains
  // the lone "begin" at the end.
  EXPECT_EQ(events->calls, (std::vector<std::string>{"begin", "middle", "end", "begin", "middle", "end", "begin"}));

  AnimationClip once{"once", 0.5f, WrapMode::Once};
  once.events = {{0, "begin"}, {0.5f, "end"}};
  anim->addClip(once);
  events->calls.clear();
  anim->play("once");
  EXPECT_FALSE(anim->isPlaying("loop")) << "play stops the other clips";
  // Four times the clip's length, to show that a Once clip does not repeat its events.
  runner.seconds(2);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"begin", "end"}));

  // No receiver: a diagnostic, nothing else.
  AnimationClip stray{"stray", 0.25f, WrapMode::Once};
  // The event lies between two frames, at 0 and 0.125 s, and still fires when the clip time passes
  // it.
  stray.events = {{0.1f, "nobodyHome"}};
  anim->addClip(stray);
  log::clearRecorded();
  anim->play("stray");
  runner.seconds(0.5f);
  EXPECT_GE(log::countContaining("nobodyHome"), 1);
}

TEST_F(AnimTest, DefaultClipPlaysOnEachActivationAndDeactivationStops) {
  GameObject* g = e.createObject("tile");
  g->setActive(false);
  auto* anim = g->addComponent<Animation>();
  AnimationClip drop{"drop", 1, WrapMode::ClampForever};
  drop.curves().localPosition = {{0, Vec3(0, 5, 0)}, {1, Vec3(0)}};
  anim->addClip(AnimationClip{"other", 1, WrapMode::Loop});
  anim->addClip(drop);
  // The default is chosen by name: "other" was added first but does not play.
  anim->defaultClip = "drop";
  g->setActive(true);
  EXPECT_TRUE(anim->isPlaying("drop"));
  // Twice the clip's length, so the tile is held at the last key while the clip still counts as
  // playing.
  runner.seconds(2);
  EXPECT_TRUE(anim->isPlaying()) << "ClampForever plays on";
  EXPECT_EQ(g->transform().localPosition(), Vec3(0));
  g->setActive(false);
  EXPECT_FALSE(anim->isPlaying());
  g->setActive(true);
  runner.frames(1);
  // One frame is an eighth of the 1 s drop, leaving seven eighths of the 5 units, 4.375.
  EXPECT_NEAR(g->transform().localPosition().y, 5 * 0.875f, 1e-5) << "from the start again";
}
