#pragma once
// Small scene pieces of the hammer field: views, particle systems, sounds.
#include <string>

#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/render/renderer.h"

namespace pd {

class Engine;
class GameObject;
class Transform;
class ParticleSystem;
class AudioSource;

// A drawn model of the given size and colour on `obj`. The field's props
// are models of their own; the window draws each as its primitive kind
// stretched to that size.
void addView(GameObject& obj, PrimitiveKind kind, const Vec3& size, Color colour = Color::white());
// A one-shot (or looping) particle system under `parent`, idle.
ParticleSystem* particles(Engine& e, Transform& parent, const std::string& name, bool loop);
AudioSource* soundSource(Engine& e, Transform& parent, const std::string& name, float length = 0.5f);
// A box collider of `size` under `parent` at local `pos`, tagged `tag` (a
// wall, a zone when `trigger`).
GameObject* taggedBox(Engine& e, Transform& parent, const std::string& name, const char* tag, const Vec3& pos,
                      const Vec3& size, bool trigger);

}  // namespace pd
