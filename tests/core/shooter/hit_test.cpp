// A received shot: pushed away from the opponent, balance paused for half a
// second, ignored by a winner.
#include "tests/core/shooter/shooter_fixture.h"

namespace pd::test {

TEST(ShooterHit, PushesAwayFromTheOpponent) {
  struct Case {
    const char* name;
    float opponentX;  // the victim stands at 0
    bool winner;
    float pushSign;  // of the victim's x velocity; 0: untouched
  };
  const Case cases[] = {
      {"opponent on the right", 5, false, -1},
      {"opponent on the left", -5, false, 1},
      {"a winner ignores it", 5, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessRunner run;
    buildRoof(run.engine());
    AvatarOptions o;
    o.side = c.opponentX > 0 ? 1 : 2;
    Shooter victim = spawnShooter(run.engine(), o);
    o.side = 3 - o.side;
    o.position = Vec3(c.opponentX, 0, 0);
    PlayerSettings* hub = victim.hub;
    hub->otherPlayer = spawnShooter(run.engine(), o).hub;
    run.seconds(0.3f);
    hub->isWinner = c.winner;
    // The shot comes from the opponent's side, but the push ignores that.
    hub->Hit(victim.object->transform().position() + Vec3(0, 0.5f, 0), Vec3(-c.opponentX, 0, 0));
    run.frames(2);
    Rigidbody* rb = victim.rb;
    torqController* balance = victim.balance;
    if (c.pushSign == 0) {
      EXPECT_NEAR(rb->velocity().x, 0, 0.05f);
      EXPECT_FALSE(balance->inHit);
      continue;
    }
    // A velocity change of 1.25 x hitRocketForce, less two steps of friction.
    EXPECT_GT(rb->velocity().x * c.pushSign, 0.8f * 1.25f * hub->hitRocketForce);
    EXPECT_GT(rb->velocity().y, 1);  // the hop of a hit on the ground
    EXPECT_TRUE(balance->inHit);
    run.seconds(0.5f);
    EXPECT_FALSE(balance->inHit);
  }
}

}  // namespace pd::test
