#pragma once
// Bare finder objects in a headless engine: a match controller that only
// keeps the bars, the finder controller with the slots and the turret the
// field builds, and light avatars (a hub with a body root and one tagged
// collider). The rules are under test, so contacts are delivered by hand.
#include <gtest/gtest.h>

#include <string>

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/finder/finder_control.h"
#include "minigames_first/finder/shape_detect.h"
#include "minigames_first/finder/shape_move.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/test/headless_runner.h"
#include "scenes/finder/finder_field.h"
#include "scenes/finder/finder_parts.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd::test {

struct LightAvatar {
  PlayerSettings* hub = nullptr;
  Collider* part = nullptr;  // a limb, tagged with the side
  Transform& root() const { return *hub->rootTransform; }
  void moveTo(const Vec3& p) const { root().setPosition(p + Vec3(0, 1, 0)); }
  int took() const { return hub->bonusTakeSound->playCount(); }
};

class FinderRules : public ::testing::Test {
 protected:
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameControl* match = nullptr;
  finderControl* control = nullptr;
  Transform* field = nullptr;
  const FinderFieldLayout layout{};

  void SetUp() override {
    log::setPrintLevel(log::Level::Error);
    // Only the bars, the scoring methods and the mode: it never starts.
    match = e.createObject("GameControl")->addComponent<GameControl>();
    match->setEnabled(false);
    match->inFinder = true;
    field = &e.createObject("Field")->transform();
    control = e.createObject("finderControl", field)->addComponent<finderControl>();
    control->gameControl = match;
    buildBases(e, *field, *control, layout);
    runner.frames(1);
  }

  LightAvatar avatar(int side, const Vec3& at, const char* name = nullptr) {
    const std::string tag = side == 1 ? "player1" : "player2";
    GameObject* g = e.createObject(name ? name : "Avatar" + std::to_string(side));
    g->tag = tag;
    auto* hub = g->addComponent<PlayerSettings>();
    hub->whatPlayer = side;
    GameObject* root = e.createObject("Root", &g->transform());
    root->tag = tag;
    hub->rootTransform = &root->transform();
    GameObject* hold = e.createObject("ShapeHold", &root->transform());
    hold->transform().setLocalPosition(Vec3(0, 0, 0.5f));
    hub->shapeHoldPos = &hold->transform();
    hub->shapeMainParent = field;
    hub->bonusTakeSound = soundSource(e, root->transform(), "take");
    GameObject* limb = e.createObject("Limb", &root->transform());
    limb->tag = tag;
    auto* c = limb->addComponent<BoxCollider>();
    c->setSize(Vec3(0.2f));
    c->setEnabled(false);  // touches come by hand only
    LightAvatar a{hub, c};
    a.moveTo(at);
    return a;
  }

  shapeDetect* slot(int side, int kind) {
    for (shapeDetect* s : e.findObjectsOfType<shapeDetect>())
      if (s->whatBase == side && s->whatShape == kind) return s;
    return nullptr;
  }
  shapeMove* shape(int side, int kind, const Vec3& at = Vec3(0)) { return buildShape(e, *field, side, kind, at); }
  Color slotColour(int side, int kind) {
    const MaterialPtr m = slot(side, kind)->baseMesh->materials()[static_cast<size_t>(shapeDetect::materialIndex(kind))];
    return m->color;
  }

  static Collision touchBy(Collider& c) {
    Collision hit;
    hit.collider = &c;
    hit.gameObject = &c.gameObject();
    hit.transform = &c.transform();
    return hit;
  }
};

}  // namespace pd::test
