/*
 * Keeps the layer names and a symmetric 32 by 32 collision matrix, one bit row per layer. Names
 * resolve to indices, and indices to bits in masks. Successful changes raise the version, which
 * tells readers that cached filtering is out of date.
 */
#include "platform/physics/layers.h"

#include "platform/diag/log.h"

namespace pd {

Layers::Layers() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[IgnoreRaycast] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
  // All bits set: every layer collides with every other until setCollides clears a pair.
  matrix_.fill(0xFFFFFFFFu);
}

int Layers::layerFromName(const std::string& name) const {
  // Unnamed layers hold empty strings, so without this check an empty name would match the first
  // unnamed one.
  if (name.empty()) return -1;
  for (int i = 0; i < Count; ++i)
    if (names_[i] == name) return i;
  return -1;
}

const std::string& Layers::layerName(int layer) const {
  static const std::string none;
  return valid(layer) ? names_[layer] : none;
}

bool Layers::setName(int layer, const std::string& name) {
  if (!valid(layer)) {
    log::error("physics", "layer index " + std::to_string(layer) + " is outside 0..31");
    return false;
  }
  names_[layer] = name;
  ++version_;
  return true;
}

int Layers::add(const std::string& name) {
  if (int existing = layerFromName(name); existing >= 0) return existing;
  for (int i = 8; i < Count; ++i)
    if (names_[i].empty()) {
      setName(i, name);
      return i;
    }
  log::error("physics", "no free layer for '" + name + "'");
  return -1;
}

int32_t Layers::maskFromNames(std::initializer_list<std::string> names) const {
  uint32_t mask = 0;
  for (const auto& n : names) {
    int l = layerFromName(n);
    if (l < 0) {
      log::warning("physics", "unknown layer '" + n + "' in a mask");
      continue;
    }
    // "Default" and "Water" give 1 | 16 = 17. Layer 31 needs the unsigned shift.
    mask |= 1u << l;
  }
  return static_cast<int32_t>(mask);
}

bool Layers::collides(int a, int b) const {
  if (!valid(a) || !valid(b)) return false;
  return (matrix_[a] >> b) & 1u;
}

void Layers::setCollides(int a, int b, bool on) {
  if (!valid(a) || !valid(b)) {
    log::error("physics", "layer collision change for a layer outside 0..31");
    return;
  }
  if (on) {
    // Both rows are written so that collides(a, b) equals collides(b, a).
    matrix_[a] |= 1u << b;
    matrix_[b] |= 1u << a;
  } else {
    matrix_[a] &= ~(1u << b);
    matrix_[b] &= ~(1u << a);
  }
  ++version_;
}

int32_t Layers::collisionMask(int layer) const { return valid(layer) ? static_cast<int32_t>(matrix_[layer]) : 0; }

}  // namespace pd
