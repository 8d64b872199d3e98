#pragma once
// Materials are shared assets held by shared_ptr. A renderer's material() is
// its own copy, made on first access, so tinting one renderer leaves the
// others alone; a write through sharedMaterial() reaches every user.
#include <memory>
#include <string>

#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace pd {

class Material final : public Object {
 public:
  Material() = default;
  explicit Material(std::string n, Color c = Color::white()) : name(std::move(n)), color(c) {}
  Material(const Material&) = default;
  static std::shared_ptr<Material> create(std::string name, Color c = Color::white()) {
    return std::make_shared<Material>(std::move(name), c);
  }

  std::string name;
  Color color = Color::white();
  Vec2 mainTextureOffset{0, 0};
  std::string texture;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace pd
