// Ray casts and sphere overlaps against the Bullet world, filtered per
// collider by layer mask and trigger flag.
#include <algorithm>
#include <optional>

#include "platform/core/game_object.h"
#include "platform/diag/log.h"
#include "platform/physics/bullet_scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/ray_shapes.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"

namespace pd {

namespace {

constexpr float FarAway = 1e4f;  // stands in for an endless ray

bool accepts(const Collider& c, int32_t mask, bool triggers) {
  if (c.isTrigger() && !triggers) return false;
  // The layer is checked before the shift, as shifting by a value outside 0..31 is undefined. The
  // unsigned cast keeps a mask such as -1 well defined.
  int layer = c.gameObject().layer;
  return Layers::valid(layer) && ((static_cast<uint32_t>(mask) >> layer) & 1u);
}

// Whether any collider of the object could be hit; the others need no
// narrow phase at all (a ground probe passes through its own body's parts).
bool anyAccepted(const btBroadphaseProxy* proxy, int32_t mask, bool triggers) {
  const PhysicsObject* o = recordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  // Objects without a record pass here but yield no collider in the collectors, so they never
  // become hits.
  if (!o) return true;
  for (const Collider* c : o->colliders)
    if (accepts(*c, mask, triggers)) return true;
  return false;
}

// Nearest first; at the same distance, the older collider.
bool nearer(const RaycastHit& a, const RaycastHit& b) {
  // Used both to pick the single nearest hit and to sort all hits, so raycast and raycastAll agree
  // on which comes first.
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.collider->instanceId() < b.collider->instanceId();
}

// Turns Bullet ray results into RaycastHit records. The filter runs twice: needsCollision skips
// objects with no acceptable collider, and addSingleResult checks the one collider hit, since
// parts of a body can differ in layer or trigger flag.
struct RayCollector : btCollisionWorld::RayResultCallback {
  btVector3 from, to;
  float length;
  int32_t mask;
  bool triggers;
  std::vector<RaycastHit>* out = nullptr;  // every hit; none: only the nearest, in `best`
  std::optional<RaycastHit> best;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return anyAccepted(proxy, mask, triggers); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    PhysicsObject* o = recordOf(r.m_collisionObject);
    // For a compound, the triangle index holds the number of the child shape, which colliderAt
    // maps to its collider; -1 stands for a shape without parts.
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = o ? o->colliderAt(index) : nullptr;
    // Returning 1 leaves the ray at full length, so a rejected collider cannot hide one behind it.
    if (!c || !accepts(*c, mask, triggers)) return 1;
    // The fraction runs from 0 to 1 along the ray: 0.25 of a 40 long ray is a distance of 10.
    float dist = r.m_hitFraction * length;
    if (dist < 1e-5f) return 1;  // the ray starts inside this collider
    btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit h;
    h.point = fromBt(from.lerp(to, r.m_hitFraction));
    h.normal = normalized(fromBt(n));
    h.distance = dist;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    // Reports the body's transform when there is one, so a hit on a child collider points at the
    // body it belongs to.
    h.transform = h.rigidbody ? &h.rigidbody->transform() : &c->transform();
    if (out)
      out->push_back(h);
    else if (!best || nearer(h, *best))
      best = h;
    return 1;  // keep the full length: every hit is wanted
  }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe;
  int32_t mask;
  bool triggers;
  std::vector<Collider*>* out;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject == probe || anyAccepted(proxy, mask, triggers);
  }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // Bullet may pass the probe as either side of the contact, so the other side, and the part
    // index that goes with it, is picked here.
    bool probeFirst = w0->getCollisionObject() == probe;
    PhysicsObject* o = recordOf(probeFirst ? w1->getCollisionObject() : w0->getCollisionObject());
    Collider* c = o ? o->colliderAt(probeFirst ? i1 : i0) : nullptr;
    // One collider can produce several contact points, but is listed once.
    if (c && accepts(*c, mask, triggers) && std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
    return 0;
  }
};

// Bullet's own walk over the broad phase (as `btCollisionWorld::rayTest`),
// with boxes and spheres, alone or as a body's parts, tested exactly.
struct RayWalk final : btBroadphaseRayCallback {
  RayCollector& cb;
  btTransform fromPose, toPose;

  explicit RayWalk(RayCollector& c) : cb(c) {
    fromPose.setIdentity();
    fromPose.setOrigin(c.from);
    toPose.setIdentity();
    toPose.setOrigin(c.to);
    btVector3 dir = (c.to - c.from).normalized();
    for (int i = 0; i < 3; ++i) {
      // An axis the ray does not move along gets a huge inverse in place of a division by zero.
      m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    // Since dir has unit length, this is the length of the ray, beyond which the broad phase need
    // not look.
    m_lambda_max = dir.dot(c.to - c.from);
  }

  // Tells whether the shape could be tested exactly, not whether it was hit: a miss also returns
  // true. False sends the caller to Bullet's own test.
  bool report(const btCollisionObject* object, const btCollisionShape& shape, const btTransform& pose, int child) {
    RayShapeHit hit;
    RayShapeResult r = rayAgainstShape(shape, pose, cb.from, cb.to, hit);
    if (r == RayShapeResult::NotHandled) return false;
    if (r == RayShapeResult::Hit && hit.fraction < cb.m_closestHitFraction) {
      // Puts the child number where Bullet puts it for compounds, so addSingleResult finds the
      // part the same way on both paths.
      btCollisionWorld::LocalShapeInfo info{-1, child};
      btCollisionWorld::LocalRayResult result(object, child >= 0 ? &info : nullptr, hit.normal, hit.fraction);
      cb.addSingleResult(result, true);
    }
    return true;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (cb.m_closestHitFraction == 0) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!cb.needsCollision(object->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    if (shape->isCompound()) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      // A single child of another type sends the whole compound to Bullet, so no part is tested by
      // both methods and reported twice.
      bool simple = true;
      for (int i = 0; i < compound->getNumChildShapes() && simple; ++i) {
        int type = compound->getChildShape(i)->getShapeType();
        simple = type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE;
      }
      if (simple) {
        // Child transforms are relative to the body, so each is combined with the body's pose to
        // get a world pose.
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
          report(object, *compound->getChildShape(i), pose * compound->getChildTransform(i), i);
        return true;
      }
    } else if (report(object, *shape, pose, -1)) {
      return true;
    }
    btCollisionWorld::rayTestSingle(fromPose, toPose, object, shape, pose, cb);
    return true;
  }
};

// The walk copies the end points when it is built, so aim must have filled `cb` first. Hits land
// in `cb` itself.
void castRay(btCollisionWorld& world, RayCollector& cb) {
  RayWalk walk(cb);
  world.getBroadphase()->rayTest(cb.from, cb.to, walk);
}

}  // namespace

namespace {

// Fills `cb` for a ray; false when the ray is empty.
bool aim(RayCollector& cb, const Vec3& origin, const Vec3& direction, float maxDistance, int32_t layerMask,
         bool hitTriggers) {
  // Unit length makes the fraction times length a true world distance, whatever the size of the
  // given direction.
  Vec3 dir = normalized(direction);
  if (dir == Vec3(0)) {
    log::warning("physics", "ray cast with a zero direction");
    return false;
  }
  // Written as a negation so that a maxDistance that is not a number is refused too, along with
  // zero and negative ones.
  if (!(maxDistance > 0)) return false;
  // An infinite distance would give an end point Bullet cannot use, so it is cut to a finite
  // length.
  float length = std::min(maxDistance, FarAway);
  cb.from = toBt(origin);
  cb.to = toBt(origin + dir * length);
  cb.length = length;
  cb.mask = layerMask;
  cb.triggers = hitTriggers;
  return true;
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 int32_t layerMask, bool hitTriggers) {
  std::vector<RaycastHit> hits;
  RayCollector cb;
  if (!aim(cb, origin, direction, maxDistance, layerMask, hitTriggers)) return hits;
  refresh();
  // Setting `out` makes the collector keep every hit; raycast leaves it null and reads `best`.
  cb.out = &hits;
  castRay(bt_->world, cb);
  // Hits arrive in the order of the broad-phase walk, not by distance.
  std::stable_sort(hits.begin(), hits.end(), nearer);
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                int32_t layerMask, bool hitTriggers) {
  RayCollector cb;
  if (!aim(cb, origin, direction, maxDistance, layerMask, hitTriggers)) return std::nullopt;
  refresh();
  castRay(bt_->world, cb);
  return cb.best;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& center, float radius, int32_t layerMask,
                                                   bool hitTriggers) {
  std::vector<Collider*> found;
  if (radius < 0) {
    log::warning("physics", "overlap sphere with a negative radius");
    return found;
  }
  refresh();
  // A radius of zero is allowed and acts as a tiny sphere, close to a point test.
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe lives on the stack and is only handed to contactTest, never added to the world, so
  // nothing has to be removed afterwards.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
  OverlapCollector cb;
  cb.probe = &probe;
  cb.mask = layerMask;
  cb.triggers = hitTriggers;
  cb.out = &found;
  bt_->world.contactTest(&probe, cb);
  // Ordering by instance id makes the result independent of the order in which Bullet reports
  // contacts.
  std::sort(found.begin(), found.end(), [](Collider* a, Collider* b) { return a->instanceId() < b->instanceId(); });
  return found;
}

}  // namespace pd
