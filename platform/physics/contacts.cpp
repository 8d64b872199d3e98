// Contact and trigger events: pairs are gathered from Bullet's manifolds
// after the step and reported in a fixed order: triggers before collisions,
// and within each exits, then enters, then stays, pairs in creation order.
#include <algorithm>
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

using Phase = ContactTracker::Phase;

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

bool listens(Collider& c, unsigned call) {
  bool any = false;
  eachReceiver(c, [&](GameObject& g) { any = any || (g.componentCalls() & call); });
  return any;
}

bool live(const GameObject& g) { return !g.pendingDestroy() && g.activeInHierarchy(); }

// `comps` is scratch space reused across calls. The components are listed
// first because a handler may add some; one destroyed meanwhile stays
// allocated until the end of the frame and is skipped.
template <class F>
void deliver(Collider& self, std::vector<Component*>& comps, F&& call) {
  eachReceiver(self, [&](GameObject& g) {
    if (!live(g)) return;
    comps.clear();
    for (const auto& comp : g.components()) comps.push_back(comp.get());
    for (Component* comp : comps)
      if (!comp->pendingDestroy() && live(g)) call(*comp);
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
  touching.erase(
      std::remove_if(touching.begin(), touching.end(), [&](const Pair& p) { return p.a == &c || p.b == &c; }),
      touching.end());
}

void PhysicsWorld::dispatchContacts() {
  ContactTracker& t = *contacts_;
  // The pairs touching now, each with its first point.
  auto& seen = t.seen;
  seen.clear();
  btDispatcher& d = bt_->dispatcher;
  for (int m = 0; m < d.getNumManifolds(); ++m) {
    btPersistentManifold* man = d.getManifoldByIndexInternal(m);
    PhysicsObject* r0 = recordOf(man->getBody0());
    PhysicsObject* r1 = recordOf(man->getBody1());
    if (!r0 || !r1) continue;
    bool trigger = r0->type == PhysicsObject::Type::Trigger || r1->type == PhysicsObject::Type::Trigger;
    const size_t fromThisManifold = seen.size();
    for (int i = 0; i < man->getNumContacts(); ++i) {
      const btManifoldPoint& pt = man->getContactPoint(i);
      if (pt.getDistance() > (trigger ? 0 : ContactOffset)) continue;
      Collider* c0 = r0->colliderAt(pt.m_index0);
      Collider* c1 = r1->colliderAt(pt.m_index1);
      if (!c0 || !c1 || c0 == c1 || !reports(*c0, *c1, trigger)) continue;
      // A pair reports its first point only; a compound's other points may
      // belong to other pairs.
      bool listed = false;
      for (size_t k = fromThisManifold; k < seen.size() && !listed; ++k)
        listed = (seen[k].a == c0 && seen[k].b == c1) || (seen[k].a == c1 && seen[k].b == c0);
      if (listed) continue;
      bool swap = c1->instanceId() < c0->instanceId();
      ContactTracker::Pair& p = seen.emplace_back();
      p.a = swap ? c1 : c0;
      p.b = swap ? c0 : c1;
      p.first = p.a->instanceId();
      p.second = p.b->instanceId();
      p.trigger = trigger;
      // Bullet's normal points from body 1 towards body 0.
      btVector3 n = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
      p.point.point = fromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      p.point.normal = fromBt(n);
      p.point.separation = pt.getDistance();
    }
  }
  // Manifolds mostly come in the same order step after step; sort only when
  // the pairs changed.
  auto& keys = t.keys;
  bool same = t.seenIds.size() == 2 * seen.size();
  for (size_t i = 0; same && i < seen.size(); ++i)
    same = t.seenIds[2 * i] == seen[i].first && t.seenIds[2 * i + 1] == seen[i].second;
  if (!same) {
    t.seenIds.clear();
    keys.clear();
    for (size_t i = 0; i < seen.size(); ++i) {
      t.seenIds.push_back(seen[i].first);
      t.seenIds.push_back(seen[i].second);
      keys.push_back({seen[i].first, seen[i].second, static_cast<int>(i)});
    }
    std::sort(keys.begin(), keys.end());
  }
  auto& found = t.found;
  found.clear();
  for (const ContactTracker::Key& k : keys)
    if (found.empty() || found.back().first != k.first || found.back().second != k.second)
      found.push_back(seen[k.index]);

  // Against last step's pairs, both in id order: gone, new or staying.
  auto& events = t.events;
  events.clear();
  auto old = t.touching.begin();
  for (auto now = found.begin(); now != found.end() || old != t.touching.end();) {
    if (now == found.end() || (old != t.touching.end() && *old < *now)) {
      events.push_back({Phase::Exit, *old++});
    } else if (old == t.touching.end() || *now < *old) {
      events.push_back({Phase::Enter, *now++});
    } else {
      now->trigger = old->trigger;
      events.push_back({Phase::Stay, *now++});
      ++old;
    }
  }
  t.touching.swap(found);
  if (events.empty()) return;
  auto preStep = [](Collider& c) {
    Rigidbody* r = c.attachedRigidbody();
    return r ? r->preStepVelocity_ : Vec3(0);
  };
  auto& comps = t.receivers;
  Collision& col = t.collision;

  for (bool trigger : {true, false})
    for (Phase phase : {Phase::Exit, Phase::Enter, Phase::Stay})
      for (const ContactTracker::Event& e : events) {
        if (e.pair.trigger != trigger || e.phase != phase) continue;
        Collider& a = *e.pair.a;
        Collider& b = *e.pair.b;
        for (int side = 0; side < 2; ++side) {
          Collider& self = side == 0 ? a : b;
          Collider& other = side == 0 ? b : a;
          // A collider switched off during this dispatch hears nothing more.
          if (self.world_ != this) continue;
          // Most pairs stay in touch step after step; few objects listen.
          if (phase == Phase::Stay && !listens(self, trigger ? Component::TriggerStayCall : Component::CollisionStayCall))
            continue;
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
