#pragma once
// Named collision layers (0..31) and the matrix of which layers collide.
// Changes take effect at the next physics step.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace pd {

class Layers {
 public:
  static constexpr int Count = 32;
  static constexpr int Default = 0;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int32_t AllLayers = -1;
  static constexpr int32_t DefaultRaycastLayers = ~(1 << IgnoreRaycast);

  Layers();

  // -1 for an unknown name.
  int layerFromName(const std::string& name) const;
  const std::string& layerName(int layer) const;
  // Names a layer; false (with a diagnostic) for a bad index.
  bool setName(int layer, const std::string& name);
  // Names the first free user layer (8 and up) and returns it, or the layer
  // that already has the name; -1 when all are taken.
  int add(const std::string& name);
  // Unknown names are skipped with a diagnostic.
  int32_t maskFromNames(std::initializer_list<std::string> names) const;

  bool collides(int a, int b) const;
  void setCollides(int a, int b, bool on);
  // The layers a layer collides with, as a bit mask.
  int32_t collisionMask(int layer) const;
  // Bumped on every change, so the world knows to refilter.
  uint64_t version() const { return version_; }

  static bool valid(int layer) { return layer >= 0 && layer < Count; }

 private:
  std::array<std::string, Count> names_;
  std::array<uint32_t, Count> matrix_;
  uint64_t version_ = 0;
};

}  // namespace pd
