// Shots in flight: what stops them, which burst each kind plays, that each
// goes back to its own pool once, that a shot passes its own side and
// knocks the other side away, and that a rocket faces its flight.
#include <gtest/gtest.h>

#include "tests/minigames_first/shooter/shot_fixture.h"

namespace pd::test {
namespace {

enum class Target { Roof, Crate, Wall, OtherSide, OwnSide };

struct ContactCase {
  ShotKind kind;
  Target target;
  int side;
};

const char* nameOf(Target t) {
  switch (t) {
    case Target::Roof: return "Roof";
    case Target::Crate: return "Crate";
    case Target::Wall: return "Wall";
    case Target::OtherSide: return "OtherSide";
    case Target::OwnSide: return "OwnSide";
  }
  return "?";
}

class ShotContact : public ::testing::TestWithParam<ContactCase> {};

// A shot fired from x = 0 toward the target 3 m to its right (the roof:
// straight down onto it).
TEST_P(ShotContact, StopsBurstsAndGoesBackAsItsTableSays) {
  const ContactCase c = GetParam();
  ShotRoof f;
  Shooter avatar;
  switch (c.target) {
    case Target::Roof: break;
    case Target::Crate: f.box("tntBox", Vec3(3, 1.4f, 0), Vec3(0.8f)); break;
    case Target::Wall: f.box("Wall", Vec3(3.5f, 1.4f, 0), Vec3(1, 4, 4), true); break;
    case Target::OtherSide: avatar = f.avatar(3 - c.side, 3); break;
    case Target::OwnSide: avatar = f.avatar(c.side, 3); break;
  }
  f.run.seconds(0.3f);
  const bool down = c.target == Target::Roof;
  RocketControl* shot = f.launch(c.kind, c.side, down ? Vec3(0, 1.5f, 0) : Vec3(0, 1.4f, 0),
                                 down ? Vec3(0, -15, 0) : Vec3(15, 0, 0));
  const int effects = f.effectsLeft(c.kind), all = f.allEffectsLeft();
  f.run.frames(21);  // 0.35 s: 5 m at 15 m/s

  if (c.target == Target::OwnSide) {
    EXPECT_TRUE(shot->gameObject().activeSelf()) << "it flew on through its own side";
    EXPECT_GT(shot->transform().position().x, 3.5f);
    EXPECT_EQ(f.allEffectsLeft(), all);
    EXPECT_NEAR(avatar.rb->velocity().x, 0, 0.05f);
    return;
  }
  EXPECT_FALSE(shot->gameObject().activeSelf());
  EXPECT_EQ(f.pool(c.kind).size(), ShotRoof::kShots) << "back in its own pool, once";
  EXPECT_TRUE(f.pool(c.kind).contains(shot));
  EXPECT_EQ(f.effectsLeft(c.kind), effects - 1) << "its own kind of burst";
  EXPECT_EQ(f.allEffectsLeft(), all - 1);
  if (c.target == Target::OtherSide) {
    EXPECT_GT(avatar.rb->velocity().x, 1) << "knocked away from the shooter's side";
    EXPECT_EQ(shot->playerSettings.get(), avatar.hub);
  }
}

std::vector<ContactCase> contactCases() {
  std::vector<ContactCase> out;
  for (ShotKind k : {ShotKind::Bullet, ShotKind::Bullet2, ShotKind::Rocket})
    for (Target t : {Target::Roof, Target::Crate, Target::Wall, Target::OtherSide, Target::OwnSide})
      for (int side : {1, 2}) out.push_back({k, t, side});
  return out;
}

INSTANTIATE_TEST_SUITE_P(KindTargetSide, ShotContact, ::testing::ValuesIn(contactCases()),
                         [](const ::testing::TestParamInfo<ContactCase>& i) {
                           std::string kind = nameOf(i.param.kind);
                           for (char& ch : kind)
                             if (ch == ' ') ch = '_';
                           return kind + "_" + nameOf(i.param.target) + "_side" + std::to_string(i.param.side);
                         });

// A shot that meets the roof and an avatar in the same step bursts and goes
// back once.
TEST(ShotContact, TwoContactsInOneStepGoBackOnce) {
  ShotRoof f;
  Shooter target = f.avatar(2, 0);
  f.run.seconds(0.3f);
  const int all = f.allEffectsLeft();
  // Touching the capsule's bottom cap and the roof at once.
  RocketControl* shot = f.launch(ShotKind::Bullet, 1, Vec3(0.36f, 0.08f, 0), Vec3(-2, -1, 0));
  f.run.frames(3);
  EXPECT_FALSE(shot->gameObject().activeSelf());
  EXPECT_EQ(f.pool(ShotKind::Bullet).size(), ShotRoof::kShots);
  EXPECT_EQ(f.allEffectsLeft(), all - 1);
  (void)target;
}

TEST(RocketFacing, FacesItsFlightAndKeepsItsFacingAtRest) {
  ShotRoof f;
  const Vec3 aim = normalized(Vec3(1, 1, 0));
  RocketControl* rocket = f.launch(ShotKind::Rocket, 1, Vec3(0, 8, 0), Vec3(0));
  rocket->transform().setRotation(lookRotation(aim));
  f.run.frames(2);
  EXPECT_NEAR(glm::distance(rocket->transform().forward(), aim), 0, 1e-3f) << "at rest it keeps the gun's facing";
  rocket->rb->setVelocity(Vec3(-10, 0, 0));
  f.run.frames(2);
  EXPECT_NEAR(glm::distance(rocket->transform().forward(), Vec3(-1, 0, 0)), 0, 1e-2f);
}

}  // namespace
}  // namespace pd::test
