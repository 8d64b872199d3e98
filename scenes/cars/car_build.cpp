/*
 * Builds three drivable cars and a police car that chases them, and returns plain pointers for the
 * caller to wire into its game. Each drivable car is made first, as a rigid body with a child
 * collider, views, damage display and sounds; a party avatar is then built at its seat and jointed
 * to that body, after which car and driver point at each other. The police car comes last because
 * it takes the transforms and controllers of the other three. Heights are measured from the centre
 * of the collider box, which is the car's origin.
 */
#include "scenes/cars/car_build.h"

#include <string>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/cars/car_controller.h"
#include "minigames_first/cars/soccer_bot_controller.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/input/joystick.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"
#include "platform/render/particles.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/avatar/party_avatar.h"
#include "scenes/cars/car_tuning.h"
#include "scenes/hammer/hammer_parts.h"
#include "scenes/party/key_stick.h"

namespace pd {

namespace {

// The collider reaches over the driver's head, so the puck cannot ride on
// a car; what is drawn of the car is the low tub under it.
constexpr Vec3 kBodySize{1.3f, 1.3f, 2.2f};  // metres, the car's collider
constexpr float kTubHeight = 0.5f;            // metres, the drawn tub
constexpr float kClearance = 0.1f;            // metres of air under it
// Half the box down and one tub up: -0.65 + 0.5 = -0.15, so the tub's rim lies just under the
// car's origin and the collider goes on 0.8 m above it.
constexpr float kTubTop = -kBodySize.y / 2 + kTubHeight;  // metres from the car's centre
constexpr Vec3 kSeat{0, kTubTop + 0.1f, -0.25f};        // the driver's hips from the car's centre
constexpr float kPartyBodyHips = 1;           // metres from a party body's feet to its root
constexpr int kLamps = 5;
constexpr float kBarHeight = 1.2f;  // metres of the full damage bar
constexpr const char* kDriverLayer = "CarDriver";

constexpr Color kTyre{0.12f, 0.12f, 0.14f};
constexpr Color kSeatColour{0.2f, 0.2f, 0.22f};
constexpr Color kBar{0.9f, 0.2f, 0.1f};
constexpr Color kPoliceWhite{0.92f, 0.93f, 0.95f};
constexpr Color kPoliceBlack{0.1f, 0.1f, 0.12f};
constexpr Color kSiren[] = {{0.1f, 0.3f, 1}, {1, 0.15f, 0.1f}};
constexpr Color kOfficer{0.15f, 0.2f, 0.45f};
constexpr Color kSkin{0.95f, 0.78f, 0.62f};

// Seated: thighs forward, shins down, hands forward on the wheel (raw
// joint targets, degrees about the body's right axis; negative swings a
// limb forward).
struct SeatPose {
  // Child name looked up under the avatar; when no such limb or no joint on it is found, the entry
  // is skipped.
  const char* part;
  float degrees;
};
constexpr SeatPose kSeatPose[] = {
    {"UpperRightLeg", -85}, {"UpperLeftLeg", -85}, {"LowerRightLeg", 85}, {"LowerLeftLeg", 85},
    {"UpperRightArm", -60}, {"UpperLeftArm", -60}, {"LowerRightArm", -30}, {"LowerLeftArm", -30},
};

// Drivers meet nothing: the car they sit in answers for them.
int driverLayer(Engine& e) {
  Layers& layers = e.module<PhysicsWorld>().layers();
  const int layer = layers.add(kDriverLayer);
  // The loop also pairs the new layer with itself, so two drivers pass through each other too.
  for (int l = 0; l < Layers::Count; ++l) layers.setCollides(layer, l, false);
  return layer;
}

// Scales the colour alone and keeps alpha, so a factor below 1 darkens without making the paint
// see-through.
Color shade(Color c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

// The position is local to the parent, so a view made under a car rides along with it.
GameObject* view(Engine& e, Transform& parent, const std::string& name, PrimitiveKind kind, const Vec3& at,
                 const Vec3& size, Color colour) {
  GameObject* g = e.createObject(name, &parent);
  g->transform().setLocalPosition(at);
  addView(*g, kind, size, colour);
  return g;
}

// A low kart: the tub, a seat back, four wheels.
void kartViews(Engine& e, Transform& car, Color paint) {
  const float tubY = kTubTop - kTubHeight / 2;
  view(e, car, "Tub", PrimitiveKind::Box, Vec3(0, tubY, 0), Vec3(kBodySize.x, kTubHeight, kBodySize.z), paint);
  view(e, car, "Nose", PrimitiveKind::Box, Vec3(0, tubY + 0.08f, 0.95f), Vec3(1.1f, 0.4f, 0.4f), shade(paint, 0.8f));
  view(e, car, "SeatBack", PrimitiveKind::Box, Vec3(0, kTubTop + 0.25f, -0.6f), Vec3(0.6f, 0.5f, 0.12f),
       kSeatColour);
  // Wheel centres come out at 0.7 m to each side, 0.75 m fore and aft and 0.45 m below the origin;
  // the tub ends at 0.65 m, so the wheels stick out of its sides.
  const float wx = kBodySize.x / 2 + 0.05f, wz = kBodySize.z / 2 - 0.35f, wy = -kBodySize.y / 2 + 0.2f;
  int i = 0;
  for (float x : {-wx, wx})
    for (float z : {-wz, wz}) {
      GameObject* w = view(e, car, "Wheel" + std::to_string(i++), PrimitiveKind::Cylinder, Vec3(x, wy, z),
                           Vec3(0.55f, 0.22f, 0.55f), kTyre);
      // A cylinder stands along y, so a quarter turn about z lays its axis along the axle.
      w->transform().setLocalRotation(euler(0, 0, 90));
    }
}

// The damage bar rising at the back, five lamps across the tail and the
// smoke, all on `c`.
void damageViews(Engine& e, Transform& car, carController& c) {
  GameObject* bar = e.createObject("CapacityBar", &car);
  bar->transform().setLocalPosition(Vec3(-kBodySize.x / 2 + 0.1f, kTubTop, -kBodySize.z / 2 + 0.15f));
  bar->transform().setLocalScale(Vec3(1, 0, 1));  // no damage yet
  // The view is lifted by half its height so that its foot rests on the parent's origin. Scaling
  // the parent in y then grows the bar upwards from the tub's rim: a scale of 0.6 shows 0.72 m of
  // the 1.2 m.
  view(e, bar->transform(), "BarView", PrimitiveKind::Box, Vec3(0, kBarHeight / 2, 0), Vec3(0.14f, kBarHeight, 0.14f),
       kBar);
  c.capacityMain = &bar->transform();
  c.capacityLevels.assign(std::begin(car_tuning::barHeights), std::end(car_tuning::barHeights));
  for (int i = 0; i < kLamps; ++i) {
    // Centres the row on the car: lamp 0 lands at (0 - 2) * 0.2 = -0.4 m, lamp 2 at 0 and lamp 4
    // at 0.4 m. The list is filled in that order, from -x to +x.
    const float x = (static_cast<float>(i) - (kLamps - 1) / 2.0f) * 0.2f;
    c.capacityMainChild.push_back(view(e, car, "Lamp" + std::to_string(i), PrimitiveKind::Sphere,
                                       Vec3(x, kTubTop + 0.02f, -kBodySize.z / 2 + 0.05f), Vec3(0.14f),
                                       carController::lampColour(5)));
  }
  ParticleSystem* smoke = particles(e, car, "DamageSmoke", true);
  smoke->transform().setLocalPosition(Vec3(0, kTubTop + 0.1f, kBodySize.z / 2 - 0.2f));
  smoke->main.startColor = Color(0.35f, 0.35f, 0.38f, 0.8f);
  smoke->main.startSize = 0.5f;
  smoke->main.startSpeed = 1;
  smoke->main.startLifetime = 1.2f;
  smoke->main.playOnAwake = true;
  // Hidden until there is damage to show. The car is handed the object rather than the particle
  // system, so the smoke is switched by activating it.
  smoke->gameObject().setActive(false);
  c.capacityMainChildPartical = &smoke->gameObject();
}

// Names are numbered from 1, so "carCrash" becomes carCrash1 and carCrash2. Game 4 adds the puck
// kicks and game 10 the breaking wood; with another number those fields stay as they were.
void sounds(Engine& e, Transform& car, carController& c, int game) {
  auto list = [&](std::vector<Ref<AudioSource>>& out, const std::string& name) {
    for (int i = 1; i <= 2; ++i) out.push_back(soundSource(e, car, name + std::to_string(i), 0.3f));
  };
  list(c.wallSound, "carWallHit");
  list(c.carSound, "carCrash");
  if (game == 4) list(c.pucksound, "puckKick");
  if (game == 10) {
    c.woodcrash = soundSource(e, car, "woodCrash", 0.6f);
    c.woodcrashClip = {AudioClip::make("woodCrash1", 0.6f), AudioClip::make("woodCrash2", 0.7f)};
  }
}

// What differs from car to car at creation. The rest of car() is common to all four, and
// policeCar() replaces some of the tuning afterwards.
struct CarSpec {
  std::string name;
  // Becomes the name of the child that carries the box, not of the car object itself.
  const char* collider;
  const char* tag;
  // World position of the collider's centre, not of the ground under the wheels.
  Vec3 position;
  float yaw;  // degrees
  Color paint;
};

// Makes a complete car without a driver: its playerSettings is left for seat() or policeCar() to
// fill. The camera is copied from the match controller here, so camControl must be set before the
// cars are built.
carController* car(Engine& e, GameControl& gc, Transform& root, int game, const CarSpec& s) {
  using namespace car_tuning;
  GameObject* g = e.createObject(s.name, &root);
  g->transform().setPosition(s.position);
  g->transform().setRotation(euler(0, s.yaw, 0));
  auto* rb = g->addComponent<Rigidbody>();
  rb->setMass(mass);
  rb->setDrag(drag);
  rb->setAngularDrag(2);
  // The heading is the car's to set; a knock never rolls it over.
  rb->setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
  // Continuous collision sweeps the path between physics steps, so a car thrown by a bump does not
  // tunnel through something thin.
  rb->setContinuousCollision(true);
  GameObject* hull = e.createObject(s.collider, &g->transform());
  hull->tag = s.tag;
  auto* box = hull->addComponent<BoxCollider>();
  box->setSize(kBodySize);
  // Slides where it is pushed: the drive sets its velocity itself.
  box->setMaterial(PhysicMaterial{0.05f, 0.05f, 0, CombineMode::Minimum, CombineMode::Average});
  kartViews(e, g->transform(), s.paint);

  auto* c = g->addComponent<carController>();
  c->carRb = rb;
  c->gameControl = &gc;
  c->camFollow = gc.camControl;
  c->moveSpeed = moveSpeed;
  c->turnSpeed = turnSpeed;
  c->carMoveLerp = moveLerp;
  c->carStopLerp = stopLerp;
  c->GravityHigh = gravityHigh;
  c->bumpHighForce = bumpHigh;
  c->bumpLowForce = bumpLow;
  c->wallVel = wallVel;
  c->carPlay = true;
  damageViews(e, g->transform(), *c);
  sounds(e, g->transform(), *c, game);
  return c;
}

// The win marker over a winning car: a star that pops up and settles.
Animation* cheer(Engine& e, Transform& car) {
  GameObject* star =
      view(e, car, "Cheer", PrimitiveKind::Sphere, Vec3(0, kTubTop + 2, 0), Vec3(0.45f), Color(1, 0.85f, 0.2f));
  // Zero scale keeps the star out of sight until the clip runs.
  star->transform().setLocalScale(Vec3(0));
  auto* anim = star->addComponent<Animation>();
  anim->playAutomatically = false;
  AnimationClip clip{"goalAnim", 1.2f, WrapMode::ClampForever};
  // The star overshoots to 1.4 at 0.3 s and settles at 1 by 0.6 s. ClampForever holds the last
  // key, so it stays visible after the clip's end until its scale is reset.
  clip.curves().localScale = {{0, Vec3(0)}, {0.3f, Vec3(1.4f)}, {0.6f, Vec3(1)}, {1.2f, Vec3(1)}};
  anim->addClip(std::move(clip));
  anim->defaultClip = "goalAnim";
  return anim;
}

// A party avatar sat in `c`, its root jointed to the car's body. Its own
// walking is off: the car moves it.
PlayerSettings* seat(Engine& e, GameControl& gc, Transform& root, carController& c, int game, int side, bool bot,
                     Joystick* stick, const std::string& name) {
  using namespace car_tuning;
  Transform& carT = c.transform();
  // The seat offset turns with the car. Player 1's car at (-6, 0.75, 0) faces +x, so 0.25 m back
  // means lower x and the hips land at (-6.25, 0.7, 0); taking off the 1 m from feet to root gives
  // the avatar's position.
  const Vec3 hips = carT.position() + carT.rotation() * kSeat;
  GameObject* g = buildPartyAvatar(e, {.side = side,
                                       .bot = bot,
                                       .position = hips - Vec3(0, kPartyBodyHips, 0),
                                       .game = game,
                                       .name = name,
                                       .parent = &root,
                                       .gameControl = &gc,
                                       .joystick = stick});
  // The avatar takes the car's heading while its root is still free; the joint to the car is
  // connected further down, once the body is in its seat.
  g->transform().setRotation(carT.rotation());
  auto* hub = g->getComponent<PlayerSettings>();
  if (APRController* body = hub->aprController.get()) body->setEnabled(false);
  const int layer = driverLayer(e);
  for (Collider* part : g->getComponentsInChildren<Collider>(true)) part->gameObject().layer = layer;
  for (const SeatPose& p : kSeatPose)
    if (Transform* limb = g->transform().find(p.part))
      if (auto* j = limb->gameObject().getComponent<ConfigurableJoint>())
        j->setTargetRotation(angleAxis(p.degrees, vec3::right));
  auto* rootJoint = hub->Root ? hub->Root->getComponent<ConfigurableJoint>() : nullptr;
  if (rootJoint) {
    rootJoint->setConnectedBody(c.carRb.get());
    // Locking the three linear axes pins the hips to the car. Angular motion is left as the
    // avatar's builder set it, so the driver can still lean against the upright drives.
    rootJoint->setXMotion(JointMotion::Locked);
    rootJoint->setYMotion(JointMotion::Locked);
    rootJoint->setZMotion(JointMotion::Locked);
  }
  hub->rootJoint = rootJoint;
  hub->headJoint = hub->Head ? hub->Head->getComponent<ConfigurableJoint>() : nullptr;
  // The hub keeps one set of strengths and drag for play and one for when the car is out. The
  // default drag is the same constant car() gave the body, so going back to it restores the
  // driving value, 0.5 against 4.
  hub->defaultRootStrength = rootStrength;
  hub->defaultHeadStrength = headStrength;
  hub->overRootStrength = overRootStrength;
  hub->overHeadStrength = overHeadStrength;
  hub->defaultCarDrag = drag;
  hub->overCarDrag = overDrag;
  hub->carController = &c;
  hub->goalAnim = cheer(e, carT);
  // The back link that car() left open; the stick is null for the computer's car.
  c.playerSettings = hub;
  c.joystick = stick;
  return hub;
}

// A seated officer of plain views: the police car needs no jointed body.
void officer(Engine& e, Transform& car) {
  // The body is 0.8 m tall and centred 0.4 m up, so it stands on the tub's rim, and the head,
  // centred at 0.95 m, just touches its top.
  const float seat = kTubTop;
  view(e, car, "OfficerBody", PrimitiveKind::Capsule, Vec3(0, seat + 0.4f, -0.25f), Vec3(0.42f, 0.8f, 0.42f), kOfficer);
  view(e, car, "OfficerHead", PrimitiveKind::Sphere, Vec3(0, seat + 0.95f, -0.25f), Vec3(0.3f), kSkin);
  view(e, car, "OfficerCap", PrimitiveKind::Cylinder, Vec3(0, seat + 1.12f, -0.25f), Vec3(0.32f, 0.08f, 0.32f),
       kOfficer);
}

// Returns the car and hands its hub back through `hub`. The hub sits on the car object itself and
// names the car as its root transform, as there is no avatar to point at.
carController* policeCar(Engine& e, GameControl& gc, Transform& root, int game, const Vec3& at, PlayerSettings*& hub) {
  using namespace car_tuning;
  carController* c = car(e, gc, root, game, {"PoliceCar", "PoliceCollider", "PoliceCar", at, 180, kPoliceWhite});
  Transform& t = c->transform();
  // Slightly wider than the tub, so it shows 1 cm proud of each side instead of flickering in the
  // same plane.
  view(e, t, "Stripe", PrimitiveKind::Box, Vec3(0, kTubTop - 0.15f, 0), Vec3(kBodySize.x + 0.02f, 0.12f, 1.2f),
       kPoliceBlack);
  for (int i = 0; i < 2; ++i)
    view(e, t, "Siren" + std::to_string(i), PrimitiveKind::Box, Vec3(i == 0 ? -0.15f : 0.15f, kTubTop + 1.3f, -0.25f),
         Vec3(0.28f, 0.12f, 0.18f), kSiren[i]);
  officer(e, t);
  c->isPolice = true;
  c->policeWork = true;
  // These overwrite the player tuning that car() has just written, so they must stay after that
  // call.
  c->moveSpeed = policeSpeed;
  c->carMoveLerp = policeLerp;
  c->turnSpeed = policeTurn;
  c->bumpHighForce = policeBumpHigh;
  c->bumpLowForce = policeBumpLow;
  c->findTime = findTime;
  hub = t.gameObject().addComponent<PlayerSettings>();
  hub->PoliceCar = true;
  hub->isSoccer = true;
  hub->gameControl = &gc;
  hub->carController = c;
  hub->rootTransform = &t;
  c->playerSettings = hub;
  return c;
}

}  // namespace

CarSet buildCarSet(Engine& e, GameControl& gc, Transform& root, int game, const CarPlaces& p, const CarSticks& sticks) {
  using namespace car_tuning;
  // Height of the car's centre: ground at 0 gives 0.1 + 0.65 = 0.75 m.
  const float y = p.groundY + kClearance + kBodySize.y / 2;
  CarSet s{};
  s.car1 = car(e, gc, root, game, {"CarP1", kColliderP1, "Car", Vec3(-p.startX, y, 0), 90, sideColour(1)});
  s.car2 = car(e, gc, root, game, {"CarP2", kColliderP2, "Car", Vec3(p.startX, y, 0), -90, sideColour(2)});
  // Shares player 2's place, colour and collider name, as it stands in for that car. The two boxes
  // coincide, so only one of these cars may be active at a time.
  s.carBot = car(e, gc, root, game, {"CarBot", kColliderP2, "Car", Vec3(p.startX, y, 0), -90, sideColour(2)});
  // Any player-1 mark but 1 reads the stick; against the computer the
  // driver marks this car 1 once the mode is known.
  s.car1->whatPlayer = 0;
  s.car2->whatPlayer = 2;
  s.driver1 = seat(e, gc, root, *s.car1, game, 1, false, sticks.player1, "DriverP1");
  s.driver2 = seat(e, gc, root, *s.car2, game, 2, false, sticks.player2, "DriverP2");
  s.driverBot = seat(e, gc, root, *s.carBot, game, 2, true, nullptr, "DriverBot");
  // Without a stick a side still gets its car and driver; only this wiring is left out.
  if (sticks.player1) steerCarWith(*sticks.player1, *s.car1, 1);
  if (sticks.player2) steerCarWith(*sticks.player2, *s.car2, 2);

  s.bot = s.carBot->gameObject().addComponent<soccerBotController>();
  s.bot->rootRigid = s.carBot->carRb;
  s.bot->Root = &s.carBot->transform();
  s.bot->moveSpeed = botMoveSpeed;
  s.bot->turnSpeed = botTurnSpeed;
  s.bot->carMoveLerp = botMoveLerp;
  s.carBot->isBot = true;
  s.carBot->botController = s.bot;
  // Car and driver are switched off separately because the avatar hangs under `root`, not under
  // the car: hiding the car alone would leave its driver in view. Whoever shows them has to
  // activate both.
  s.carBot->gameObject().setActive(false);
  s.driverBot->gameObject().setActive(false);

  s.police = policeCar(e, gc, root, game, Vec3(0, y, p.policeZ), s.policeHub);
  // The police car gets all three cars, the hidden one included, so its wiring holds in either
  // mode.
  s.police->car1 = &s.car1->transform();
  s.police->car2 = &s.car2->transform();
  s.police->carBot = &s.carBot->transform();
  s.police->carController1 = s.car1;
  s.police->carController2 = s.car2;
  s.police->carControllerBot = s.carBot;
  return s;
}

}  // namespace pd
