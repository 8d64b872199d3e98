/*
 * Builds the fighter field's decorated back wall and its flying bonus. The wall gets a panel,
 * stripes and hidden groups of boxes, which go to its colour control together with the colours and
 * the ceiling material. The bonus is a body that slides sideways, with a separate pickup trigger,
 * a flapping model and a hum, and the referee receives it along with its spots and waiting times.
 * The capsule layer and the "Ground" layer must be registered before the bonus is built, since its
 * collisions are set against both.
 */
#include "scenes/fighter/fighter_back_wall.h"

#include <string>

#include "minigames_second/fighter/fighter_bonus_control.h"
#include "minigames_second/fighter/fighter_control.h"
#include "minigames_second/fighter/wall_color_control.h"
#include "minigames_second/fighter/wing_anim_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

constexpr int kGroups = 3;
// Must stay at two or more: the spacing below divides by this count less one.
constexpr int kBoxesPerGroup = 6;
constexpr float kBox = 1.1f;  // m
constexpr int kSprites = 4;

}  // namespace

wallColorControl* buildFighterBackWall(Engine& e, Transform& root, const FighterFieldLayout& l,
                                       std::shared_ptr<Material> ceiling) {
  GameObject* wall = e.createObject("BackWall", &root);
  wall->transform().setLocalPosition(Vec3(0, 0, l.backWallZ));
  auto* control = wall->addComponent<wallColorControl>();
  // The panel behind the play: plain, so the boxes and stripes read on it.
  GameObject* panel = e.createObject("BackPanel", &wall->transform());
  // The panel's front face is at z = 1.0, behind the boxes, which reach back to 0.55.
  panel->transform().setLocalPosition(Vec3(0, l.height / 2, kBox));
  addView(*panel, PrimitiveKind::Box, Vec3(2 * l.halfWidth, l.height, 0.2f), Color(0.2f, 0.22f, 0.28f));
  // Stripes across the panel take the drawn colour.
  for (int i = 0; i < kSprites; ++i) {
    GameObject* s = e.createObject("WallSprite" + std::to_string(i), &wall->transform());
    // Dividing by one more than the count leaves equal gaps at top and bottom: a height of 12
    // gives stripes at 2.4, 4.8, 7.2 and 9.6. They hang 0.1 m in front of the panel's face, so it
    // doesn't cover them.
    s->transform().setLocalPosition(Vec3(0, l.height * (i + 1) / (kSprites + 1), kBox - 0.2f));
    auto* sprite = s->addComponent<SpriteRenderer>();
    sprite->sprite = "fighterWallStripe";
    // Extents are half sizes, so a stripe is 0.3 m high and spans the full width of the field.
    sprite->localBounds.extents = Vec3(l.halfWidth, 0.15f, 0.01f);
    control->wallSprites.emplace_back(sprite);
  }
  // The control keeps this count apart from the list, so the two have to change together; the same
  // goes for the groups and colours below.
  control->spriteCount = kSprites;
  // Groups of boxes standing along the foot of the back wall, each its own
  // pattern; all start hidden and the control shows one.
  for (int g = 0; g < kGroups; ++g) {
    GameObject* group = e.createObject("BoxGroup" + std::to_string(g), &wall->transform());
    group->setActive(false);
    for (int b = 0; b < kBoxesPerGroup; ++b) {
      // Spreads the boxes evenly, ending 2 m short of each side: a half width of 8 gives -6, -3.6,
      // -1.2, 1.2, 3.6 and 6.
      const float x = -l.halfWidth + 2 + b * (2 * l.halfWidth - 4) / (kBoxesPerGroup - 1);
      // Picks one of three rows, centred at 0.55, 1.65 and 2.75 m. Adding g shifts the steps by
      // one box per group: group 0 runs 0, 1, 2, 0, 1, 2 and group 1 runs 1, 2, 0, 1, 2, 0. A
      // fourth group would repeat the first.
      const float y = kBox / 2 + ((b + g) % 3) * kBox;
      GameObject* box = e.createObject("Box" + std::to_string(b), &group->transform());
      box->transform().setLocalPosition(Vec3(x, y, 0));
      box->addComponent<BoxCollider>()->setSize(Vec3(kBox));
      // Boxes in the upper two rows have nothing beneath them; kinematic bodies ignore gravity and
      // stay put.
      box->addComponent<Rigidbody>()->setKinematic(true);
      addView(*box, PrimitiveKind::Box, Vec3(kBox), Color(0.62f, 0.48f, 0.3f));
    }
    control->wallObjectGroups.emplace_back(group);
  }
  control->objectGroupsCount = kGroups;
  // Kept clear of the side colours, so the capsules stand out.
  control->wallColors = {Color(0.95f, 0.8f, 0.25f), Color(0.4f, 0.9f, 0.6f), Color(1, 0.7f, 0.85f)};
  control->colorCount = static_cast<int>(control->wallColors.size());
  control->topMat = std::move(ceiling);
  control->boxExplodePart = particles(e, wall->transform(), "BoxExplodePart", false);
  return control;
}

void buildFighterBonus(Engine& e, Transform& root, fighterControl& referee, const FighterFieldLayout& l,
                       const FighterTuning& t, int capsuleLayer) {
  auto& physics = e.module<PhysicsWorld>();
  const int bonusLayer = physics.layers().add("FighterBonus");
  // The bonus flies through the capsules (it is taken, not bumped into) and
  // turns only at the side walls.
  physics.layers().setCollides(bonusLayer, capsuleLayer, false);
  physics.layers().setCollides(bonusLayer, physics.layers().layerFromName("Ground"), false);

  GameObject* bonus = e.createObject("Bonus", &root);
  bonus->layer = bonusLayer;
  auto* rb = bonus->addComponent<Rigidbody>();
  rb->setUseGravity(false);
  // Only movement along x is left free, so the bonus keeps the height and depth of the spot it is
  // placed at.
  rb->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ |
                     RigidbodyConstraints::FreezeRotation);
  bonus->addComponent<SphereCollider>()->setRadius(0.4f);
  auto* control = bonus->addComponent<fighterBonusControl>();
  control->bonusRb = rb;
  control->bonusForce = t.bonusForce;
  control->maxVel = t.bonusMaxVel;
  control->rotVel = t.bonusRotVel;
  GameObject* trigger = e.createObject("BonusTrigger", &bonus->transform());
  trigger->tag = "Bonus";
  // The solid body's layer is cut off from the capsules, so the pickup zone goes on the capsules'
  // own layer; on the bonus layer it would not register them. Its 0.7 m radius reaches 0.3 m
  // beyond the solid sphere.
  trigger->layer = capsuleLayer;
  auto* zone = trigger->addComponent<SphereCollider>();
  zone->setRadius(0.7f);
  zone->setTrigger(true);
  GameObject* model = e.createObject("Model", &bonus->transform());
  control->child = &model->transform();
  GameObject* fire = e.createObject("Fire", &model->transform());
  addView(*fire, PrimitiveKind::Sphere, Vec3(0.8f), Color(1, 0.5f, 0.1f));
  GameObject* ice = e.createObject("Ice", &model->transform());
  addView(*ice, PrimitiveKind::Sphere, Vec3(0.8f), Color(0.55f, 0.9f, 1));
  control->fireChild = fire;
  control->iceChild = ice;
  // Wings beat on a loop; each beat pushes the bonus on.
  GameObject* wings = e.createObject("Wings", &model->transform());
  GameObject* wing = e.createObject("Wing", &wings->transform());
  wing->transform().setLocalPosition(Vec3(-0.35f, 0.3f, 0));
  addView(*wing, PrimitiveKind::Box, Vec3(0.6f, 0.08f, 0.3f), Color(0.95f, 0.95f, 1));
  auto* flap = wings->addComponent<Animation>();
  AnimationClip clip{"wingFlap", t.flapSeconds, WrapMode::Loop};
  // The curve finds its target by the child's name under the object holding the Animation, so
  // renaming "Wing" would stop the flapping.
  clip.curves("Wing").localRotation = {eulerKey(0, Vec3(0, 0, 30)), eulerKey(t.flapSeconds / 2, Vec3(0, 0, -30)),
                                       eulerKey(t.flapSeconds, Vec3(0, 0, 30))};
  // Sent once per loop, at the far end of the swing, where the wing has gone from 30 to -30
  // degrees. The receiver is looked up by name on the animated object, which is why
  // wingAnimControl sits on Wings. A shorter flapSeconds therefore also means more frequent
  // pushes.
  clip.events.push_back({t.flapSeconds / 2, "flyForce"});
  flap->addClip(std::move(clip));
  wings->addComponent<wingAnimControl>()->bonusControl = control;
  AudioSource* hum = soundSource(e, bonus->transform(), "fighterBonusHum", 1);
  hum->loop = true;
  control->bonusSound = hum;
  bonus->setActive(false);

  referee.bonusGame = bonus;
  referee.bonusControl = control;
  const Vec3 spots[] = {{0, 8, 0}, {0, 4.5f, 0}, {-4, 9.5f, 0}, {4, 6.5f, 0}};
  for (const Vec3& at : spots) {
    GameObject* s = e.createObject("BonusSpot", &root);
    // The spot heights are written for a field 12 m high and scale with the real one: at a height
    // of 9, the 8 m spot comes down to 6 m. The x values don't scale, so the field must be wider
    // than 4 m to either side.
    s->transform().setLocalPosition(Vec3(at.x, at.y * l.height / 12, at.z));
    referee.bonusPoses.emplace_back(&s->transform());
  }
  referee.bonusPosCount = static_cast<int>(referee.bonusPoses.size());
  referee.minBonusWaitTime = t.minBonusWaitTime;
  referee.maxBonusWaitTime = t.maxBonusWaitTime;
}

}  // namespace pd
