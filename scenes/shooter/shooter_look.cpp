#include "scenes/shooter/shooter_look.h"

#include <cmath>
#include <string>

#include "minigames_first/shooter/shooter_control.h"
#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/render/renderer.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/shooter/shooter_field.h"

namespace pd {

namespace {

// Colours stay clear of the two sides' blue and red.
struct Building {
  const char* name;
  Color wall, window;
};
constexpr Building kBuildings[] = {
    {"BuildingBrick", Color(0.55f, 0.42f, 0.36f), Color(0.92f, 0.86f, 0.55f)},
    {"BuildingConcrete", Color(0.5f, 0.52f, 0.52f), Color(0.3f, 0.34f, 0.38f)},
    {"BuildingSand", Color(0.68f, 0.62f, 0.5f), Color(0.42f, 0.4f, 0.34f)},
};
constexpr float kBuildingHeight = 14;  // metres under the roof slab
constexpr float kSlab = 1;             // the roof slab's thickness

// Day, sunset, dusk: the upper sky, the band at the horizon, the buildings
// far behind.
struct Sky {
  Color top, horizon, back;
};
constexpr Sky kSkies[] = {
    {Color(0.62f, 0.8f, 0.9f), Color(0.86f, 0.92f, 0.92f), Color(0.55f, 0.62f, 0.66f)},
    {Color(0.95f, 0.8f, 0.6f), Color(0.99f, 0.88f, 0.7f), Color(0.5f, 0.44f, 0.44f)},
    {Color(0.55f, 0.55f, 0.68f), Color(0.76f, 0.7f, 0.72f), Color(0.32f, 0.33f, 0.38f)},
};

// Far enough that the clouds and back buildings always stand in front.
constexpr float kSkyDepth = 150;
constexpr float kBackDepth = 60;
constexpr float kCloudCentreDepth = 90, kCloudRadius = 40;
constexpr int kClouds = 8;
constexpr float kCloudTurn = 1;  // degrees per second

GameObject* block(Engine& e, Transform& parent, const std::string& name, const Vec3& pos, const Vec3& size,
                  Color colour, PrimitiveKind kind = PrimitiveKind::Box) {
  GameObject* g = e.createObject(name, &parent);
  g->transform().setLocalPosition(pos);
  addView(*g, kind, size, colour);
  return g;
}

// Each variant is the building's body with two rows of windows on the side
// the camera sees; they start hidden.
void buildBuildings(Engine& e, Transform& root, ShooterControl& look, const ShooterFieldLayout& l) {
  const float width = 2 * l.roofHalfWidth - 0.4f;
  const float front = -l.roofDepth * 0.5f + 0.1f;
  for (const Building& b : kBuildings) {
    GameObject* variant = e.createObject(b.name, &root);
    variant->setActive(false);
    Transform& t = variant->transform();
    block(e, t, "Body", Vec3(0, -kSlab - kBuildingHeight * 0.5f, 0),
          Vec3(width, kBuildingHeight, l.roofDepth - 0.2f), b.wall);
    int n = 0;
    for (float y : {-2.4f, -5.2f})
      for (float x = -width * 0.5f + 1.6f; x < width * 0.5f - 1; x += 2.6f)
        block(e, t, "Window" + std::to_string(n++), Vec3(x, y, front - 0.03f), Vec3(1.2f, 1.4f, 0.06f), b.window);
    look.building.push_back(variant);
  }
}

void buildSky(Engine& e, Transform& root, ShooterControl& look) {
  auto sprite = [&](const char* name, float depth, float centreY, Vec2 size) {
    GameObject* g = e.createObject(name, &root);
    g->transform().setLocalPosition(Vec3(0, centreY, depth));
    auto* s = g->addComponent<SpriteRenderer>();
    s->localBounds.extents = Vec3(size.x * 0.5f, size.y * 0.5f, 0);
    return s;
  };
  look.skySprite1 = sprite("SkyTop", kSkyDepth, 10, Vec2(600, 140));
  look.skySprite2 = sprite("SkyHorizon", kSkyDepth - 1, -22, Vec2(600, 24));
  for (const Sky& s : kSkies) {
    look.skyColors1.push_back(s.top);
    look.skyColors2.push_back(s.horizon);
    look.backMats.push_back(Material::create("backBuildings", s.back));
  }
  look.skySprite1->color = kSkies[0].top;
  look.skySprite2->color = kSkies[0].horizon;
}

// A skyline far behind, below the top of the frame, its heights a fixed
// pattern.
void buildBackBuildings(Engine& e, Transform& root, ShooterControl& look) {
  GameObject* group = e.createObject("BackBuildings", &root);
  constexpr float tops[] = {-2, 2, -4, 1, 3.5f, -3, 0, 2.5f, -5, 1.5f, -1, 4, -2.5f, 0.5f, -3.5f};
  constexpr float bottom = -45, width = 6.5f, spacing = 7.5f;
  const int n = static_cast<int>(std::size(tops));
  for (int i = 0; i < n; ++i) {
    const float h = tops[i] - bottom;
    const float x = (static_cast<float>(i) - (n - 1) * 0.5f) * spacing;
    GameObject* g = block(e, group->transform(), "Back" + std::to_string(i), Vec3(x, bottom + h * 0.5f, kBackDepth),
                          Vec3(width, h, 4), kSkies[0].back);
    look.backBuildings.push_back(g->getComponent<MeshRenderer>());
  }
  look.backBuildCount = n;
}

// Clouds on a ring about a point far behind; turning the ring drifts them
// across the sky.
void buildClouds(Engine& e, Transform& root, ShooterControl& look) {
  GameObject* ring = e.createObject("Clouds", &root);
  ring->transform().setLocalPosition(Vec3(0, 0, kCloudCentreDepth));
  for (int i = 0; i < kClouds; ++i) {
    const float a = static_cast<float>(i) * 360.0f / kClouds * mathf::Deg2Rad;
    const float y = 2 + static_cast<float>(i % 3) * 2.5f;
    block(e, ring->transform(), "Cloud" + std::to_string(i),
          Vec3(kCloudRadius * std::sin(a), y, kCloudRadius * std::cos(a)), Vec3(9, 2.2f, 3),
          Color(0.96f, 0.96f, 0.97f), PrimitiveKind::Sphere);
  }
  look.cloudMain = &ring->transform();
  look.rot = kCloudTurn;
}

}  // namespace

void buildShooterLook(Engine& e, Transform& root, ShooterControl& look, const ShooterFieldLayout& l) {
  buildBuildings(e, root, look, l);
  buildSky(e, root, look);
  buildBackBuildings(e, root, look);
  buildClouds(e, root, look);
}

}  // namespace pd
