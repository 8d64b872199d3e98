// The avatar hub against a real match controller: one-player wiring, the
// reaction guards and the round report.
#include <algorithm>
#include <functional>

#include "core/keys/store_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/time/time.h"
#include "tests/core/avatar/avatar_fixture.h"

namespace pd::test {

namespace bp = body_part;

// Fixture that puts two avatars under one match controller. p2 is the computer or the second
// player, depending on the mode passed to setUpMatch. The runner, the avatar type and the spawn
// helpers come from AvatarField.
class Hub : public AvatarField {
 protected:
  // Player 1, and the computer (one-player) or player 2 beside it.
  void setUpMatch(bool onePlayer, int game = 2) {
    // The controller has to exist before the avatars, because both sets of options carry a pointer
    // to it.
    match = addMatch(game, onePlayer);
    AvatarOptions o1;
    o1.game = game;
    o1.gameControl = match;
    p1 = spawn(o1);
    // Copying the first options keeps the game number and the controller identical for both sides.
    // What differs is the side, the bot flag and a place 3 units along x.
    AvatarOptions o2 = o1;
    o2.side = 2;
    o2.bot = onePlayer;
    o2.position = Vec3(3, 0, 0);
    p2 = spawn(o2);
  }
  GameControl* match = nullptr;
  Avatar p1, p2;
};

// Samples at 0.15 s and 0.25 s bracket the 0.2 s delay. The body must still be unwired at the
// first and wired as player 1 at the second, while the second avatar stays unwired throughout.
TEST_F(Hub, OnePlayerWiresPlayerOnesBodyAfterAFifthOfASecond) {
  setUpMatch(true);
  run.seconds(0.15f);
  EXPECT_FALSE(p1.body->inBot);
  run.seconds(0.1f);
  EXPECT_TRUE(p1.body->inBot);
  EXPECT_EQ(p1.body->whatPlayer, 1);
  EXPECT_FALSE(p2.body->inBot);
  EXPECT_NE(p2.body->whatPlayer, 1);
}

// Player 1 answers both key sets in one-player mode, and its move vector is
// twice the stick; in two-player mode each body reads its own stick.
TEST_F(Hub, OnePlayerMoveVectorIsTwiceTheStick) {
  // Each mode gets a fresh runner, since the mode is read from stored keys and must not carry over
  // from the previous pass.
  for (bool onePlayer : {true, false}) {
    SCOPED_TRACE(onePlayer ? "one player" : "two players");
    HeadlessRunner fresh;
    buildGroundFloor(fresh.engine(), Vec3(0), Vec3(40, 1, 40));
    // The keys are written before the controller and the avatar are built, so both start up with
    // the mode already chosen.
    fresh.engine().store().setInt(keys::whatGame, 2);
    fresh.engine().store().setInt(keys::inBot, onePlayer ? 1 : 0);
    auto* gc = fresh.engine().createObject("GameControl")->addComponent<GameControl>();
    AvatarOptions o;
    o.gameControl = gc;
    auto* body = buildPartyAvatar(fresh.engine(), o)->getComponent<APRController>();
    // Longer than the 0.2 s wiring delay, so a one-player body is wired before the stick moves.
    fresh.seconds(0.3f);
    body->gameObject().getComponent<PlayerSettings>()->startSlicer();
    body->joystick->setAxes(0.5f, 0);
    fresh.frames(3);
    // With the stick at 0.5 the vector reads 1.0 in one-player mode, where both key sets add up,
    // and 0.5 with two players.
    EXPECT_NEAR(body->forceVector.x, onePlayer ? 1.0f : 0.5f, 1e-5f);
  }
}

// Each case puts an avatar in a state, makes a call and says whether the call
// took effect.
struct GuardCase {
  const char* name;
  std::function<void(Avatar&)> state;
  std::function<void(Avatar&)> call;
  // Read straight after the call with no frame in between, so it must test something the call
  // changes at once.
  std::function<bool(Avatar&)> tookEffect;
  // False means a guard must swallow the call. True marks the cases where the call has to get
  // through in spite of the state.
  bool expected;
};

// Counts plays of the hub's hit sound, which tells a second hit from the first when the avatar is
// already down and isDead can't change.
int hitSounds(Avatar& a) { return a.hub->shootSound->playCount(); }

TEST_F(Hub, ReactionGuards) {
  // The downed state is itself made with a bomb, which accounts for the first hit sound. That is
  // why the cases that start from it look for more than one play.
  auto down = [](Avatar& a) { a.hub->bombHit(a.at(bp::Root) + Vec3(0, 0, 1)); };
  auto winner = [](Avatar& a) { a.hub->setWinner(); };
  auto loser = [](Avatar& a) { a.hub->setPinataOver(); };
  auto bomb = [](Avatar& a) { a.hub->bombHit(a.at(bp::Root) + Vec3(1, 0, 0)); };
  // Captured by reference in the slicer loss case and rewritten for each case, so the lambda sees
  // the id recorded just before its own call.
  uint64_t skullBefore = 0;  // a loss starts the skull routine
  const std::vector<GuardCase> cases = {
      {"bomb on a downed avatar", down, bomb, [n = 1](Avatar& a) { return hitSounds(a) > n; }, false},
      {"bomb on a winner", winner, bomb, [](Avatar& a) { return a.hub->isDead; }, false},
      {"bomb pinata on a winner", winner, [](Avatar& a) { a.hub->pinataBombHit(a.at(bp::Root)); },
       [](Avatar& a) { return a.hub->isDead; }, false},
      {"finder bomb on a winner", winner, [](Avatar& a) { a.hub->shapeBombHit(a.at(bp::Root)); },
       [](Avatar& a) { return a.hub->isDead; }, false},
      {"rocket on a winner", winner, [](Avatar& a) { a.hub->shapeRocketHit(a.at(bp::Root), vec3::right); },
       [](Avatar& a) { return a.hub->isDead; }, false},
      {"rocket on a downed avatar still hits", down,
       [](Avatar& a) { a.hub->shapeRocketHit(a.at(bp::Root), vec3::right); },
       [](Avatar& a) { return hitSounds(a) > 1; }, true},
      {"arrow on a downed avatar", down, [](Avatar& a) { a.hub->shootByArrow(); },
       [](Avatar& a) { return a.hub->arrowCount > 0; }, false},
      {"arrow on a winner still counts", winner, [](Avatar& a) { a.hub->shootByArrow(); },
       [](Avatar& a) { return a.hub->arrowCount == 1; }, true},
      {"win for a downed avatar", down, winner, [](Avatar& a) { return a.hub->isWinner; }, false},
      {"hammer knock-out of a winner", winner, [](Avatar& a) { a.hub->setCollision(a.at(bp::Root)); },
       [](Avatar& a) { return a.hub->isDead; }, false},
      {"second slicer loss", loser, [](Avatar& a) { a.hub->setFruitOver(); },
       [&](Avatar& a) { return a.hub->skullCor.id != skullBefore; }, false},
      {"water fall of a winner", winner, [](Avatar& a) { a.hub->setWaterFinish(); },
       [](Avatar& a) { return a.hub->isDead; }, false},
  };
  // A new runner and avatar per case keep a win, a loss or a knock-down from leaking into the next
  // one.
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessRunner fresh;
    buildGroundFloor(fresh.engine(), Vec3(0), Vec3(40, 1, 40));
    Avatar a;
    a.object = buildPartyAvatar(fresh.engine(), AvatarOptions{});
    a.hub = a.object->getComponent<PlayerSettings>();
    a.body = a.object->getComponent<APRController>();
    fresh.seconds(0.3f);
    a.hub->startSlicer();
    c.state(a);
    fresh.frames(1);
    // Taken after the state and one frame, so a loss routine begun by the state is already in the
    // id. A different id afterwards would mean the call had started another.
    skullBefore = a.hub->skullCor.id;
    c.call(a);
    EXPECT_EQ(c.tookEffect(a), c.expected);
  }
}

// However many losses arrive, for either side, the round counts once, for
// the side that did not lose first.
TEST_F(Hub, LostRoundIsReportedOnce) {
  // One match: the mode, the side that loses first and the side that must be credited with the
  // round.
  struct Case {
    bool onePlayer;
    int firstLoser;
    int expectedWinner;
  };
  for (Case c : {Case{true, 1, 2}, Case{true, 2, 1}, Case{false, 2, 1}}) {
    SCOPED_TRACE(testing::Message() << (c.onePlayer ? "one player" : "two players") << ", side " << c.firstLoser
                                    << " loses");
    HeadlessRunner fresh;
    buildGroundFloor(fresh.engine(), Vec3(0), Vec3(40, 1, 40));
    fresh.engine().store().setInt(keys::whatGame, 2);
    fresh.engine().store().setInt(keys::inBot, c.onePlayer ? 1 : 0);
    auto* gc = fresh.engine().createObject("GameControl")->addComponent<GameControl>();
    Avatar sides[2];
    for (int s = 0; s < 2; ++s) {
      AvatarOptions o;
      o.side = s + 1;
      // The computer takes side 2, and only in one-player mode; with two players neither side is a
      // bot.
      o.bot = s == 1 && c.onePlayer;
      o.position = Vec3(3.0f * s, 0, 0);
      o.gameControl = gc;
      sides[s].object = buildPartyAvatar(fresh.engine(), o);
      sides[s].hub = sides[s].object->getComponent<PlayerSettings>();
    }
    fresh.seconds(0.3f);
    PlayerSettings* first = sides[c.firstLoser - 1].hub;
    // The index flips the side: a first loser of 1 gives sides[1], and a first loser of 2 gives
    // sides[0].
    PlayerSettings* other = sides[2 - c.firstLoser].hub;
    // The same loss twice, then a loss of another kind, then one for the other side. None of the
    // later three may add a round or change who gets it.
    first->setFruitOver();
    first->setFruitOver();
    first->setPinataOver();
    other->setPinataOver();
    // Leaves time for a delayed report, including a duplicate, to arrive before the rounds are
    // counted.
    fresh.seconds(3);
    // The sum rules out a second round for either side, and the next check shows that the one
    // round went to the right side.
    EXPECT_EQ(gc->playerRounds1 + gc->playerRounds2, 1);
    EXPECT_EQ(c.expectedWinner == 1 ? gc->playerRounds1 : gc->playerRounds2, 1);
  }
}

// With a limit of 3, hits one to three raise the count and leave the avatar standing. The fourth
// knocks it down without raising the count, and recovery sets the count back to 0.
TEST_F(Hub, ArrowsCountUntilTheOneAfterTheLastKnocksDown) {
  Avatar a = spawnPlaying(3);
  a.hub->maxArrow = 3;
  a.hub->clipInts = 10;  // a count beyond the list draws within the list
  // With no extra clips to draw from, the extra sound source must stay silent, which the loop
  // checks after each hit.
  a.hub->hitClipsHumanEkstra.clear();
  for (int hit = 1; hit <= 3; ++hit) {
    a.hub->shootByArrow();
    EXPECT_EQ(a.hub->arrowCount, hit);
    const auto& clips = a.hub->hitClips;
    EXPECT_NE(std::find(clips.begin(), clips.end(), a.hub->hitSound->clip), clips.end());
    EXPECT_EQ(a.hub->hitSoundEkstra->playCount(), 0);
    EXPECT_FALSE(a.hub->isDead);
  }
  a.hub->shootByArrow();
  EXPECT_TRUE(a.hub->isDead);
  EXPECT_TRUE(a.body->isRagdolled);
  EXPECT_EQ(a.hub->arrowCount, 3);
  // By 3.1 s the knock-down is over and the arrow count is cleared. The body gets up to one more
  // second to raise its head above 1.3.
  run.seconds(3.1f);
  EXPECT_FALSE(a.hub->isDead);
  EXPECT_EQ(a.hub->arrowCount, 0);
  EXPECT_TRUE(run.until([&] { return a.headHeight() > 1.3f; }, 1));
}

}  // namespace pd::test
