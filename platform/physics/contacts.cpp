// Contact and trigger events: pairs are gathered from Bullet's manifolds
// after the step and reported in a fixed order: triggers before collisions,
// and within each exits, then enters, then stays, pairs in creation order.
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/bullet_scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"

namespace pd {

namespace {

constexpr btScalar ContactOffset = 0.01f;

enum class Phase { Exit, Enter, Stay };

struct Event {
  Phase phase;
  bool trigger;
  ContactTracker::Pair pair;
};

bool dynamicOwner(const Collider& c) { return c.attachedRigidbody() && !c.attachedRigidbody()->isKinematic(); }

// The rules for which pairs report at all.
bool reports(const Collider& a, const Collider& b, bool trigger) {
  if (trigger) return a.attachedRigidbody() || b.attachedRigidbody();
  return dynamicOwner(a) || dynamicOwner(b);
}

// The receiving objects of a collider: its own and its body's.
template <class F>
void eachReceiver(Collider& c, F&& f) {
  GameObject* own = &c.gameObject();
  f(*own);
  if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != own) f(rb->gameObject());
}

bool live(const GameObject& g) { return !g.pendingDestroy() && g.activeInHierarchy(); }

using Components = std::vector<std::shared_ptr<Component>>;

// `comps` is scratch space reused across calls to save allocations.
template <class F>
void deliver(Collider& self, Components& comps, F&& call) {
  eachReceiver(self, [&](GameObject& g) {
    if (!live(g)) return;
    comps.assign(g.components().begin(), g.components().end());  // a handler may add components
    for (auto& comp : comps)
      if (!comp->pendingDestroy() && live(g)) call(*comp);
    comps.clear();
  });
}

// Refills `c` in place, keeping its contact buffer.
void fillCollision(Collision& c, Collider& self, Collider& other, const ContactPoint* p, bool flip,
                   const Vec3& selfVelocity, const Vec3& otherVelocity) {
  c.collider = &other;
  c.gameObject = &other.gameObject();
  c.rigidbody = other.attachedRigidbody();
  c.transform = c.rigidbody ? &c.rigidbody->transform() : &other.transform();
  c.contacts.clear();
  if (p) {
    ContactPoint cp = *p;
    if (flip) cp.normal = -cp.normal;
    cp.thisCollider = &self;
    cp.otherCollider = &other;
    c.contacts.push_back(cp);
  }
  c.relativeVelocity = otherVelocity - selfVelocity;
}

}  // namespace

void ContactTracker::forget(const Collider& c) {
  for (auto it = pairs.begin(); it != pairs.end();)
    if (it->second.a == &c || it->second.b == &c)
      it = pairs.erase(it);
    else
      ++it;
}

void PhysicsWorld::dispatchContacts() {
  auto& pairs = contacts_->pairs;
  for (auto& [key, p] : pairs) p.seen = p.fresh = p.hasPoint = false;

  btDispatcher& d = bt_->dispatcher;
  for (int m = 0; m < d.getNumManifolds(); ++m) {
    btPersistentManifold* man = d.getManifoldByIndexInternal(m);
    PhysicsObject* r0 = recordOf(man->getBody0());
    PhysicsObject* r1 = recordOf(man->getBody1());
    if (!r0 || !r1) continue;
    bool trigger = r0->type == PhysicsObject::Type::Trigger || r1->type == PhysicsObject::Type::Trigger;
    for (int i = 0; i < man->getNumContacts(); ++i) {
      const btManifoldPoint& pt = man->getContactPoint(i);
      if (pt.getDistance() > (trigger ? 0 : ContactOffset)) continue;
      Collider* c0 = r0->colliderAt(pt.m_index0);
      Collider* c1 = r1->colliderAt(pt.m_index1);
      if (!c0 || !c1 || c0 == c1 || !reports(*c0, *c1, trigger)) continue;
      bool swap = c1->instanceId() < c0->instanceId();
      Collider* a = swap ? c1 : c0;
      Collider* b = swap ? c0 : c1;
      auto [it, added] = pairs.try_emplace({a->instanceId(), b->instanceId()});
      ContactTracker::Pair& p = it->second;
      if (added) {
        p.a = a;
        p.b = b;
        p.trigger = trigger;
        p.fresh = true;
      }
      p.seen = true;
      if (!p.hasPoint) {
        p.hasPoint = true;
        // Bullet's normal points from body 1 towards body 0.
        btVector3 n = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
        p.point.point = fromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        p.point.normal = fromBt(n);
        p.point.separation = pt.getDistance();
      }
    }
  }

  std::vector<Event> events;
  events.reserve(pairs.size());
  for (auto it = pairs.begin(); it != pairs.end();) {
    ContactTracker::Pair& p = it->second;
    if (!p.seen) {
      events.push_back({Phase::Exit, p.trigger, p});
      it = pairs.erase(it);
      continue;
    }
    events.push_back({p.fresh ? Phase::Enter : Phase::Stay, p.trigger, p});
    ++it;
  }
  if (events.empty()) return;
  auto preStep = [](Collider& c) {
    Rigidbody* r = c.attachedRigidbody();
    return r ? r->preStepVelocity_ : Vec3(0);
  };
  Components comps;
  Collision col;

  for (bool trigger : {true, false})
    for (Phase phase : {Phase::Exit, Phase::Enter, Phase::Stay})
      for (Event& e : events) {
        if (e.trigger != trigger || e.phase != phase) continue;
        Collider& a = *e.pair.a;
        Collider& b = *e.pair.b;
        for (int side = 0; side < 2; ++side) {
          Collider& self = side == 0 ? a : b;
          Collider& other = side == 0 ? b : a;
          // A collider switched off during this dispatch hears nothing more.
          if (self.world_ != this) continue;
          if (trigger) {
            deliver(self, comps, [&](Component& c) {
              if (phase == Phase::Enter) c.onTriggerEnter(other);
              else if (phase == Phase::Stay) c.onTriggerStay(other);
              else c.onTriggerExit(other);
            });
          } else {
            fillCollision(col, self, other, phase == Phase::Exit ? nullptr : &e.pair.point, side == 1, preStep(self),
                          preStep(other));
            deliver(self, comps, [&](Component& c) {
              if (phase == Phase::Enter) c.onCollisionEnter(col);
              else if (phase == Phase::Stay) c.onCollisionStay(col);
              else c.onCollisionExit(col);
            });
          }
        }
      }
}

}  // namespace pd
