/*
 * Swaps a key's material and plays its sound when a collider tagged "foot" enters, restores the
 * material on exit, and separately combines a list of objects once at start.
 */
#include "core/helpers/scene_props.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/batching.h"
#include "platform/render/renderer.h"

namespace pd {

void keyControl::start() {
  if (!sound) sound = gameObject().getComponent<AudioSource>();
  if (!mesh) mesh = gameObject().getComponent<MeshRenderer>();
}

void keyControl::onTriggerEnter(Collider& other) {
  if (!other.compareTag("foot")) return;
  // An unset material leaves the current one in place; the sound still plays.
  if (mesh && pressMat) mesh->setMaterial(pressMat);
  if (sound) sound->play();
}

void keyControl::onTriggerExit(Collider& other) {
  if (!other.compareTag("foot")) return;
  if (mesh && baseMat) mesh->setMaterial(baseMat);
}

void batchControl::start() {
  std::vector<GameObject*> objects;
  // Empty slots are dropped here, so combine receives no null entries.
  for (const auto& o : gameobjectsToBatched)
    if (o) objects.push_back(o.get());
  StaticBatchingUtility::combine(objects, batchRoot.get());
}

}  // namespace pd
