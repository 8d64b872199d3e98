/*
 * Builds the sniper game's shooting gallery: two belts running opposite ways, the walls round
 * them, the crosshairs' frame and the stock of boxes. buildSniperBands lays the belts and appends
 * one spawn point per belt to the spawner. buildSniperBoxes then makes one shared set of effects
 * and materials, builds the boxes inactive, wires them to the match, the game and the spawner, and
 * files them in the spawner's pool for their kind. Both take sizes and limits from the same
 * layout, and both must be given the same spawner for the boxes to have belts to start on.
 */
#include "scenes/sniper/sniper_band.h"

#include <string>
#include <vector>

#include "core/helpers/decor_motion.h"
#include "core/match/game_control.h"
#include "minigames_second/sniper/band_box_control.h"
#include "minigames_second/sniper/band_spawn_control.h"
#include "minigames_second/sniper/sniper_band_control.h"
#include "minigames_second/sniper/sniper_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/sniper/sniper_field.h"
#include "scenes/sniper/sniper_parts.h"

namespace pd {

namespace {

constexpr Color kBandColour{0.25f, 0.27f, 0.3f};
constexpr Color kWallColour{0.55f, 0.72f, 0.85f};
constexpr Color kBoxColour{0.72f, 0.5f, 0.26f};
constexpr Color kPinataColour{0.95f, 0.35f, 0.75f};
constexpr Color kGoldColour{1.0f, 0.82f, 0.1f};
constexpr Color kBombColour{0.08f, 0.08f, 0.1f};
constexpr Color kIceColour{0.6f, 0.9f, 1.0f};
constexpr Color kFireColour{1.0f, 0.45f, 0.05f};
// The band's pattern scrolls this many texture widths per second per m/s.
constexpr float kScrollPerSpeed = 0.25f;
constexpr float kWallThickness = 1;  // m

// `top` is the height of the riding surface, not the belt's centre. `direction` is multiplied into
// positions as well as speeds, so it has to be exactly -1 or +1.
struct Band {
  const char* name;
  float top;
  int direction;  // -1 left, +1 right
};

// Lays one belt centred on x = 0 with its riding zone, its end zone and its spawn point.
// Everything is placed from `half` and the sign of the direction, so flipping the direction
// mirrors the spawn and end sides together.
void buildBand(Engine& e, Transform& root, const SniperFieldLayout& l, const Band& b, bandSpawnControl& spawner) {
  const float half = l.bandLength * 0.5f;
  BoxCollider* belt = wall(e, root, b.name, "Barrel", Vec3(0, b.top - l.bandThickness * 0.5f, l.bandZ),
                           Vec3(l.bandLength, l.bandThickness, l.bandDepth));
  // Boxes slide on it; the band's push alone moves them.
  belt->setMaterial({0, 0, 0, CombineMode::Minimum, CombineMode::Average});
  MeshRenderer* look = shapeView(belt->gameObject(), PrimitiveKind::Box, belt->size(),
                                 Material::create(std::string(b.name) + "Belt", kBandColour));
  look->material()->texture = "band";
  auto* scroll = belt->gameObject().addComponent<texture_offset2>();
  // The sign is opposite to the direction of travel. At a band speed of 2 m/s to the right this
  // gives -1 * 2 * 0.25 = -0.5 texture widths per second. Setting the current and target values
  // alike leaves no difference between them at the start.
  scroll->ScrollX = scroll->targetVel = -static_cast<float>(b.direction) * l.bandSpeed * kScrollPerSpeed;
  scroll->run = true;

  // The riding zone starts at the belt's surface and is 0.2 m taller than a box: for a 1 m box it
  // is 1.2 m high, centred 0.6 m above the top.
  const float ride = l.boxSize + 0.2f;
  auto* riding = zone(e, root, std::string(b.name) + "Zone", "Barrel", Vec3(0, b.top + ride * 0.5f, l.bandZ),
                      Vec3(l.bandLength, ride, l.bandDepth))
                     ->gameObject()
                     .addComponent<sniperBandControl>();
  riding->whatDirect = b.direction;
  // The control's bandSpeed takes the layout's acceleration, not its speed. The speed itself
  // reaches the boxes as their maxSpeed.
  riding->bandSpeed = l.bandAcceleration;
  // The far end takes the boxes back, and any flyer that passes it.
  const float endWidth = l.fieldHalfWidth - half;
  // A rightward band is taken to be the lower one: its end zone stops at the underside of the
  // upper belt, while a leftward band's zone reaches the roof. Swapping the directions of the two
  // bands would break these heights.
  const float endTop = b.direction > 0 ? l.upperBandTop - l.bandThickness : l.roof;
  // Fills the gap between the belt's end and the side wall. With half = 5 and fieldHalfWidth = 7
  // it is 2 m wide, centred at x = 6 and covers 5 to 7. The field must be wider than the belt, or
  // the width drops to zero or below.
  zone(e, root, std::string(b.name) + "End", "Automat",
       Vec3(static_cast<float>(b.direction) * (half + endWidth * 0.5f), (b.top + endTop) * 0.5f, l.bandZ),
       Vec3(endWidth, endTop - b.top, l.bandDepth));

  // Boxes start at the end opposite to the travel, one box size in from the edge, so the whole box
  // is over the belt. With half = 5, a 1 m box and direction +1 the centre is at x = -4, and its
  // underside hangs 0.05 m above the surface rather than starting inside it.
  GameObject* spawnAt = e.createObject(std::string(b.name) + "Spawn", &root);
  spawnAt->transform().setLocalPosition(
      Vec3(-static_cast<float>(b.direction) * (half - l.boxSize), b.top + l.boxSize * 0.5f + 0.05f, l.bandZ));
  spawner.spawnTransforms.emplace_back(&spawnAt->transform());
}

// Floor, sides, roof and back round the boxes; bullets and flying gold
// stop at them.
void buildWalls(Engine& e, Transform& root, const SniperFieldLayout& l) {
  const float t = kWallThickness;
  // The side walls, floor and roof begin 1 m before the belts' front edge and run to the outer
  // face of the back wall. With bandZ = 10, bandDepth = 2 and backZ = 14, front is 8, depth is 7
  // and midZ is 11.5, which covers 8 to 15. No wall is put across the front.
  const float front = l.bandZ - l.bandDepth * 0.5f - 1;
  const float depth = l.backZ - front + t;
  const float midZ = front + depth * 0.5f;
  const float width = 2 * (l.fieldHalfWidth + t);
  const float height = l.roof + 2 * t;
  GameObject* walls = e.createObject("Walls", &root);
  Transform& w = walls->transform();
  MaterialPtr back = Material::create("SniperBackWall", kWallColour);
  // The extra 2 * t in width and height makes the back wall cover the ends of the floor, roof and
  // sides, so the corners have no gaps.
  shapeView(wall(e, w, "Back", "Wall", Vec3(0, l.roof * 0.5f, l.backZ + t * 0.5f), Vec3(width, height, t))->gameObject(),
            PrimitiveKind::Box, Vec3(width, height, t), back);
  wall(e, w, "Floor", "Wall", Vec3(0, -t * 0.5f, midZ), Vec3(width, t, depth));
  wall(e, w, "Roof", "Wall", Vec3(0, l.roof + t * 0.5f, midZ), Vec3(width, t, depth));
  for (int side : {-1, 1})
    wall(e, w, side < 0 ? "Left" : "Right", "Wall",
         Vec3(static_cast<float>(side) * (l.fieldHalfWidth + t * 0.5f), l.roof * 0.5f, midZ), Vec3(t, height, depth));
  // A box that falls off lands in the return zone.
  auto* back2pool = zone(e, w, "ReturnZone", "Untagged", Vec3(0, 0.5f, l.bandZ), Vec3(width, 1, l.bandDepth + 2));
  // The zone fills the lowest metre above the floor across the whole width, so a lower belt with
  // its top under 1 m would carry its boxes through it.
  back2pool->gameObject().addComponent<EkstraBoxDelaySpawn>();
}

// The crosshairs' frame, on their own layers.
void buildFrame(Engine& e, Transform& root, const SniperFieldLayout& l, const SniperLayers& layers) {
  // The frame limits are the inner faces: each piece lies outside them by its full thickness, and
  // the added 2 * t closes the corners. The pieces stand at bandZ, the plane the boxes ride in,
  // which is why they are given a layer of their own.
  const float t = kWallThickness;
  const float midY = (l.frameBottom + l.frameTop) * 0.5f;
  const float height = l.frameTop - l.frameBottom + 2 * t;
  const float width = 2 * (l.frameHalfWidth + t);
  GameObject* frame = e.createObject("CrosshairFrame", &root);
  Transform& f = frame->transform();
  wall(e, f, "FrameBottom", "Wall", Vec3(0, l.frameBottom - t * 0.5f, l.bandZ), Vec3(width, t, t), layers.frame);
  wall(e, f, "FrameTop", "Wall", Vec3(0, l.frameTop + t * 0.5f, l.bandZ), Vec3(width, t, t), layers.frame);
  for (int side : {-1, 1})
    wall(e, f, side < 0 ? "FrameLeft" : "FrameRight", "Wall",
         Vec3(static_cast<float>(side) * (l.frameHalfWidth + t * 0.5f), midY, l.bandZ), Vec3(t, height, t),
         layers.frame);
}

// What every box shares: its sounds, the per-side score effects and texts.
struct BoxEffects {
  // In the arrays, index 0 belongs to side 1 and index 1 to side 2. Every box points at these same
  // objects, so an effect is not private to the box that plays it.
  AudioSource *box, *pinata, *gold, *bonus, *born;
  std::vector<AudioClipPtr> bornClips, ahClips;
  ParticleSystem *chick[2], *bomb[2];
  AudioSource *chickSound[2], *ah[2];
  Animation *normalText[2], *goldText[2], *reduceText[2];
};

// A score text: a label that rises and shrinks away where it is played.
Animation* pointText(Engine& e, Transform& parent, const std::string& name, Color colour) {
  // The clip moves the child "Label", not the object that carries the animation, so the parent can
  // be placed at a hit without the curves overwriting its position.
  GameObject* g = e.createObject(name, &parent);
  GameObject* label = e.createObject("Label", &g->transform());
  spriteView(*label, Vec2(0.6f, 0.6f), colour);
  // Zero scale hides the label until the clip first plays; the clip also ends at zero, so it is
  // hidden again afterwards.
  label->transform().setLocalScale(Vec3(0));
  auto* anim = g->addComponent<Animation>();
  anim->playAutomatically = false;
  AnimationClip clip{"pointTextAnim", 0.8f, WrapMode::Once};
  TransformCurves& c = clip.curves("Label");
  c.localPosition = {{0, Vec3(0, 0.6f, -0.6f)}, {0.8f, Vec3(0, 1.8f, -0.6f)}};
  // Grows to full size in 0.1 s, holds until 0.6 s and is gone at 0.8 s, while the label climbs
  // 1.2 m over the same 0.8 s.
  c.localScale = {{0, Vec3(0)}, {0.1f, Vec3(1)}, {0.6f, Vec3(1)}, {0.8f, Vec3(0)}};
  anim->addClip(std::move(clip));
  return anim;
}

BoxEffects buildEffects(Engine& e, Transform& root) {
  GameObject* g = e.createObject("BoxEffects", &root);
  Transform& t = g->transform();
  BoxEffects fx{};
  fx.box = soundSource(e, t, "boxSound", 0.2f);
  fx.pinata = soundSource(e, t, "pinataSound", 0.4f);
  fx.gold = soundSource(e, t, "goldSound", 0.5f);
  fx.bonus = soundSource(e, t, "bonusSound", 0.6f);
  fx.born = soundSource(e, t, "chickBornSound", 0.4f);
  fx.bornClips = {AudioClip::make("chickBorn1", 0.4f), AudioClip::make("chickBorn2", 0.4f),
                  AudioClip::make("chickBorn3", 0.4f)};
  fx.ahClips = {AudioClip::make("ahClip1", 0.6f), AudioClip::make("ahClip2", 0.6f)};
  const Color sides[2] = {Color(0.35f, 0.55f, 1), Color(1, 0.35f, 0.3f)};
  for (int s = 0; s < 2; ++s) {
    const std::string n = std::to_string(s + 1);
    fx.chick[s] = particles(e, t, "chickPart" + n, false);
    fx.chick[s]->main.startColor = kPinataColour;
    fx.bomb[s] = particles(e, t, "bombPart" + n, false);
    fx.bomb[s]->main.startColor = Color(1, 0.5f, 0.15f);
    fx.bomb[s]->main.startSize = 0.6f;
    fx.chickSound[s] = soundSource(e, t, "chickSound" + n, 0.4f);
    fx.ah[s] = soundSource(e, t, "ahSound" + n, 0.6f);
    fx.normalText[s] = pointText(e, t, "normalPointText" + n, sides[s]);
    fx.goldText[s] = pointText(e, t, "goldPointText" + n, kGoldColour);
    fx.reduceText[s] = pointText(e, t, "reducePointText" + n, Color(0.15f, 0.15f, 0.15f));
  }
  return fx;
}

struct BoxLooks {
  MaterialPtr box, pinata, gold, bomb, ice, fire;
};

// Spreads the per-side arrays over the control's numbered fields: [0] goes to the fields ending in
// 1, [1] to those ending in 2. The clip count is taken from the list, so the two cannot disagree.
void share(bandBoxControl& b, const BoxEffects& fx) {
  b.boxSound = fx.box;
  b.pinataSound = fx.pinata;
  b.goldSound = fx.gold;
  b.bonusSound = fx.bonus;
  b.chickBornSound = fx.born;
  b.chickBornClips = fx.bornClips;
  b.chickClipCount = static_cast<int>(fx.bornClips.size());
  b.ahClips = fx.ahClips;
  b.chickPart1 = fx.chick[0];
  b.chickPart2 = fx.chick[1];
  b.chickSound1 = fx.chickSound[0];
  b.chickSound2 = fx.chickSound[1];
  b.bombPart1 = fx.bomb[0];
  b.bombPart2 = fx.bomb[1];
  b.ahSound1 = fx.ah[0];
  b.ahSound2 = fx.ah[1];
  b.normalPointTextAnim1 = fx.normalText[0];
  b.normalPointTextAnim2 = fx.normalText[1];
  b.goldPointTextAnim1 = fx.goldText[0];
  b.goldPointTextAnim2 = fx.goldText[1];
  b.reducePointTextAnim1 = fx.reduceText[0];
  b.reducePointTextAnim2 = fx.reduceText[1];
}

// One inactive box of `kind`: the closed box, what it opens to, and for an
// empty one the ice and fire looks.
GameObject* buildBox(Engine& e, Transform& under, const std::string& name, int kind, const SniperFieldLayout& l,
                     const BoxLooks& looks) {
  GameObject* g = e.createObject(name, &under);
  g->tag = "Box";
  auto* c = g->addComponent<BoxCollider>();
  c->setSize(Vec3(l.boxSize));
  auto* body = g->addComponent<Rigidbody>();
  // Boxes stay upright in their band's plane.
  body->setConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionZ);
  auto* box = g->addComponent<bandBoxControl>();
  box->whatBox = kind;
  box->rb = body;
  const Vec3 size(l.boxSize);
  box->boxGame = shapePart(e, g->transform(), "ClosedBox", PrimitiveKind::Box, Vec3(0), size, looks.box);
  if (kind == kEmptyBox) {
    // The ice and fire shells are 5% larger than the closed box, so they enclose it instead of
    // sharing its faces.
    box->iceGame = shapePart(e, g->transform(), "IceBox", PrimitiveKind::Box, Vec3(0), size * 1.05f, looks.ice);
    box->fireGame = shapePart(e, g->transform(), "FireBox", PrimitiveKind::Box, Vec3(0), size * 1.05f, looks.fire);
    box->iceGame->setActive(false);
    box->fireGame->setActive(false);
  } else {
    // A kind that is neither pinata nor gold gets the bomb look, so a new kind needs its own case
    // here. Whatever the kind, the opened shape goes into pinataGame.
    const MaterialPtr& inside = kind == kPinataBox ? looks.pinata : kind == kGoldBox ? looks.gold : looks.bomb;
    GameObject* open = shapePart(e, g->transform(), kind == kBombBox ? "Bomb" : "Pinata", PrimitiveKind::Sphere,
                                 Vec3(0), size * 0.85f, inside);
    open->setActive(false);
    box->pinataGame = open;
  }
  g->setActive(false);
  return g;
}

}  // namespace

// The lower band is built first, so its spawn point comes before the upper one's in the spawner's
// list.
void buildSniperBands(Engine& e, Transform& root, const SniperFieldLayout& l, const SniperLayers& layers,
                      bandSpawnControl& spawner) {
  buildBand(e, root, l, {"LowerBand", l.lowerBandTop, 1}, spawner);
  buildBand(e, root, l, {"UpperBand", l.upperBandTop, -1}, spawner);
  buildWalls(e, root, l);
  buildFrame(e, root, l, layers);
}

// Each call adds a full set of boxes to the spawner's pools, so it is meant to run once per
// spawner.
void buildSniperBoxes(Engine& e, Transform& root, const SniperFieldLayout& l, GameControl& gc, sniperControl& game,
                      bandSpawnControl& spawner) {
  const BoxEffects fx = buildEffects(e, root);
  const BoxLooks looks{Material::create("SniperBox", kBoxColour),   Material::create("SniperPinata", kPinataColour),
                       Material::create("SniperGold", kGoldColour), Material::create("SniperBomb", kBombColour),
                       Material::create("SniperIce", kIceColour),   Material::create("SniperFire", kFireColour)};
  // Their parent sits at the field's middle, so a box's local x says which
  // half it is in.
  GameObject* boxes = e.createObject("Boxes", &root);
  struct Kind {
    int kind, count;
    float point;
    const char* name;
  };
  // One row per kind: how many to build and what a box is worth. Empty boxes carry 0 points.
  const Kind kinds[] = {{kEmptyBox, l.emptyBoxes, 0, "EmptyBox"},
                        {kPinataBox, l.pinataBoxes, l.pinataPoint, "PinataBox"},
                        {kGoldBox, l.goldBoxes, l.goldPoint, "GoldBox"},
                        {kBombBox, l.bombBoxes, l.bombPoint, "BombBox"}};
  for (const Kind& k : kinds) {
    for (int i = 0; i < k.count; ++i) {
      GameObject* g = buildBox(e, boxes->transform(), k.name + std::to_string(i), k.kind, l, looks);
      auto* box = g->getComponent<bandBoxControl>();
      box->gameControl = &gc;
      box->sniperControl = &game;
      box->spawnControl = &spawner;
      box->point = k.point;
      box->bandSpeed = l.bandAcceleration;
      box->maxSpeed = l.bandSpeed;
      box->goldFlySpeed = l.goldFlySpeed;
      share(*box, fx);
      // The pool is picked by the same kind that buildBox stored in whatBox, and the box is added
      // only after all its references are set.
      spawner.poolOf(k.kind).add(g);
    }
  }
  spawner.minSpawnTime = l.minSpawnTime;
  spawner.maxSpawnTime = l.maxSpawnTime;
  spawner.maxNormal = l.maxNormal;
  spawner.maxGold = l.maxGold;
}

}  // namespace pd
