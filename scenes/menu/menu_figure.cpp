/*
 * Assembles one menu character under a single root object. The root takes the position, the turn,
 * the pick box and an animator; the display figure is built below it, and the costume pieces then
 * go on that figure's anchors. The returned struct gives the caller pointers to the parts.
 */
#include "scenes/menu/menu_figure.h"

#include <memory>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"

namespace pd {

namespace {

// The figure's standing box, for the drag's pick ray (metres).
constexpr Vec3 kPickSize{0.8f, 1.8f, 0.5f};
constexpr float kSparkleHeight = 1.1f;  // metres: about the chest

// With no transitions in the graph, the bools can be set by name but the state stays Idle.
std::shared_ptr<AnimatorController> boolGraph(std::initializer_list<const char*> bools) {
  auto g = std::make_shared<AnimatorController>();
  for (const char* b : bools) g->parameters.push_back({b});
  g->states.push_back({"Idle", AnimationClip{"Idle", 1, WrapMode::Loop}});
  return g;
}

GameObject* sparkles(Engine& e, GameObject& character) {
  GameObject* g = e.createObject("CostumeSparkle", &character.transform());
  g->transform().setLocalPosition({0, kSparkleHeight, 0});
  auto* p = g->addComponent<ParticleSystem>();
  p->main.loop = true;
  p->main.startSize = 0.08f;
  p->main.startSpeed = 0.5f;
  p->main.startLifetime = 0.8f;
  p->main.startColor = Color(1, 0.95f, 0.6f);
  p->emission.rateOverTime = 30;
  g->setActive(false);
  return g;
}

}  // namespace

// Entry i is the figure part named by anchorPart[i], so the result follows the anchor order, not
// the part order.
std::array<GameObject*, body_part::AnchorCount> costumeAnchors(const DisplayFigure& f) {
  std::array<GameObject*, body_part::AnchorCount> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = f.anchors[static_cast<size_t>(body_part::anchorPart[i])];
  return out;
}

MenuFigure buildMenuFigure(Engine& e, const MenuFigureOptions& o) {
  e.beginBuild();
  MenuFigure m;
  m.root = e.createObject(o.name, o.parent);
  m.root->transform().setLocalPosition(o.position);
  m.root->transform().setLocalEulerAngles({0, o.yawDegrees, 0});
  auto* pick = m.root->addComponent<BoxCollider>();
  pick->setSize(kPickSize);
  // Half of the 1.8 height puts the centre at 0.9, so the box reaches from the floor to 1.8.
  pick->setCenter({0, kPickSize.y / 2, 0});
  m.root->addComponent<Animator>()->controller = boolGraph({"dressgo", "playerDress"});

  DisplayFigureOptions f;
  f.name = "Figure";
  f.side = o.side;
  f.parent = &m.root->transform();
  m.figure = buildDisplayFigure(e, f);
  addGreetingPoses(m.figure, /*restWhenIdle=*/true);
  m.pose = m.figure.root;
  m.skin = m.figure.body;
  // Must follow buildDisplayFigure, because costumeAnchors reads the anchors it filled in.
  m.pieces = buildLookPieces(e, costumeAnchors(m.figure));
  m.sparkle = sparkles(e, *m.root);
  e.endBuild();
  return m;
}

}  // namespace pd
