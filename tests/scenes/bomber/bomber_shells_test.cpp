// The chicken shells in the real scene, headless: what each thing they meet
// does to them, the wall bounce, and the pickups they bring their own tank.
#include <gtest/gtest.h>

#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "tests/scenes/bomber/bomber_scene.h"

namespace pd::test {
namespace {

// Puts chicken shells into the running two-player bomber scene and checks how the shell, the thing
// it met and the pools stand afterwards. Each test builds a Yard, which plays the scene up to the
// start, then stops the tanks, hides the pickups and parks the bomb, so these don't disturb the
// shell under test. A test then places or fires a shell, steps the scene until something changes
// or the time runs out, and reads the result. Colour 1 is tank 1's blue shell and colour 2 is tank
// 2's red one.
struct Yard {
  BomberScene s{false};
  float mid = 0;  // the yard's middle depth
  explicit Yard() {
    log::setPrintLevel(log::Level::Warning);
    EXPECT_TRUE(s.play());
    s.parkTanks();
    s.quietPickups();
    // Read after the tanks are stopped, so the middle stays true for the whole test.
    mid = 0.5f * (s.tank1().transform().position().z + s.tank2().transform().position().z);
    s.parkBomb(Vec3(-3.5f, 0.85f, mid + 1.5f));
  }
  bool until(const std::function<bool()>& done, float seconds = 4) { return s.run.until(done, seconds); }
};

// Whatever bursts a shell, it goes back to its own pool at its own size.
TEST(BomberShells, TanksChickensAndCratesBurstAShellBackIntoItsPool) {
  enum class Meets { OtherTank, ChickenBody, TntCrate };
  for (Meets m : {Meets::OtherTank, Meets::ChickenBody, Meets::TntCrate}) {
    SCOPED_TRACE(m == Meets::OtherTank ? "the other tank" : m == Meets::ChickenBody ? "a chicken" : "a crate");
    // A fresh scene for each case, so a burst shell or a shoved crate can't leak into the next
    // one.
    Yard y;
    const float x = y.s.tank2().transform().position().x;
    GameObject* body = nullptr;
    Rigidbody* crate = nullptr;
    // The other tank needs no setup: the shell starts in that tank's own lane, 1 short of the
    // middle, and walks +z into it.
    Vec3 start(x, 0.2f, y.mid - 1), heading = vec3::forward;
    if (m == Meets::ChickenBody) {
      body = y.s.e.createObject("Hen");
      body->tag = "Chicken";
      body->transform().setPosition(Vec3(x, 0.3f, y.mid + 0.5f));
      body->addComponent<BoxCollider>()->setSize(Vec3(0.5f));
      body->addComponent<Rigidbody>()->setKinematic(true);
    } else if (m == Meets::TntCrate) {
      GameObject* box = y.s.e.findWithTag("tntBox");
      ASSERT_NE(box, nullptr);
      crate = box->getComponent<Rigidbody>();
      const Vec3 at = box->transform().position();
      // The crate stands in its own lane, so the start moves to 1.2 in front of it. The heading
      // stays +z, which is why the shove is looked for in +z.
      start = Vec3(at.x, 0.2f, at.z - 1.2f);
    }
    chickBomb& shell = y.s.walkingShell(1, start, heading);
    // Off unit size on purpose: a shell that was already at 1 would pass the size check below
    // without any reset.
    shell.transform().setLocalScale(Vec3(1.5f));
    ASSERT_TRUE(y.until([&] { return !shell.gameObject().activeSelf(); })) << "it burst";
    EXPECT_TRUE(y.s.pool(1).contains(&shell));
    EXPECT_EQ(shell.transform().localScale(), Vec3(1));
    EXPECT_FALSE(shell.isGrounded);
    if (body) {
      EXPECT_TRUE(body->activeSelf());
      EXPECT_NEAR(body->transform().position().z, y.mid + 0.5f, 1e-4f) << "the chicken is not moved";
    }
    if (crate) {
      y.s.run.frames(1);
      EXPECT_GT(crate->velocity().z, 0.5f) << "shoved on, away from the shell";
      EXPECT_GT(crate->velocity().x, 0) << "and a little toward +x by a blue shell";
    }
  }
}

TEST(BomberShells, BothGunPickupsScaleAShotAndItComesBackAtUnitSize) {
  Yard y;
  tankControl& tank = y.s.tank1();
  // Sets by hand the flags of both gun pickups. The expected size is the product of the two
  // scalers, so a shot that took just one of them fails.
  tank.inBigger = tank.inSmaller = true;
  tank.gunFire();
  chickBomb* shell = tank.whatChickBomb.get();
  ASSERT_NE(shell, nullptr);
  EXPECT_NEAR(shell->transform().localScale().x, tank.biggerScaler * tank.smallerScaler, 1e-5f);
  // Level with the red tank, it walks into its zone.
  ASSERT_TRUE(y.until([&] { return !shell->gameObject().activeSelf(); }, 8));
  EXPECT_TRUE(y.s.pool(1).contains(shell));
  EXPECT_EQ(shell->transform().localScale(), Vec3(1));
}

// The mirror image about the wall's normal, flat on the ground, and the
// shell turns to walk on that way.
TEST(BomberShells, AWallSendsAShellBackTheMirrorWay) {
  Yard y;
  // About (0.707, 0, 0.707). The right wall's normal lies along x, so the mirror flips x and keeps
  // z: (-0.707, 0, 0.707).
  const Vec3 in = normalized(Vec3(1, 0, 1));
  chickBomb& shell = y.s.walkingShell(1, Vec3(3.6f, 0.2f, y.mid - 0.5f), in);
  ASSERT_TRUE(y.until([&] { return shell.transform().forward().x < 0; }, 3)) << "turned at the right wall";
  y.s.run.frames(3);
  const Vec3 v = shell.rb->velocity(), f = shell.transform().forward();
  EXPECT_NEAR(f.x, -in.x, 0.05f);
  EXPECT_NEAR(f.z, in.z, 0.05f);
  EXPECT_NEAR(shell.lastVelocity.y, 0, 1e-5f);
  EXPECT_LT(v.x, 0);
  EXPECT_GT(v.z, 0);
  EXPECT_TRUE(shell.gameObject().activeSelf()) << "a wall only turns it";
}

// A pickup goes to the tank that fired the shell, or to the bomb.
TEST(BomberShells, APickupGoesToTheShellsOwnTank) {
  struct Case {
    const char* pickup;
    int colour;
  };
  // The red case checks that tank 2 is served too, and the last that the bomb gains while the
  // other tank's values stay put.
  for (Case c : {Case{"FireBonus", 2}, Case{"SpeederBonus", 1}, Case{"BombBiggerBonus", 1}}) {
    SCOPED_TRACE(c.pickup);
    Yard y;
    tankControl& own = c.colour == 1 ? y.s.tank1() : y.s.tank2();
    tankControl& other = c.colour == 1 ? y.s.tank2() : y.s.tank1();
    const float otherLoad = other.loadTime, otherSpeed = other.tankAnimator->speed;
    GameObject& pickup = y.s.pickupAt(c.pickup, Vec3(0, 0.4f, y.mid));
    const Vec3 heading = c.colour == 1 ? vec3::forward : vec3::back;
    // Starts 1.2 before the pickup on the side the shell comes from: blue walks +z from mid - 1.2,
    // red walks -z from mid + 1.2.
    chickBomb& shell = y.s.walkingShell(c.colour, Vec3(0, 0.2f, y.mid - heading.z * 1.2f), heading);
    ASSERT_TRUE(y.until([&] { return !pickup.activeSelf(); }, 3)) << "taken";
    EXPECT_TRUE(shell.gameObject().activeSelf()) << "the shell walks on";
    const std::string kind = c.pickup;
    if (kind == "FireBonus") {
      EXPECT_FLOAT_EQ(own.loadTime, own.highLoadTime);
    } else if (kind == "SpeederBonus") {
      EXPECT_FLOAT_EQ(own.tankAnimator->speed, own.speeder);
    } else {
      EXPECT_TRUE(y.s.bomb().scaleAnim->isPlaying("biggerBomb"));
    }
    EXPECT_FLOAT_EQ(other.loadTime, otherLoad);
    EXPECT_FLOAT_EQ(other.tankAnimator->speed, otherSpeed);
    const auto& line = y.s.clock().bonuses;
    // pickupAt took it out of the line, so finding it last shows that taking it put it back.
    EXPECT_EQ(line.back().get(), &pickup) << "back at the end of the line";
  }
}

TEST(BomberShells, APickupOfNoKnownKindIsLeftAloneWithOneLogLine) {
  Yard y;
  GameObject& pickup = y.s.pickupAt("FireBonus", Vec3(0, 0.4f, y.mid));
  // Renamed only after pickupAt, which finds the pickup by its scene name.
  pickup.name = "MysteryBonus";
  log::clearRecorded();
  y.s.walkingShell(1, Vec3(0, 0.2f, y.mid - 1.2f), vec3::forward);
  // Nothing is expected to change, so there is no condition to wait for and the time is fixed.
  y.s.run.seconds(2);
  EXPECT_TRUE(pickup.activeSelf()) << "not taken";
  EXPECT_FLOAT_EQ(y.s.tank1().loadTime, y.s.tank1().resetLoadTime);
  EXPECT_EQ(log::countContaining("MysteryBonus"), 1);
}

}  // namespace
}  // namespace pd::test
