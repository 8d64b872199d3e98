/*
 * Places shapes in a base's slots and keeps the colours and flags that show the progress. A
 * trigger offers the slot to the avatar, setShape places the shape, and the second one goes on to
 * baseFullShow, which reports the full slot to the field controller. BaseShapeCounter gathers the
 * flags of all slots and polls them to start a side's light show. The slots of a side paint one
 * shared material list, so each change must keep the other entries.
 */
#include "minigames_first/finder/shape_detect.h"

#include "core/avatar/player_settings.h"
#include "minigames_first/finder/finder_control.h"
#include "minigames_first/finder/shape_move.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace pd {

// The mesh's order differs from the order of the kinds: a triangle, kind 2, is shown by entry 4.
// The -1 for an unknown kind makes paint do nothing.
int shapeDetect::materialIndex(int kind) {
  switch (kind) {
    case 1: return 2;  // cube
    case 2: return 4;  // triangle
    case 3: return 3;  // star
    case 4: return 1;  // cylinder
    default: return -1;
  }
}

void shapeDetect::registerMethods(MethodTable& m) {
  m.add("waitFullSound", [this] {
    if (fullDetectSound) fullDetectSound->play();
  });
}

void shapeDetect::onTriggerEnter(Collider& other) {
  if (other.tag() != (whatBase == 1 ? "player1" : "player2")) return;
  PlayerSettings* avatar = other.gameObject().getComponentInParent<PlayerSettings>();
  if (!avatar) return;
  playerSettings = avatar;
  // A full slot is offered too; setShape is where a further shape is turned away.
  if (whatStage <= 2) avatar->CheckShape(whatShape, this);
}

void shapeDetect::place(Transform& shape, Transform* at) {
  if (at) shape.setPosition(at->position());
  shape.setRotation(quat::identity);
  // The shape keeps its inHand, so it cannot be picked up again, while this flag stops it counting
  // as carried.
  if (auto* mover = shape.gameObject().getComponent<shapeMove>()) mover->delivered = true;
}

// A third shape finds the slot full: it scores nothing and stays where it
// was let go.
void shapeDetect::setShape(Transform* whatShapes) {
  if (!whatShapes || whatStage >= 2) return;
  pd::finderControl* control = finderControl.get();
  auto scored = [&] {
    if (!control) return;
    whatBase == 1 ? control->checkBlueShape() : control->checkRedShape();
  };
  // Stage 1 means one shape already rests here, so this one fills the slot: two deliveries are
  // scored in all, but the slot is counted full once.
  if (whatStage == 1) {
    place(*whatShapes, basePos3.get());
    whatStage = 2;
    scored();
    baseFullShow();
  } else {
    place(*whatShapes, basePos2.get());
    scored();
    whatStage = 1;
  }
  if (BaseShapeCounter* counter = BaseShapeCounter::intance.get())
    if (bool* flag = counter->delivered(whatBase, whatShape)) *flag = true;
}

void shapeDetect::paint(int index, const MaterialPtr& m) {
  MeshRenderer* mesh = baseMesh.get();
  if (!mesh || index < 0 || !m) return;
  // Works on a copy of the list and sets it back whole, so the entries of the other kinds survive.
  std::vector<MaterialPtr> mats = mesh->materials();
  if (static_cast<size_t>(index) >= mats.size()) return;
  mats[static_cast<size_t>(index)] = m;
  mesh->setMaterials(std::move(mats));
}

void shapeDetect::baseFullShow() {
  invoke("waitFullSound", 0.3f);
  paint(materialIndex(whatShape), baseFullMaterial);
  if (BaseShapeCounter* counter = BaseShapeCounter::intance.get())
    if (bool* flag = counter->full(whatBase, whatShape)) *flag = true;
  // Told once per slot, since setShape gets here only on the step from stage 1 to 2. The side's
  // fourth such call can arm the turret.
  if (pd::finderControl* control = finderControl.get())
    whatBase == 1 ? control->checkBlueCounter() : control->checkRedCounter();
}

void shapeDetect::baseQuater() { startRoutine(quaterShow()); }

Routine shapeDetect::quaterShow() {
  for (int blink = 0; blink < 3; ++blink) {
    // Entry 0 belongs to no kind and is left alone.
    for (int i = 1; i <= 4; ++i) paint(i, baseQuaterMaterial);
    co_await waitSeconds(0.1f);
    for (int i = 1; i <= 4; ++i) paint(i, Light);
    co_await waitSeconds(0.1f);
  }
  co_await waitSeconds(1);
  BaseShapeCounter* counter = BaseShapeCounter::intance.get();
  if (!counter) co_return;
  // The blinking has painted over the full colours, so they are restored from the counter's flags.
  // This also covers a slot that filled up during the show.
  for (int kind = 1; kind <= 4; ++kind)
    if (*counter->full(whatBase, kind)) paint(materialIndex(kind), baseFullMaterial);
}

void BaseShapeCounter::start() { intance = this; }

void BaseShapeCounter::onDestroy() {
  // Clears the shared reference only if it is still this one, so a later counter that has taken
  // its place is kept.
  if (intance.get() == this) intance = nullptr;
}

// The pointer leads to the member itself, so callers both read and set flags through it. Side 2,
// kind 3 gives star2; any side but 1 counts as side 2.
bool* BaseShapeCounter::delivered(int side, int kind) {
  if (kind < 1 || kind > 4) return nullptr;
  bool* flags[2][4] = {{&cube, &tria, &star, &cylinder}, {&cube2, &tria2, &star2, &cylinder2}};
  return flags[side == 1 ? 0 : 1][kind - 1];
}

bool* BaseShapeCounter::full(int side, int kind) {
  if (kind < 1 || kind > 4) return nullptr;
  bool* flags[2][4] = {{&cubefull, &triafull, &starfull, &cylinderfull},
                       {&cubefull2, &triafull2, &starfull2, &cylinderfull2}};
  return flags[side == 1 ? 0 : 1][kind - 1];
}

// Needs one delivery of each kind, not four in all: two cubes, a star and a triangle still lack
// the cylinder.
void BaseShapeCounter::update() {
  for (int side = 1; side <= 2; ++side) {
    bool& shown = side == 1 ? teksefer : teksefer2;
    if (shown) continue;
    bool all = true;
    for (int kind = 1; kind <= 4; ++kind) all = all && *delivered(side, kind);
    if (!all) continue;
    // Latches the side, as its flags stay set and the show would otherwise restart every frame.
    shown = true;
    for (const Ref<shapeDetect>& slot : side == 1 ? shapeDetectFc1 : shapeDetectFc2)
      if (slot) slot->baseQuater();
  }
}

}  // namespace pd
