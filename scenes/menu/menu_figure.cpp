#include "scenes/menu/menu_figure.h"

#include <array>
#include <memory>

#include "core/avatar/body_parts.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/avatar_rig.h"

namespace pd {

namespace {

using namespace body_part;
using avatar_rig::Shape;

constexpr Color kSideColours[2] = {Color(0.2f, 0.4f, 0.95f), Color(0.95f, 0.25f, 0.2f)};
constexpr Color kShoes{0.15f, 0.15f, 0.17f};

// The figure's standing box, for the drag's pick ray (metres).
constexpr Vec3 kPickSize{0.8f, 1.8f, 0.5f};

enum class Cloth { Skin, Clothes, Shoes };

Cloth clothOf(int part) {
  switch (part) {
    case Head:
    case LowerRightArm:
    case LowerLeftArm: return Cloth::Skin;
    case RightFoot:
    case LeftFoot: return Cloth::Shoes;
    default: return Cloth::Clothes;
  }
}

PrimitiveKind primitiveOf(Shape s) {
  switch (s) {
    case Shape::Sphere: return PrimitiveKind::Sphere;
    case Shape::Capsule: return PrimitiveKind::Capsule;
    case Shape::Box: break;
  }
  return PrimitiveKind::Box;
}

Vec3 extentOf(const avatar_rig::PartLayout& p) {
  switch (p.shape) {
    case Shape::Sphere: return Vec3(2 * p.size.x);
    case Shape::Capsule: return Vec3(2 * p.size.x, p.size.y, 2 * p.size.x);
    case Shape::Box: break;
  }
  return p.size;
}

SkinnedMeshRenderer* renderer(Engine& e, GameObject& root, const char* name, const Color& c) {
  auto* r = e.createObject(name, &root.transform())->addComponent<SkinnedMeshRenderer>();
  r->mesh = "menuFigure";
  r->setMaterial(Material::create(std::string("menuFigure") + name, c));
  return r;
}

// The right arm waves over the head; the head turns to look left and right.
std::shared_ptr<AnimatorController> poseGraph() {
  AnimationClip hello{"hello", 1, WrapMode::Loop};
  TransformCurves& arm = hello.curves("Root/Body/UpperRightArm");
  arm.localRotation = {eulerKey(0, {0, 0, 150}), eulerKey(0.5f, {0, 0, 120}), eulerKey(1, {0, 0, 150})};
  AnimationClip look{"timeLook", 1, WrapMode::Loop};
  look.curves("Root/Body/Head").localRotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.3f, {0, 35, 0}),
                                                 eulerKey(0.7f, {0, -35, 0}), eulerKey(1, {0, 0, 0})};
  AnimationClip idle{"idle", 2, WrapMode::Loop};
  idle.curves("Root/Body/UpperRightArm").localRotation = {eulerKey(0, {0, 0, 0})};
  idle.curves("Root/Body/Head").localRotation = {eulerKey(0, {0, 0, 0})};
  auto g = std::make_shared<AnimatorController>();
  g->parameters = {{"timeLook"}, {"hello"}};
  g->states = {{"Idle", idle}, {"Hello", hello}, {"TimeLook", look}};
  g->transitions = {{"", "Hello", {{"hello"}}},
                    {"", "TimeLook", {{"timeLook"}, {"hello", AnimatorCondition::IfNot}}},
                    {"Hello", "Idle", {{"hello", AnimatorCondition::IfNot}}},
                    {"TimeLook", "Idle", {{"timeLook", AnimatorCondition::IfNot}}}};
  return g;
}

std::shared_ptr<AnimatorController> boolGraph(std::initializer_list<const char*> bools) {
  auto g = std::make_shared<AnimatorController>();
  for (const char* b : bools) g->parameters.push_back({b});
  g->states.push_back({"Idle", AnimationClip{"Idle", 1, WrapMode::Loop}});
  return g;
}

}  // namespace

MenuFigure buildMenuFigure(Engine& e, const MenuFigureOptions& o) {
  GameObject* root = e.createObject(o.name, o.parent);
  root->transform().setLocalPosition(o.position);
  root->transform().setLocalEulerAngles({0, o.yawDegrees, 0});
  auto* pick = root->addComponent<BoxCollider>();
  pick->setSize(kPickSize);
  pick->setCenter({0, kPickSize.y / 2, 0});
  root->addComponent<Animator>()->controller = boolGraph({"dressgo", "playerDress"});

  GameObject* pose = e.createObject("Figure", &root->transform());
  pose->addComponent<Animator>()->controller = poseGraph();
  const Color side = kSideColours[o.side == 2 ? 1 : 0];
  SkinnedMeshRenderer* skin = renderer(e, *root, "Skin", Color::white());
  SkinnedMeshRenderer* clothes = renderer(e, *root, "Clothes", side);
  SkinnedMeshRenderer* shoes = renderer(e, *root, "Shoes", kShoes);

  // Each part hangs at its joint, so turning a part turns what hangs from it.
  std::array<GameObject*, Count> parts{};
  std::array<Vec3, Count> joints{};
  for (int i = 0; i < Count; ++i) {
    const avatar_rig::PartLayout& p = avatar_rig::parts[static_cast<size_t>(i)];
    joints[static_cast<size_t>(i)] = p.position + p.jointAnchor;
    const bool top = p.parent < 0;
    Transform* parent = top ? &pose->transform() : &parts[static_cast<size_t>(p.parent)]->transform();
    const Vec3 from = top ? Vec3(0) : joints[static_cast<size_t>(p.parent)];
    GameObject* g = e.createObject(names[static_cast<size_t>(i)], parent);
    g->transform().setLocalPosition(joints[static_cast<size_t>(i)] - from);
    parts[static_cast<size_t>(i)] = g;
    SkinnedMeshRenderer* r = clothOf(i) == Cloth::Skin ? skin : clothOf(i) == Cloth::Shoes ? shoes : clothes;
    Bounds b;
    b.center = -p.jointAnchor;
    b.extents = extentOf(p) * 0.5f;
    r->bones.push_back({&g->transform(), primitiveOf(p.shape), b});
  }
  return {root, pose, skin};
}

}  // namespace pd
