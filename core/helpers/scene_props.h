#pragma once
// Scene props with a job of their own: floor keys that light up underfoot,
// and the static batching of a group of objects.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"

namespace pd {

class AudioSource;
class MeshRenderer;
class Collider;

class keyControl : public ComponentOf<keyControl> {
 public:
  Ref<AudioSource> sound;  // own source, taken at start when empty
  Ref<MeshRenderer> mesh;  // own renderer, taken at start when empty
  MaterialPtr baseMat, pressMat;

  void start() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

class batchControl : public ComponentOf<batchControl> {
 public:
  Ref<GameObject> batchRoot;
  std::vector<Ref<GameObject>> gameobjectsToBatched;

  void start() override;
};

}  // namespace pd
