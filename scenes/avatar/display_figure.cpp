/*
 * Builds a figure without physics as nested objects, and the animator that makes it wave or look
 * about. The rig layout gives part centres measured from between the feet, so these are turned
 * into offsets from joint to joint for the nesting. Views and anchors are then moved back from the
 * joint to the part's centre. Clip paths climb the same parent chain, so the object names and
 * nesting must stay in step with them.
 */
#include "scenes/avatar/display_figure.h"

#include <memory>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/math/quat.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/avatar/avatar_rig.h"

namespace pd {

namespace {

// Adding the anchor straight to the centre works because no part is turned at rest.
Vec3 jointOf(int part) {
  const avatar_rig::PartLayout& l = avatar_rig::parts[static_cast<size_t>(part)];
  return l.position + l.jointAnchor;
}

}  // namespace

// The body's joint is at 1.29 - 0.20 = 1.09 and the root's at 1.00, so the body sits 0.09 above
// its parent.
Vec3 displayRestPosition(int part) {
  const int parent = avatar_rig::parts[static_cast<size_t>(part)].parent;
  return parent < 0 ? jointOf(part) : jointOf(part) - jointOf(parent);
}

std::string displayPartPath(int part) {
  std::string path = body_part::names[static_cast<size_t>(part)];
  // Climbs until the parent is -1, putting each name in front, so the root part ends up first.
  for (int p = avatar_rig::parts[static_cast<size_t>(part)].parent; p >= 0;
       p = avatar_rig::parts[static_cast<size_t>(p)].parent)
    path = std::string(body_part::names[static_cast<size_t>(p)]) + "/" + path;
  return path;
}

void addGreetingPoses(DisplayFigure& f, bool restWhenIdle) {
  using namespace body_part;
  const std::string arm = displayPartPath(UpperRightArm), head = displayPartPath(Head);
  AnimationClip hello{"hello", 1, WrapMode::Loop};
  // The first and last keys are equal, so the loop restarts without a jump.
  hello.curves(arm).localRotation = {eulerKey(0, {0, 0, 150}), eulerKey(0.5f, {0, 0, 120}), eulerKey(1, {0, 0, 150})};
  AnimationClip look{"timeLook", 1, WrapMode::Loop};
  look.curves(head).localRotation = {eulerKey(0, {0, 0, 0}), eulerKey(0.3f, {0, 35, 0}), eulerKey(0.7f, {0, -35, 0}),
                                     eulerKey(1, {0, 0, 0})};
  AnimationClip idle{"idle", 2, WrapMode::Loop};
  if (restWhenIdle) {
    idle.curves(arm).localRotation = {eulerKey(0, {0, 0, 0})};
    idle.curves(head).localRotation = {eulerKey(0, {0, 0, 0})};
  }
  auto g = std::make_shared<AnimatorController>();
  g->parameters = {{"timeLook"}, {"hello"}};
  g->states = {{"Idle", idle}, {"Hello", hello}, {"TimeLook", look}};
  // With both bools set only Hello can be entered, because TimeLook also needs "hello" to be off.
  g->transitions = {{"", "Hello", {{"hello"}}},
                    {"", "TimeLook", {{"timeLook"}, {"hello", AnimatorCondition::IfNot}}},
                    {"Hello", "Idle", {{"hello", AnimatorCondition::IfNot}}},
                    {"TimeLook", "Idle", {{"timeLook", AnimatorCondition::IfNot}}}};
  f.root->addComponent<Animator>()->controller = g;
}

DisplayFigure buildDisplayFigure(Engine& e, const DisplayFigureOptions& o) {
  e.beginBuild();
  DisplayFigure f;
  f.root = e.createObject(o.name, o.parent);
  f.root->transform().setLocalPosition(o.position);
  f.root->transform().setLocalRotation(angleAxis(o.yawDegrees, vec3::up));
  // Parents come before their children in the layout.
  for (int i = 0; i < body_part::Count; ++i) {
    const avatar_rig::PartLayout& l = avatar_rig::parts[static_cast<size_t>(i)];
    // A parent index must be lower than the part's own, or this would read a null entry.
    Transform& parent = l.parent < 0 ? f.root->transform() : f.parts[static_cast<size_t>(l.parent)]->transform();
    const std::string name = body_part::names[static_cast<size_t>(i)];
    GameObject* part = e.createObject(name, &parent);
    part->transform().setLocalPosition(displayRestPosition(i));
    // The anchor first, at the part's centre, where the avatar has it.
    if (i != body_part::Root) {
      GameObject* anchor = e.createObject(name + "Anchor", &part->transform());
      anchor->transform().setLocalPosition(-l.jointAnchor);
      f.anchors[static_cast<size_t>(i)] = anchor;
    }
    GameObject* view = e.createObject(name + "View", &part->transform());
    // Undoes the joint offset: the body's joint at 1.09 plus 0.20 puts its view back at the
    // centre, 1.29.
    view->transform().setLocalPosition(-l.jointAnchor);
    f.views[static_cast<size_t>(i)] = addPartView(*view, l.shape, l.size);
    f.parts[static_cast<size_t>(i)] = part;
  }
  f.body = f.root->addComponent<SkinnedMeshRenderer>();
  f.body->mesh = "partyBody";
  // White is no tint.
  f.body->setMaterial(Material::create(o.name + "Body"));
  // This also disables the body mesh just added, so it must exist by now.
  wearSideColour(std::vector<MeshRenderer*>(f.views.begin(), f.views.end()), o.side, f.body);
  if (!o.active) f.root->setActive(false);
  e.endBuild();
  return f;
}

}  // namespace pd
