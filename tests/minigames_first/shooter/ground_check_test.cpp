// The ground sensor: the ray finds only the roof, a miss clears both flags,
// the dust lies where the capsule lands and under it on a jump, a fall into
// "Wall" sounds once, and only the computer hears the edge zones.
#include <gtest/gtest.h>

#include "core/keys/store_keys.h"
#include "minigames_first/shooter/shooter_bot_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particles.h"
#include "platform/store/settings_store.h"
#include "tests/minigames_first/shooter/shot_fixture.h"

namespace pd::test {
namespace {

TEST(GroundSensor, TheRayFindsOnlyTheRoofAndAMissClearsBothFlags) {
  struct Case {
    const char* name;
    float lift;        // metres above where it stood
    bool onCrate;      // standing on a box that is not on "Ground"
    bool grounded;
  };
  const Case cases[] = {
      {"standing", 0, false, true},
      {"a hand above the roof", 0.1f, false, true},  // inside the ray's reach
      {"in the air", 1, false, false},
      {"on a crate", 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShotRoof f;
    if (c.onCrate) f.box("tntBox", Vec3(0, 0.5f, 0), Vec3(2, 1, 2));
    Shooter s = f.avatar(1, 0);
    if (c.onCrate) s.lift(1);
    f.run.seconds(0.5f);
    if (!c.onCrate) {
      ASSERT_TRUE(s.sensor->isGrounded);
      ASSERT_TRUE(s.sensor->isCollided);
    }
    s.lift(c.lift);
    s.rb->setUseGravity(false);  // hold it where it is
    f.run.frames(1);
    EXPECT_EQ(s.sensor->isGrounded, c.grounded);
    EXPECT_EQ(s.sensor->isCollided, c.grounded && !c.onCrate);
  }
}

TEST(GroundSensor, DustLiesFlatWhereItLandsAndUnderItOnAJump) {
  ShotRoof f;
  Shooter s = f.avatar(1, 2);
  f.run.seconds(0.5f);
  s.lift(0.12f);  // still on the ray, off the roof: the next touch is a landing
  f.run.seconds(0.3f);
  ParticleSystem* dust = s.sensor->dustPart.get();
  ASSERT_NE(dust, nullptr);
  EXPECT_TRUE(dust->isPlaying());
  const Transform& t = dust->transform();
  EXPECT_NEAR(t.position().y, 0, 0.05f) << "at the contact with the roof";
  EXPECT_NEAR(t.localPosition().x, 0, 1e-4f);
  EXPECT_NEAR(angle(t.rotation(), euler(Vec3(90, 0, 0))), 0, 0.1f);

  dust->stop();
  s.sensor->playJumpPart();
  EXPECT_TRUE(dust->isPlaying());
  EXPECT_NEAR(t.localPosition().y, -0.8f, 1e-4f);
  EXPECT_NEAR(angle(t.rotation(), euler(Vec3(90, 0, 0))), 0, 0.1f);
}

TEST(GroundSensor, AFallIntoTheWallSoundsOnceWhateverZonesItCrosses) {
  for (int sound : {1, 0}) {
    SCOPED_TRACE(sound ? "effects on" : "effects off");
    ShotRoof f;
    f.e.store().setInt(keys::whatSound, sound);
    f.box("Wall", Vec3(8, 0, 0), Vec3(2, 30, 4), true);
    f.box("Wall", Vec3(0, -8, 0), Vec3(30, 2, 4), true);
    Shooter s = f.avatar(1, 0);
    f.run.seconds(0.3f);
    s.object->transform().setPosition(Vec3(8, 0, 0));
    f.run.frames(3);
    s.object->transform().setPosition(Vec3(0, -8, 0));
    f.run.frames(3);
    EXPECT_TRUE(s.sensor->teksefer);
    const auto& shots = s.sensor->dusmeSound->oneShots();
    ASSERT_EQ(shots.size(), static_cast<size_t>(sound));
    if (sound) {
      EXPECT_FLOAT_EQ(shots[0].volumeScale, 0.35f);
    }
  }
}

TEST(GroundSensor, OnlyTheComputerHearsTheEdgeZones) {
  for (bool bot : {true, false}) {
    SCOPED_TRACE(bot ? "computer" : "player 2");
    ShotRoof f;
    f.box("RightWall", Vec3(5, 1.5f, 0), Vec3(2, 3, 3), true);
    f.box("LeftWall", Vec3(-5, 1.5f, 0), Vec3(2, 3, 3), true);
    Shooter s = f.avatar(2, 0, bot);
    auto* brain = s.object->addComponent<ShooterBotController>();
    s.sensor->botController = brain;
    f.run.seconds(0.3f);
    auto moveTo = [&](float x) {
      s.object->transform().setPosition(Vec3(x, 1, 0));
      f.run.frames(2);
    };
    moveTo(5);
    EXPECT_EQ(brain->inBack, bot);
    EXPECT_FALSE(brain->inForward);
    moveTo(0);
    EXPECT_FALSE(brain->inBack);
    moveTo(-5);
    EXPECT_EQ(brain->inForward, bot);
    moveTo(0);
    EXPECT_FALSE(brain->inForward);
  }
}

}  // namespace
}  // namespace pd::test
