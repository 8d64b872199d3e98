/*
 * Makes the small pieces from which the fields, hammers and crossbows are put together. addView
 * dresses an object that already exists; the other helpers create a child under the given parent
 * and return the new component or object, so the caller can adjust it further.
 */
#include "scenes/hammer/hammer_parts.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"

namespace pd {

void addView(GameObject& obj, PrimitiveKind kind, const Vec3& size, Color colour) {
  auto* view = obj.addComponent<MeshRenderer>();
  // A unit primitive keeps its own shape; anything sized is a model.
  const bool unitBox = kind == PrimitiveKind::Box && size == Vec3(1);
  view->primitive = unitBox ? kind : PrimitiveKind::Custom;
  if (!unitBox) view->mesh = obj.name;
  view->standIn = kind;
  // Extents are measured from the centre, hence half the size.
  view->localBounds.extents = size * 0.5f;
  // Each call makes its own material. buildWalls recolours the near wall through its shared
  // material, and that must not tint the other walls.
  view->setSharedMaterial(Material::create(obj.name, colour));
}

ParticleSystem* particles(Engine& e, Transform& parent, const std::string& name, bool loop) {
  auto* p = e.createObject(name, &parent)->addComponent<ParticleSystem>();
  p->main.loop = loop;
  p->main.duration = 0.5f;
  p->main.startLifetime = 0.5f;
  p->main.playOnAwake = false;
  // Small sparks: a one-shot bursts at once, a looping glow trickles.
  p->main.startSize = 0.25f;
  p->main.startSpeed = 3;
  p->main.startColor = Color(1, 0.85f, 0.35f);
  // At 20 a second and a life of 0.5 s, a looping system keeps about ten sparks alive.
  p->emission.rateOverTime = loop ? 20 : 0;
  p->emission.burstCount = loop ? 0 : 16;
  return p;
}

AudioSource* soundSource(Engine& e, Transform& parent, const std::string& name, float length) {
  auto* s = e.createObject(name, &parent)->addComponent<AudioSource>();
  s->clip = AudioClip::make(name, length);
  s->playOnAwake = false;
  return s;
}

GameObject* taggedBox(Engine& e, Transform& parent, const std::string& name, const char* tag, const Vec3& pos,
                      const Vec3& size, bool trigger) {
  GameObject* g = e.createObject(name, &parent);
  g->tag = tag;
  g->transform().setLocalPosition(pos);
  auto* c = g->addComponent<BoxCollider>();
  c->setSize(size);
  c->setTrigger(trigger);
  return g;
}

}  // namespace pd
