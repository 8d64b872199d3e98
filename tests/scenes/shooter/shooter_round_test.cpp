// A round of the roof shooter in the real scene, headless: shots through
// the own side into the other, a fall into "Wall" deciding the round once,
// landing and jumping on the real sensor, each side's buttons and keys, the
// hop apart when the two touch, the roof camera's view, and an empty pool.
#include <gtest/gtest.h>

#include <string>

#include "core/camera/camera_follow.h"
#include "minigames_first/shooter/rocket_control.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/events.h"
#include "tests/scenes/shooter/shooter_scene.h"
#include "tools/autoplay/ui_path.h"

namespace pd::test {
namespace {

ScenePool<ShotLink>& roundPool(ParticleRepo& repo, const PlayerSettings& p) {
  return p.whatGun == 3 ? repo.rockets : p.whatGun == 2 ? repo.bullets2 : repo.bullets;
}

TEST(ShooterRound, AShotPassesItsOwnSideAndKnocksTheOtherAwayAlongX) {
  for (bool onePlayer : {true, false}) {
    SCOPED_TRACE(onePlayer ? "against the computer" : "two players");
    ShooterScene s(onePlayer);
    ASSERT_TRUE(s.play());
    s.run.seconds(0.5f);
    ScenePool<ShotLink>& pool = roundPool(s.repo(), s.p1());
    const int stock = pool.size();
    // Taken and launched as player 1's gun would, from behind player 1.
    Ref<ShotLink> last;
    auto* shot = static_cast<RocketControl*>(pool.take(last));
    ASSERT_NE(shot, nullptr);
    shot->transform().setPositionAndRotation(ShooterScene::at(s.p1()) + Vec3(-1.5f, 0.4f, 0),
                                             lookRotation(vec3::right));
    shot->whatPlayer = 1;
    shot->gameObject().setActive(true);
    shot->rb->setVelocity(Vec3(20, 0, 0));
    Vec3 p1Speed(0), side2Speed(0);
    for (int i = 0; i < 30 && shot->gameObject().activeSelf(); ++i) {
      s.run.frames(1);
      p1Speed = glm::max(p1Speed, glm::abs(ShooterScene::body(s.p1()).velocity()));
    }
    s.run.frames(2);  // the knock-back lands with the next step
    side2Speed = ShooterScene::body(s.side2()).velocity();
    EXPECT_FALSE(shot->gameObject().activeSelf());
    EXPECT_EQ(shot->playerSettings.get(), &s.side2()) << "it met side 2, not player 1";
    EXPECT_LT(p1Speed.x, 0.1f) << "player 1 was not touched";
    EXPECT_GT(side2Speed.x, 1.5f) << "away from player 1, along +x";
    EXPECT_EQ(pool.size(), stock) << "back in its pool, once";
  }
}

// The first fall decides; the winner falling afterwards changes nothing.
TEST(ShooterRound, AFallIntoTheWallEndsTheRoundOnce) {
  struct Case {
    const char* name;
    bool onePlayer;
    int falls;  // the side that falls first
  };
  for (Case c : {Case{"the computer falls", true, 2}, Case{"player 1 falls", true, 1}, Case{"player 2 falls", false, 2}}) {
    SCOPED_TRACE(c.name);
    ShooterScene s(c.onePlayer);
    ASSERT_TRUE(s.play());
    PlayerSettings& loser = c.falls == 1 ? s.p1() : s.side2();
    PlayerSettings& winner = c.falls == 1 ? s.side2() : s.p1();
    const float out = c.falls == 1 ? -9 : 9;
    loser.rootTransform->setPosition(Vec3(out, 1, 0));  // into the "Wall" beside the roof
    s.run.frames(5);
    loser.rootTransform->setPosition(Vec3(0, -8, 0));  // and the one under it
    s.run.seconds(0.3f);  // the skull shows 0.2 s after the loss
    EXPECT_TRUE(loser.isLoser && loser.isDead);
    EXPECT_TRUE(loser.skullPart->activeSelf());
    EXPECT_TRUE(winner.isWinner);
    winner.rootTransform->setPosition(Vec3(-out, 1, 0));
    s.run.frames(5);
    EXPECT_FALSE(winner.isDead) << "the winner's own fall came after the decision";
    EXPECT_FALSE(winner.skullPart->activeSelf());
    ASSERT_TRUE(s.run.until([&] { return !s.rounds.empty(); }, 4));
    s.run.seconds(1);
    ASSERT_EQ(s.rounds.size(), 1u);
    EXPECT_EQ(s.rounds[0].winner, 3 - c.falls);
  }
}

TEST(ShooterRound, OnTheRealSensorACapsuleLandsJumpsAndCannotJumpInTheAir) {
  ShooterScene s(/*onePlayer=*/true);
  ASSERT_TRUE(s.play());
  PlayerSettings& p = s.p1();
  p.rootTransform->setPosition(ShooterScene::at(p) + Vec3(0, 2, 0));
  s.run.frames(2);
  EXPECT_FALSE(p.groundCheck->isGrounded);
  EXPECT_FALSE(p.torqController->canJump);
  ASSERT_TRUE(s.run.until([&] { return p.groundCheck->isCollided; }, 3)) << "landed";
  EXPECT_TRUE(p.groundCheck->isGrounded);
  EXPECT_TRUE(p.torqController->canJump);
  s.run.seconds(0.5f);
  GameObject* jump = findOnScreen(s.e, "GameShooterButtonP1/JumpButton");
  ASSERT_NE(jump, nullptr);
  ui::pointerDown(*jump);
  ui::pointerUp(*jump);
  s.run.frames(2);
  EXPECT_GT(ShooterScene::body(p).velocity().y, 3);
  s.run.frames(6);
  const float rising = ShooterScene::body(p).velocity().y;
  ASSERT_FALSE(p.groundCheck->isGrounded);
  ui::pointerDown(*jump);
  ui::pointerUp(*jump);
  s.run.frames(2);
  EXPECT_LT(ShooterScene::body(p).velocity().y, rising) << "no second jump in the air";
}

// Who answers each control: the side's buttons and keys; against the
// computer player 1 also answers player 2's keys.
TEST(ShooterRound, EachSideJumpsAndFiresByItsButtonsAndKeys) {
  enum class Via { Button, Key };
  struct Case {
    const char* name;
    bool onePlayer;
    Via via;
    const char* jump;  // a button path or a key name
    const char* fire;
    int side;  // which side answers; 0: nobody
  };
  const Case cases[] = {
      {"player 1's buttons", false, Via::Button, "GameShooterButtonP1/JumpButton", "GameShooterButtonP1", 1},
      {"player 2's buttons", false, Via::Button, "GameShooterButtonP2/JumpButton", "GameShooterButtonP2", 2},
      {"player 1's keys", false, Via::Key, "W", "Space", 1},
      {"player 2's keys", false, Via::Key, "Up", "Return", 2},
      {"player 1's buttons against the computer", true, Via::Button, "GameShooterButtonP1/JumpButton",
       "GameShooterButtonP1", 1},
      {"player 1's keys against the computer", true, Via::Key, "W", "Space", 1},
      {"player 2's keys answer player 1 against the computer", true, Via::Key, "Up", "Return", 1},
  };
  auto key = [](const char* n) { return std::string(n) == "W" ? KeyCode::W : std::string(n) == "Space" ? KeyCode::Space
                                                                 : std::string(n) == "Up"    ? KeyCode::UpArrow
                                                                                             : KeyCode::Return; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShooterScene s(c.onePlayer);
    ASSERT_TRUE(s.play());
    s.run.seconds(0.5f);
    PlayerSettings* sides[2] = {&s.p1(), &s.side2()};
    auto down = [&](const char* what) {
      if (c.via == Via::Key) {
        input::press(key(what));
      } else if (GameObject* b = findOnScreen(s.e, what)) {
        ui::pointerDown(*b);
      } else {
        ADD_FAILURE() << what << " is not on screen";
      }
    };
    auto up = [&](const char* what) {
      if (c.via == Via::Key) {
        input::release(key(what));
      } else if (GameObject* b = findOnScreen(s.e, what)) {
        ui::pointerUp(*b);
      }
    };
    down(c.jump);
    s.run.frames(1);
    up(c.jump);
    s.run.frames(2);
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(ShooterScene::body(*sides[i]).velocity().y > 3, c.side == i + 1) << "side " << i + 1 << " jumped";
    s.run.seconds(1.5f);  // down again

    // The computer raises and fires its gun by itself.
    const int people = c.onePlayer ? 1 : 2;
    down(c.fire);
    s.run.frames(1);
    for (int i = 0; i < people; ++i)
      EXPECT_EQ(sides[i]->gunDown, c.side != i + 1) << "side " << i + 1 << " raised its gun";
    up(c.fire);
    s.run.frames(1);
    for (int i = 0; i < people; ++i) {
      EXPECT_TRUE(sides[i]->gunDown);
      EXPECT_EQ(sides[i]->whatRocket && sides[i]->whatRocket->gameObject().activeSelf(), c.side == i + 1)
          << "side " << i + 1 << " fired";
    }
  }
}

// Touching, each hops away from the other: player 1 along its contact
// part's right axis, the other side against "Player1Jump"'s.
TEST(ShooterRound, TouchingAvatarsHopApart) {
  for (bool onePlayer : {false, true}) {
    SCOPED_TRACE(onePlayer ? "against the computer" : "two players");
    ShooterScene s(onePlayer);
    ASSERT_TRUE(s.play());
    s.run.seconds(0.5f);
    ASSERT_EQ(s.side2().Enemy->gameObject().name, "Player1Jump");
    s.side2().rootTransform->setPosition(ShooterScene::at(s.p1()) + Vec3(0.78f, 0, 0));
    s.run.frames(3);
    EXPECT_LT(ShooterScene::body(s.p1()).velocity().x, -2);
    EXPECT_GT(ShooterScene::body(s.side2()).velocity().x, 2);
    EXPECT_GT(ShooterScene::body(s.side2()).velocity().y, 0.5f) << "a hop, not a slide";
  }
}

// The roof rig frames both avatars through a round, wherever the hits put
// them on the roof.
TEST(ShooterRound, TheRoofCameraKeepsBothAvatarsInView) {
  for (bool onePlayer : {true, false}) {
    SCOPED_TRACE(onePlayer ? "against the computer" : "two players");
    ShooterScene s(onePlayer);
    s.run.frames(2);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(&cam->transform(), s.gc->camControlRoof->childCam.get());
    ASSERT_TRUE(s.play());
    for (float x : {0.0f, 5.5f}) {
      SCOPED_TRACE(x);
      if (x != 0) s.side2().rootTransform->setPosition(Vec3(x, 1, 0));
      s.run.seconds(3);
      for (PlayerSettings* p : {&s.p1(), &s.side2()}) {
        const Vec3 v = cam->worldToViewportPoint(ShooterScene::at(*p));
        EXPECT_TRUE(v.x > 0.1f && v.x < 0.9f && v.y > 0.15f && v.y < 0.85f && v.z > 0)
            << p->name() << " at " << v.x << "," << v.y;
      }
    }
  }
}

// Bad input: every shot of the round's kind is out. The release fires
// nothing, the laser still comes back, and the pool says so once.
TEST(ShooterRound, AnEmptyPoolFiresNothingAndTheLaserComesBack) {
  ShooterScene s(/*onePlayer=*/true, /*firstGun=*/0);
  ASSERT_TRUE(s.play());
  PlayerSettings& p = s.p1();
  ASSERT_EQ(p.whatGun, 3) << "the first round after a fresh start has the rocket launcher";
  ScenePool<ShotLink>& pool = s.repo().rockets;
  Ref<ShotLink> last;
  while (pool.size() > 0) pool.take(last);
  log::clearRecorded();
  GameObject* gun = findOnScreen(s.e, "GameShooterButtonP1");
  ASSERT_NE(gun, nullptr);
  for (int i = 0; i < 2; ++i) {
    ui::pointerDown(*gun);
    s.run.frames(1);
    ui::pointerUp(*gun);
    EXPECT_FALSE(p.whatRocket);
    EXPECT_FALSE(p.laserLine->enabled());
    s.run.frames(3);  // 0.05 s
    EXPECT_TRUE(p.laserLine->enabled());
    EXPECT_TRUE(p.laserLineWhite->enabled());
  }
  EXPECT_EQ(log::countContaining("'rockets' is empty"), 1);
}

}  // namespace
}  // namespace pd::test
