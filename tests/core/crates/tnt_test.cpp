#include <gtest/gtest.h>

#include "core/camera/camera_follow.h"
#include "core/crates/tnt_control.h"
#include "core/effects/particle_repo.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/test/headless_runner.h"
#include "scenes/camera/camera_rigs.h"
#include "scenes/crates/prop_templates.h"
#include "scenes/effects/particle_repo_scene.h"

using namespace pd;

namespace {

struct TntField : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  ParticleRepo* repo = buildParticleRepo(e)->getComponent<ParticleRepo>();
  cameraFollow* cam = buildCameraRigs(e).camControl;
  Transform& field = e.createObject("1_Hammer")->transform();
  GameObject* tnt = buildTnt(e, field, Vec3(0, 0, 0));
  Ref<GameObject> tntRef{tnt};

  void SetUp() override {
    tnt->getComponent<Rigidbody>()->setKinematic(true);
    runner.frames(1);
  }
  // A floating body with a unit sphere at `pos`.
  Rigidbody* body(const char* tag, const Vec3& pos, const Vec3& velocity = vec3::zero) {
    GameObject* g = e.createObject(tag);
    g->tag = tag;
    g->transform().setPosition(pos);
    g->addComponent<SphereCollider>()->setRadius(0.5f);
    auto* b = g->addComponent<Rigidbody>();
    b->setUseGravity(false);
    b->setVelocity(velocity);
    return b;
  }
};

}  // namespace

TEST_F(TntField, HitTwiceBlowsUpOnce) {
  const int blasts = repo->tntParts.size();
  auto* control = tnt->getComponent<TntControl>();
  control->tntCollision();
  control->tntCollision();  // same frame: both fuses fall due together
  runner.seconds(0.1f);
  ASSERT_TRUE(tntRef);
  control->tntCollision();  // during the countdown
  EXPECT_TRUE(tnt->getComponent<Animation>()->isPlaying());
  runner.seconds(0.3f);
  EXPECT_FALSE(tntRef);
  EXPECT_EQ(repo->tntParts.size(), blasts - 1);
  EXPECT_EQ(repo->whatTnt->tntSound->playCount(), 1);
  EXPECT_EQ(cam->camAnim->currentClip(), "camHammerRot");
  runner.seconds(0.5f);
  EXPECT_EQ(repo->tntParts.size(), blasts - 1);
}

TEST_F(TntField, BlastPushesByDistanceAndLeavesPickupsAlone) {
  // Body parts fall off over twice the radius, crates over the radius itself.
  Rigidbody* part = body("Untagged", Vec3(4, 0, 0), Vec3(0, 0, 3));
  Rigidbody* crate = body("Box", Vec3(-4, 0, 0));
  Rigidbody* pickup = body("Bonus", Vec3(0, 0, 2), Vec3(0, 0, 1));
  Rigidbody* far = body("Untagged", Vec3(0, 0, -6), Vec3(1, 0, 0));
  runner.frames(1);
  tnt->getComponent<TntControl>()->tntCollision();
  runner.seconds(0.45f);
  ASSERT_FALSE(tntRef);

  // Force mode, one step of 0.02 s at mass 1: 10 x (1 - 4/10) x 0.02 and
  // 10 x (1 - 4/5) x 0.02. The old velocity is dropped first.
  EXPECT_NEAR(part->speed(), 0.12f, 0.01f);
  EXPECT_NEAR(crate->speed(), 0.04f, 0.005f);
  EXPECT_GT(part->velocity().x, 0);
  EXPECT_LT(crate->velocity().x, 0);
  // Crates are pushed from 1.5 below the blast, the rest from 0.5 below.
  EXPECT_GT(crate->velocity().y / crate->speed(), 2 * part->velocity().y / part->speed());
  EXPECT_NEAR(distance(pickup->velocity(), Vec3(0, 0, 1)), 0, 1e-4f);
  EXPECT_NEAR(distance(far->velocity(), Vec3(1, 0, 0)), 0, 1e-4f);
}
