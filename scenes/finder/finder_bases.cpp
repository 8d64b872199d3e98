// The two bases: four slots along each side wall, each with its zone, two
// rests for its shapes and a marker of its kind; the side's shared material
// list and the counter of delivered kinds.
#include <string>

#include "minigames_first/finder/finder_control.h"
#include "minigames_first/finder/shape_detect.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/finder/finder_field.h"
#include "scenes/finder/finder_parts.h"
#include "scenes/finder/finder_tuning.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

constexpr float kZoneHeight = 2.5f;  // m; the whole avatar passes through it
constexpr Color kPadColour{0.85f, 0.85f, 0.8f};
constexpr Color kFullColour{1, 0.85f, 0.2f};
constexpr Color kBlinkColour{1, 1, 1};
constexpr Color kLightColour{0.6f, 0.6f, 0.55f};

// Where along the wall each kind's slot stands, as a share of the depth.
constexpr float kSlotAt[] = {-0.66f, -0.22f, 0.22f, 0.66f};

// The order matters: element 0 is the frame and elements 1 to 4 are the slots, so a kind number is
// also the index of its slot's material. Kind 3, for example, is mats[3], "baseSlot3".
std::vector<MaterialPtr> baseMaterials(int side) {
  std::vector<MaterialPtr> mats{Material::create("baseFrame" + std::to_string(side), sideColour(side))};
  for (int i = 1; i <= 4; ++i) mats.push_back(Material::create("baseSlot" + std::to_string(i), kLightColour));
  return mats;
}

// `kind` must be 1 to 4, since kind - 1 indexes the table unchecked. Kinds 1 and 2 both get a box,
// so the marker's form alone does not tell them apart.
void kindMarker(Engine& e, Transform& pad, int kind, int side) {
  GameObject* m = e.createObject("Marker", &pad);
  // The pad is 0.02 m thick and the marker 0.05 m, so this lift leaves 0.015 m between their faces
  // and keeps them from flickering into each other.
  m->transform().setLocalPosition(Vec3(0, 0.05f, 0));
  const PrimitiveKind kinds[] = {PrimitiveKind::Box, PrimitiveKind::Box, PrimitiveKind::Sphere,
                                 PrimitiveKind::Cylinder};
  Color c = sideColour(side);
  c.a = 0.5f;
  addView(*m, kinds[kind - 1], Vec3(0.5f, 0.05f, 0.5f), c);
}

}  // namespace

SlotFronts buildBases(Engine& e, Transform& root, finderControl& control, const FinderFieldLayout& l) {
  SlotFronts fronts{};
  auto* counter = e.createObject("BaseShapeCounter", &root)->addComponent<BaseShapeCounter>();
  // The counter is reached through this static pointer, so building a second field points it at
  // the newer counter.
  BaseShapeCounter::intance = counter;
  for (int side = 1; side <= 2; ++side) {
    const float sign = side == 1 ? -1.0f : 1.0f;
    const std::string n = std::to_string(side);
    GameObject* base = e.createObject("Base" + n, &root);
    // Centres the strip on the base's depth: with the default layout x is 9 - 0.8 = 8.2, so it
    // covers 7.4 to 9, up to the wall's inner face.
    base->transform().setLocalPosition(Vec3(sign * (l.halfWidth - l.baseDepth / 2), 0, 0));
    auto* mesh = base->addComponent<MeshRenderer>();
    mesh->primitive = PrimitiveKind::Custom;
    mesh->mesh = "Base" + n;
    mesh->standIn = PrimitiveKind::Box;
    // Extents are half sizes, hence baseDepth / 2 beside the full halfDepth.
    mesh->localBounds.extents = Vec3(l.baseDepth / 2, 0.02f, l.halfDepth);
    mesh->setMaterials(baseMaterials(side));
    for (int kind = 1; kind <= 4; ++kind) {
      // With a half depth of 5.5 the slots stand at z -3.63, -1.21, 1.21 and 3.63. That is 2.42 m
      // apart, so zones 1.6 m wide leave 0.82 m between neighbours.
      const float z = kSlotAt[kind - 1] * l.halfDepth;
      const std::string slotName = "Slot" + n + "_" + std::to_string(kind);
      GameObject* zone = taggedBox(e, root, slotName, "Untagged",
                                   Vec3(sign * (l.halfWidth - l.baseDepth / 2), kZoneHeight / 2, z),
                                   Vec3(l.baseDepth, kZoneHeight, 1.6f), true);
      GameObject* pad = e.createObject("Pad", &zone->transform());
      // The zone's centre is 1.25 m up, so the pad goes down by 1.24 to lie on the floor, its
      // underside at y 0.
      pad->transform().setLocalPosition(Vec3(0, 0.01f - kZoneHeight / 2, 0));
      addView(*pad, PrimitiveKind::Box, Vec3(l.baseDepth - 0.2f, 0.02f, 1.4f), kPadColour);
      kindMarker(e, pad->transform(), kind, side);
      auto* slot = zone->addComponent<shapeDetect>();
      slot->whatBase = side;
      slot->whatShape = kind;
      // All four slots of a side share this one renderer; whatShape tells them apart.
      slot->baseMesh = mesh;
      slot->baseFullMaterial = Material::create("baseFull", kFullColour);
      slot->baseQuaterMaterial = Material::create("baseQuater", kBlinkColour);
      slot->Light = Material::create("baseLight", kLightColour);
      slot->finderControl = &control;
      slot->fullDetectSound = soundSource(e, zone->transform(), "fullDetectSound", 0.6f);
      // The rests lie against the wall, behind where the carrier stops.
      const float restX = sign * (l.halfWidth - 0.35f);
      for (int i = 0; i < 2; ++i) {
        GameObject* rest = e.createObject(i == 0 ? "BasePos2" : "BasePos3", &root);
        rest->transform().setLocalPosition(Vec3(restX, 0, z + (i == 0 ? -0.35f : 0.35f)));
        (i == 0 ? slot->basePos2 : slot->basePos3) = &rest->transform();
      }
      GameObject* front = e.createObject("SlotFront" + n + "_" + std::to_string(kind), &root);
      // By default this is x 8.4, inside the slot's zone (7.4 to 9) and 0.25 m short of the rests
      // at 8.65.
      front->transform().setLocalPosition(Vec3(sign * (l.halfWidth - 0.6f), 0, z));
      fronts[static_cast<size_t>(side - 1)][static_cast<size_t>(kind - 1)] = &front->transform();
      (side == 1 ? counter->shapeDetectFc1 : counter->shapeDetectFc2).emplace_back(slot);
    }
  }
  return fronts;
}

}  // namespace pd
