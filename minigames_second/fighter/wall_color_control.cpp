/*
 * Shows one random box group, tints the wall sprites and the top material with one random colour,
 * then hides the group's boxes one by one as hits come in. A draw rebuilds the body list and
 * rewinds the burst index, so the two stay in step. A reset is a delayed call by name that
 * restores the old group and then draws again.
 */
#include "minigames_second/fighter/wall_color_control.h"

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"

namespace pd {

void wallColorControl::registerMethods(MethodTable& m) { m.add("waitReset", [this] { waitReset(); }); }

void wallColorControl::start() { drawGroupAndColour(); }

void wallColorControl::drawGroupAndColour() {
  whatBox = 0;
  boxRbs.clear();
  boxCount = 0;
  const int groups = bounds_.within(objectGroupsCount, wallObjectGroups.size(), "objectGroupsCount");
  if (groups > 0) {
    whatGroup = rnd().rangeInt(0, groups);
    if (GameObject* group = wallObjectGroups[static_cast<size_t>(whatGroup)].get()) {
      group->setActive(true);
      // Children without a Rigidbody are not listed, so they never burst.
      for (Transform* box : group->transform().children())
        if (auto* rb = box->gameObject().getComponent<Rigidbody>()) boxRbs.emplace_back(rb);
      boxCount = static_cast<int>(boxRbs.size());
    }
  }
  const int colours = bounds_.within(colorCount, wallColors.size(), "colorCount");
  if (colours <= 0) return;
  whatColor = rnd().rangeInt(0, colours);
  const Color c = wallColors[static_cast<size_t>(whatColor)];
  const int sprites = bounds_.within(spriteCount, wallSprites.size(), "spriteCount");
  for (int i = 0; i < sprites; ++i)
    if (SpriteRenderer* s = wallSprites[static_cast<size_t>(i)].get()) s->color = c;
  if (topMat) topMat->color = c;
}

void wallColorControl::explodeBox() {
  if (whatBox >= boxCount) return;
  Rigidbody* box = whatBox < static_cast<int>(boxRbs.size()) ? boxRbs[static_cast<size_t>(whatBox)].get() : nullptr;
  // The index advances before the null check, so a missing body uses up one hit instead of
  // blocking the boxes after it.
  ++whatBox;
  if (!box) return;
  if (ParticleSystem* p = boxExplodePart.get()) {
    p->transform().setPosition(box->transform().position());
    p->play();
  }
  box->gameObject().setActive(false);
}

void wallColorControl::resetBack() { invoke("waitReset", 0.5f); }

// Burst boxes are switched back on before the draw, because the same group may be drawn again and
// would otherwise appear with gaps.
void wallColorControl::waitReset() {
  if (whatGroup >= 0 && whatGroup < static_cast<int>(wallObjectGroups.size()))
    if (GameObject* group = wallObjectGroups[static_cast<size_t>(whatGroup)].get()) {
      group->setActive(false);
      for (Transform* box : group->transform().children()) box->gameObject().setActive(true);
    }
  drawGroupAndColour();
}

}  // namespace pd
