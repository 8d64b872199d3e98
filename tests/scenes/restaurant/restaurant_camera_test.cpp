// The party camera over the restaurant, whose floor lies far below the other
// fields: two players held at opposite ends of the floor (the side areas,
// the front and back areas, the automat corners against the trash) are both
// in the frame once the rig has followed them for three seconds.
#include <gtest/gtest.h>

#include <string>

#include "core/avatar/player_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "tests/scenes/restaurant/restaurant_scene.h"

using namespace pd;

namespace {

using RestaurantCamera = pd::testing::RestaurantScene;

TEST_F(RestaurantCamera, FramesBothPlayersAtOppositeEndsOfTheFloor) {
  load(/*onePlayer=*/false);
  const float y = -5.8f;  // a standing root
  const struct {
    const char* name;
    Vec3 p1, p2;
  } spots[] = {
      {"the side areas", {-5.8f, y, 0}, {5.8f, y, 0}},
      {"the front and back areas", {0, y, -3.8f}, {0, y, 3.8f}},
      {"the trash and an automat", {-5.5f, y, -3.8f}, {5.6f, y, 3.7f}},
  };
  PlayerSettings* players[] = {gc->playerSettingsBurger1.get(), gc->playerSettingsBurger2.get()};
  ASSERT_TRUE(players[0] && players[1]);
  for (const auto& s : spots) {
    SCOPED_TRACE(s.name);
    const Vec3 at[] = {s.p1, s.p2};
    for (int frame = 0; frame < 180; ++frame) {
      for (int i = 0; i < 2; ++i) {
        players[i]->rootTransform->setPosition(at[i]);
        if (Rigidbody* rb = players[i]->rootRigid.get()) {
          rb->setPosition(at[i]);
          rb->setVelocity(Vec3(0));
        }
      }
      run.frames(1);
    }
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    for (int i = 0; i < 2; ++i) {
      const Vec3 v = cam->worldToViewportPoint(players[i]->rootTransform->position());
      SCOPED_TRACE("player " + std::to_string(i + 1) + " at viewport " + std::to_string(v.x) + ", " +
                   std::to_string(v.y));
      EXPECT_GT(v.z, cam->nearClipPlane);
      EXPECT_GT(v.x, 0.05f);
      EXPECT_LT(v.x, 0.95f);
      EXPECT_GT(v.y, 0.05f);
      EXPECT_LT(v.y, 0.95f);
    }
  }
}

}  // namespace
