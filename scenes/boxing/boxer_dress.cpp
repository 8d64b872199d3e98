/*
 * Fits out a boxer whose main parts already exist, in three steps that share one BoxerFigure and
 * one hit controller. The legs step hangs the drawn segments and feet under the legs part and
 * writes them back into the figure. The looks step copies those entries and gathers the renderers
 * below the parts, so it has to run after the legs step. The story step needs only the head and
 * the body, and hands the hit controller two effects that start switched off.
 */
#include "scenes/boxing/boxer_dress.h"

#include <string>

#include "boxing/bomb_move.h"
#include "boxing/game_control.h"
#include "boxing/hit_controller.h"
#include "frontend/looks/skin_control_boxing.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/look_materials.h"
#include "scenes/avatar/look_pieces.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

// The legs part is 0.6 m tall with its centre halfway up; each leg is two
// 0.3 m segments from the hip down, 0.1 m either side of the middle.
constexpr float kSegment = 0.3f, kLegRadius = 0.075f, kHipY = 0.3f, kLegX = 0.1f;
// Story tuning: heads grow a fifth per blow and shrink back within a few
// seconds; legs grow a fifth.
constexpr float kHeadMultiplier = 1.2f, kHeadLerp = 1.5f, kLongerMultiplier = 1.2f;

// A segment's object has its x along the bone, pointing down the leg, so
// a longer leg is a larger x scale.
GameObject* segment(Engine& e, const char* name, Transform& parent, const Vec3& at, const Quat& turn,
                    const MaterialPtr& look) {
  GameObject* g = e.createObject(name, &parent);
  g->transform().setLocalPosition(at);
  g->transform().setLocalRotation(turn);
  // The capsule is a child so that the segment's own origin stays at its joint: a turn or a larger
  // x scale then works from the hip or knee, not from the middle of the bone. Half a segment, 0.15
  // m, along x centres the capsule between the two joints.
  GameObject* view = e.createObject("View", &g->transform());
  auto* r = view->addComponent<MeshRenderer>();
  r->primitive = PrimitiveKind::Capsule;
  view->transform().setLocalPosition(Vec3(kSegment * 0.5f, 0, 0));
  // The capsule's length runs along y, so a quarter turn lays it on the bone's x. Scale acts
  // before this turn, so length is still the y entry: 0.15 on a capsule 2 units long gives 0.3 m.
  view->transform().setLocalRotation(angleAxis(90, vec3::forward));
  view->transform().setLocalScale(Vec3(2 * kLegRadius, kSegment * 0.5f, 2 * kLegRadius));
  r->setSharedMaterial(look);
  return g;
}

GameObject* foot(Engine& e, const char* name, Transform& lowerLeg, const MaterialPtr& look) {
  GameObject* g = e.createObject(name, &lowerLeg);
  g->transform().setLocalPosition(Vec3(kSegment, 0, 0));
  GameObject* view = e.createObject("View", &g->transform());
  auto* r = view->addComponent<MeshRenderer>();
  r->primitive = PrimitiveKind::Box;
  // In the leg's frame x points down, so the box is 0.06 m tall, 0.13 m wide and 0.24 m long.
  // Lifting it by half its height puts the sole level with the end of the leg.
  view->transform().setLocalPosition(Vec3(-0.03f, 0, 0.05f));
  view->transform().setLocalScale(Vec3(0.06f, 0.13f, 0.24f));
  r->setSharedMaterial(look);
  return g;
}

}  // namespace

void addBoxerLegs(Engine& e, BoxerFigure& f, hitControllerBoxing& hc, const MaterialPtr& look) {
  Transform& legs = f.legs->transform();
  const Quat down = angleAxis(-90, vec3::forward);  // x along -y
  // From the hip at 0.3 m, two segments reach -0.3 m, the bottom of the legs part. The lower
  // segments inherit the downward turn from their parents, so identity keeps the leg straight.
  GameObject* ul = segment(e, "UpperLeftLeg", legs, Vec3(-kLegX, kHipY, 0), down, look);
  GameObject* ur = segment(e, "UpperRightLeg", legs, Vec3(kLegX, kHipY, 0), down, look);
  GameObject* ll = segment(e, "LowerLeftLeg", ul->transform(), Vec3(kSegment, 0, 0), quat::identity, look);
  GameObject* lr = segment(e, "LowerRightLeg", ur->transform(), Vec3(kSegment, 0, 0), quat::identity, look);
  f.leftFoot = foot(e, "LeftFoot", ll->transform(), look);
  f.rightFoot = foot(e, "RightFoot", lr->transform(), look);
  f.upperLeftLeg = ul, f.upperRightLeg = ur, f.lowerLeftLeg = ll, f.lowerRightLeg = lr;
  hc.leftLeg = &ul->transform();
  hc.rightLeg = &ur->transform();
  hc.leftDownLeg = &ll->transform();
  hc.rightDownLeg = &lr->transform();
  // At 1.2 the upper segment gains 0.06 m and the lower 0.132 m, which makes the growth below
  // 0.192 m.
  hc.longerMultiplier = kLongerMultiplier;
  // Both colliders are looked up, not created, so they must be on their parts before this call.
  hc.capsuleCol = f.body->getComponent<CapsuleCollider>();
  hc.legsBlock = f.legs->getComponent<BoxCollider>();
  // Each segment hangs from the one above, so the lower one grows twice.
  hc.legsGrowth = kSegment * (kLongerMultiplier - 1) + kSegment * (kLongerMultiplier * kLongerMultiplier - 1);
}

SkinControlBoxing* addBoxerLooks(Engine& e, const BoxerFigure& f, int side, GameControlBoxing* gc,
                                 hitControllerBoxing& hc) {
  auto* skin = f.root->addComponent<SkinControlBoxing>();
  skin->whatPlayer = side;
  skin->GameControlBoxingSc = gc;
  skin->hitcontroller = &hc;
  skin->skinMaterials = lookMaterials(side);
  skin->baseMesh = f.body->getComponentInChildren<MeshRenderer>();
  // Everything that draws the body, the gloves aside.
  for (GameObject* part : {f.legs, f.body, f.head, f.upperLeftArm, f.upperRightArm})
    for (MeshRenderer* r : part->getComponentsInChildren<MeshRenderer>(true))
      if (const Transform* up = r->transform().parent(); !up || up->gameObject().name != bombMoveBoxing::kGloveName)
        skin->bodyViews.emplace_back(r);
  // Created after the renderers are gathered, which keeps the hats out of bodyViews.
  GameObject* hatAnchor = e.createObject("HatAnchor", &f.head->transform());
  hatAnchor->transform().setLocalPosition(Vec3(0, 0.08f, 0));
  skin->hats = buildHats(e, *hatAnchor);
  // Root takes the legs part, not the figure's root object.
  skin->Root = f.legs;
  skin->Body = f.body;
  skin->Head = f.head;
  skin->UpperRightArm = f.upperRightArm;
  skin->LowerRightArm = f.lowerRightArm;
  skin->UpperLeftArm = f.upperLeftArm;
  skin->LowerLeftArm = f.lowerLeftArm;
  skin->UpperRightLeg = f.upperRightLeg;
  skin->LowerRightLeg = f.lowerRightLeg;
  skin->UpperLeftLeg = f.upperLeftLeg;
  skin->LowerLeftLeg = f.lowerLeftLeg;
  skin->RightFoot = f.rightFoot;
  skin->LeftFoot = f.leftFoot;
  return skin;
}

void addBoxerStoryParts(Engine& e, const BoxerFigure& f, hitControllerBoxing& hc) {
  hc.headMultiplier = kHeadMultiplier;
  hc.headLerp = kHeadLerp;
  GameObject* grow = e.createObject("HeadUpPart", &f.head->transform());
  particles(e, grow->transform(), "HeadUpBurst", false)->main.playOnAwake = true;
  grow->setActive(false);
  hc.headUpPart = grow;
  GameObject* trail = e.createObject("TimeTrail", &f.body->transform());
  auto* t = trail->addComponent<TrailRenderer>();
  // Trail points last 0.3 s, so a body moving at 3 m/s draws about 0.9 m.
  t->time = 0.3f;
  t->startWidth = 0.4f;
  t->startColor = Color(0.6f, 0.9f, 1, 0.8f);
  trail->setActive(false);
  hc.timeTrail = trail;
}

}  // namespace pd
