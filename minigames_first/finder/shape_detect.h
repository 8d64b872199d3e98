#pragma once
// A slot of a finder base: one kind of shape, room for two. An avatar of the
// slot's side walking in with a shape of that kind drops it here; the first
// rests at `basePos2`, the second at `basePos3` and fills the slot, which
// turns the kind's entry of the side's shared material list to the full
// colour. The side's `finderControl` scores each delivery.
#include <vector>

#include "core/links/finder_links.h"
#include "platform/core/component.h"
#include "platform/render/material.h"

namespace pd {

class AudioSource;
class MeshRenderer;
class PlayerSettings;
class finderControl;

class shapeDetect : public ComponentOf<shapeDetect, ShapeSlotLink> {
 public:
  int whatBase = 1;
  int whatShape = 1;  // 1 cube, 2 triangle, 3 star, 4 cylinder
  int whatStage = 0;  // 0 empty, 1 one shape, 2 full
  Ref<Transform> basePos2, basePos3;
  // Shared by the side's four slots: entry 1 cylinder, 2 cube, 3 star,
  // 4 triangle.
  Ref<MeshRenderer> baseMesh;
  MaterialPtr baseFullMaterial, baseQuaterMaterial, Light;
  std::vector<MaterialPtr> fullMats, QuaterMats;
  Ref<AudioSource> fullDetectSound;
  Ref<pd::finderControl> finderControl;
  Ref<PlayerSettings> playerSettings;

  void setShape(Transform* whatShapes) override;
  // The side's light show: three blinks, then the full kinds again.
  void baseQuater();
  void onTriggerEnter(Collider& other) override;
  void registerMethods(MethodTable& m) override;

  // The entry of the shared material list that shows a kind.
  static int materialIndex(int kind);

 private:
  void baseFullShow();
  void place(Transform& shape, Transform* at);
  void paint(int index, const MaterialPtr& m);
  Routine quaterShow();
};

// The delivered kinds and full slots of both sides, and each side's light
// show once it has delivered one shape of every kind.
class BaseShapeCounter : public ComponentOf<BaseShapeCounter> {
 public:
  inline static Ref<BaseShapeCounter> intance;
  bool cube = false, tria = false, star = false, cylinder = false;
  bool cubefull = false, triafull = false, starfull = false, cylinderfull = false;
  bool cube2 = false, tria2 = false, star2 = false, cylinder2 = false;
  bool cubefull2 = false, triafull2 = false, starfull2 = false, cylinderfull2 = false;
  bool teksefer = false, teksefer2 = false;
  std::vector<Ref<shapeDetect>> shapeDetectFc1, shapeDetectFc2;

  void start() override;
  void update() override;
  void onDestroy() override;
  // The flag of a side and kind (1 to 4; none for another kind): delivered
  // at least once, or full.
  bool* delivered(int side, int kind);
  bool* full(int side, int kind);
};

}  // namespace pd
