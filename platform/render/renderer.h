#pragma once
// What draws an object: enabled flag, local bounds for the visibility pass,
// and its material slots. Visibility changes arrive as onBecameVisible and
// onBecameInvisible on the object's components (transitions only; a new
// renderer starts invisible). Only a renderer someone listens to is tested
// every frame; asking any other whether it is visible tests it then.
#include <string>
#include <vector>

#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/bounds.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace pd {

class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer& o);

  Bounds localBounds;  // in the object's local space
  Bounds bounds() const;  // world box
  bool isVisible() const;

  // Per-renderer instances of the slot materials, made on first access.
  MaterialPtr material();
  std::vector<MaterialPtr> materials();  // a copy of the list
  void setMaterial(MaterialPtr m);       // slot 0
  void setMaterials(std::vector<MaterialPtr> list);

  // The assets themselves; writes through them change every user.
  MaterialPtr sharedMaterial() const;
  const std::vector<MaterialPtr>& sharedMaterials() const { return slots_; }
  void setSharedMaterial(MaterialPtr m) { setMaterial(std::move(m)); }
  void setSharedMaterials(std::vector<MaterialPtr> list) { setMaterials(std::move(list)); }

  void onEnable() override;

 private:
  friend class RenderModule;
  MaterialPtr instanceAt(size_t i);
  std::vector<MaterialPtr> slots_;
  std::vector<bool> ownInstance_;
  bool visible_ = false;
  bool visibilityKept_ = true;  // visible_ is up to date: someone listens
  bool tracked_ = false;  // in the rendering state's list; a clone starts untracked
};

enum class PrimitiveKind { Box, Sphere, Capsule, Cylinder, Plane, Custom };

// A Custom mesh draws its own triangles when it has them (object space);
// otherwise the `standIn` primitive stretched over its local bounds.
class MeshRenderer : public ComponentOf<MeshRenderer, Renderer> {
 public:
  PrimitiveKind primitive = PrimitiveKind::Box;
  std::string mesh;  // model name for Custom
  std::shared_ptr<const Mesh> customMesh;
  PrimitiveKind standIn = PrimitiveKind::Box;
};

// A body mesh bound to the parts it follows: each bone carries its piece of
// the mesh, a primitive filling `bounds` in the bone's space. Without bones
// it draws as the box of its bounds.
class SkinnedMeshRenderer : public ComponentOf<SkinnedMeshRenderer, Renderer> {
 public:
  struct Bone {
    Ref<Transform> transform;
    PrimitiveKind shape = PrimitiveKind::Box;
    Bounds bounds;
  };
  std::string mesh;
  std::vector<Bone> bones;
};

class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
 public:
  Color color = Color::white();
  std::string sprite;
  bool flipX = false;
};

}  // namespace pd
