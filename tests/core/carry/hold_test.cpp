// Carrying a chicken to the cage and a shape to its slot: where the item is
// held, the arms, the root's constraints, the door blink and the drops.
#include "core/keys/store_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "minigames_first/finder/shape_detect.h"
#include "tests/core/carry/carry_fixture.h"

namespace pd::test {

// Fixture for a single carrier on a flat field. Tests that loop over several set-ups build their
// own runner inside the loop instead, so that nothing carries over.
class Hold : public ::testing::Test {
 protected:
  HeadlessRunner run;
  Carrier a;

  // The position is given in world space even when there is a parent, so a held point keeps its
  // world place at that moment and follows the parent afterwards.
  Transform* place(const char* name, Vec3 at, Transform* parent = nullptr) {
    Transform* t = &run.engine().createObject(name, parent)->transform();
    t->setPosition(at);
    return t;
  }
  // The ground comes first so the avatar has something to stand on, and half a second lets the
  // body settle before play starts.
  void spawn(int game) {
    buildGroundFloor(run.engine(), Vec3(0), Vec3(40, 1, 40));
    a = spawnCarrier(run.engine(), game);
    run.seconds(0.5f);
    a.hub->startChicken();
  }
};

// The stored joystick layout decides which hold point takes the chicken: "False" the normal one,
// "True" the reverse one. The throw is the same for both.
TEST_F(Hold, ChickenHeldByLayoutThenThrown) {
  for (const char* layout : {"False", "True"}) {
    SCOPED_TRACE(layout);
    HeadlessRunner fresh;
    Engine& e = fresh.engine();
    // Stored before the avatar is built, so the layout is in place whenever the hub reads it.
    e.store().setString(keys::JoystickLeftRightSC, layout);
    buildGroundFloor(e, Vec3(0), Vec3(40, 1, 40));
    Carrier c = spawnCarrier(e, 5);
    PlayerSettings& h = *c.hub;
    auto at = [&](const char* n, Vec3 p, Transform* parent) {
      Transform* t = &e.createObject(n, parent)->transform();
      t->setPosition(p);
      return t;
    };
    h.chickenHoldPos = at("Hold", Vec3(0, 1.5f, 0.4f), &c.root());
    h.chickenHoldPosReverse = at("HoldReverse", Vec3(0, 1.5f, -0.4f), &c.root());
    h.chickenMainParent = at("Chickens", Vec3(0), nullptr);
    h.baseCage = at("Cage", Vec3(5, 0, 0), nullptr);
    Transform* chicken = at("Chicken", Vec3(1, 0.2f, 1), h.chickenMainParent.get());
    // The chicken starts turned by 45 degrees, so the later check for no rotation shows that
    // picking it up really resets it.
    chicken->setLocalEulerAngles(Vec3(0, 45, 0));
    fresh.seconds(0.3f);

    h.setChickenUp(chicken);
    Transform* expected = std::string(layout) == "False" ? h.chickenHoldPos.get() : h.chickenHoldPosReverse.get();
    EXPECT_EQ(chicken->parent(), expected);
    EXPECT_EQ(chicken->localPosition(), Vec3(0));
    EXPECT_TRUE(same(chicken->localRotation(), Quat(1, 0, 0, 0)));
    EXPECT_TRUE(h.inHand);
    EXPECT_TRUE(same(c.rightArm(), h.targetQuatRight));
    EXPECT_TRUE(same(c.leftArm(), h.targetQuatLeft));

    // Lets the chicken go: it returns to its old parent, the arms go back to their base poses and
    // the throw direction is set.
    h.chickenPoint();
    EXPECT_EQ(chicken->parent(), h.chickenMainParent.get());
    EXPECT_FALSE(h.inHand);
    EXPECT_TRUE(same(c.rightArm(), h.baseQuatRight));
    EXPECT_TRUE(same(c.hub->leftArmJoint2->targetRotation(), h.baseQuatLeft2));
    // Toward the cage and up by half.
    Vec3 flatToCage = normalized(Vec3(5 - c.root().position().x, 0, -c.root().position().z));
    // For a root at the origin the flat direction is (1, 0, 0). Adding 0.5 up and normalising
    // gives about (0.894, 0.447, 0).
    EXPECT_NEAR(glm::distance(h.forceDirect, normalized(flatToCage + Vec3(0, 0.5f, 0))), 0, 1e-4f);
  }
}

// Side 1's door blinks blue while its root is "player1" and the door
// "LeftWall", until the door may be used again.
TEST_F(Hold, DoorBlinksUntilUsableAgain) {
  struct Case {
    const char* doorTag;
    bool blinks;
  };
  for (Case c : {Case{"LeftWall", true}, Case{"RightWall", false}}) {
    SCOPED_TRACE(c.doorTag);
    HeadlessRunner fresh;
    Engine& e = fresh.engine();
    buildGroundFloor(e, Vec3(0), Vec3(40, 1, 40));
    Carrier k = spawnCarrier(e, 5);
    GameObject* door = e.createObject("Door");
    door->tag = c.doorTag;
    auto* view = door->addComponent<MeshRenderer>();
    k.hub->door = door;
    // Starts out usable, so the false after the pickup shows that taking a chicken is what closes
    // the door.
    k.hub->DoorActive = true;
    Transform* chicken = &e.createObject("Chicken")->transform();
    k.hub->setChickenUp(chicken);
    EXPECT_FALSE(k.hub->DoorActive);
    fresh.frames(1);
    // Scales the material's alpha to 0-255, the range in which the blink levels 40 and 120 are
    // written.
    auto alpha = [&] { return view->material()->color.a * 255; };
    if (!c.blinks) {
      // A door with the other tag stays fully opaque, and the timing checks below don't apply to
      // it.
      EXPECT_FLOAT_EQ(alpha(), 255);
      continue;
    }
    // The blink starts at the low level and changes every half second: 40 at first, 120 at about
    // 0.55 s and 40 again at about 1.05 s.
    EXPECT_NEAR(alpha(), 40, 0.01f);
    EXPECT_NEAR(view->material()->color.b, 1, 1e-4f);
    fresh.seconds(0.55f);
    EXPECT_NEAR(alpha(), 120, 0.01f);
    fresh.seconds(0.5f);
    EXPECT_NEAR(alpha(), 40, 0.01f);  // not usable yet: blinking on
    k.hub->DoorActive = true;
    fresh.seconds(1.0f);
    EXPECT_NEAR(alpha(), 40, 0.01f);
    // The sample before this one would read 40 even if the blink were still running. Half a second
    // later a running blink would be at 120, so this is the sample that proves it stopped.
    fresh.seconds(0.5f);
    EXPECT_NEAR(alpha(), 40, 0.01f);  // stopped
  }
}

// Adds what carrying a shape needs: a hold point on the root, a parent to return the shape to, a
// centre to knock it toward and the four sounds.
class ShapeHold : public Hold {
 protected:
  Transform* shape = nullptr;
  Transform* field = nullptr;
  void SetUp() override {
    spawn(8);
    PlayerSettings& h = *a.hub;
    h.shapeHoldPos = place("ShapeHold", Vec3(0, 1.5f, 0.5f), &a.root());
    field = place("Shapes", Vec3(0));
    h.shapeMainParent = field;
    h.centerPos = place("Centre", Vec3(6, 0, 0));
    // Scales the knock toward the centre, which the bomb test reckons with as half the distance.
    h.shapeFreeForce = 0.5f;
    // Four separate sources, so the play count of one sound isn't mixed up with another.
    for (auto* s : {&h.shapeTakeSound, &h.shapeFalseSound, &h.shapeFitSound, &h.shapeDragSound}) {
      *s = a.object->addComponent<AudioSource>();
      (*s)->clip = AudioClip::make("shapeSound", 0.2f);
    }
    shape = place("Shape", Vec3(1, 0.3f, 1), field);
    auto* rb = shape->gameObject().addComponent<Rigidbody>();
    // Without gravity the shape doesn't fall by itself, so its motion after a drop comes from the
    // push.
    rb->setUseGravity(false);
  }
};

// Follows one shape of kind 2 from pickup to slot. While it is carried the root's height is
// frozen; a wrong slot changes nothing but the sound, and the right one releases everything in a
// single call.
TEST_F(ShapeHold, CarryRefuseFitAndConstraintsRestored) {
  PlayerSettings& h = *a.hub;
  h.setShapeUp(shape, 2);
  EXPECT_TRUE(h.inHand);
  EXPECT_TRUE(h.inShape);
  EXPECT_TRUE(a.body->inShape);
  EXPECT_EQ(a.rootRb().constraints(), RigidbodyConstraints::FreezePositionY);
  EXPECT_EQ(shape->parent(), h.shapeHoldPos.get());
  EXPECT_EQ(shape->localPosition(), Vec3(0));
  EXPECT_TRUE(same(a.rightArm(), h.targetQuatRight2));
  EXPECT_EQ(h.shapeTakeSound->playCount(), 1);

  auto* slot = run.engine().createObject("Slot")->addComponent<shapeDetect>();
  h.CheckShape(3, slot);  // the wrong kind: refused, still carried
  EXPECT_EQ(h.shapeFalseSound->playCount(), 1);
  EXPECT_TRUE(h.inShape);
  EXPECT_EQ(shape->parent(), h.shapeHoldPos.get());

  // Read right before the fit, which lowers the root by 0.5 in the same call, before a frame can
  // move the body.
  float rootY = a.root().position().y;
  h.CheckShape(2, slot);
  EXPECT_EQ(h.shapeFitSound->playCount(), 1);
  EXPECT_FALSE(h.inShape);
  EXPECT_FALSE(a.body->inShape);
  EXPECT_FALSE(h.inHand);
  EXPECT_EQ(h.shapeDetect.get(), slot);
  EXPECT_EQ(shape->parent(), field);
  EXPECT_EQ(a.rootRb().constraints(), RigidbodyConstraints::None);
  EXPECT_NEAR(a.root().position().y, rootY - 0.5f, 1e-4f);
  EXPECT_TRUE(same(a.rightArm(), h.baseQuatRight));
  // The kind still matches, but the hand is empty, so the call must be ignored and the count stay
  // at 1.
  h.CheckShape(2, slot);  // nothing carried any more
  EXPECT_EQ(h.shapeFitSound->playCount(), 1);
}

// Measured where the shape is held.
TEST_F(ShapeHold, ShapeHeldAboveTheBaseLiftsTheCarrier) {
  // The hold point is moved to a height of 7.0, which is 0.53 above the base of 6.47. The root has
  // to rise by that same 0.53.
  a.hub->shapeHoldPos->setPosition(Vec3(0, 7.0f, 0.5f));
  float rootY = a.root().position().y;
  a.hub->setShapeUp(shape, 1);
  EXPECT_NEAR(a.hub->diffY, 7.0f - 6.47f, 1e-4f);
  EXPECT_NEAR(a.root().position().y, rootY + 7.0f - 6.47f, 1e-4f);
}

TEST_F(ShapeHold, BombKnocksTheShapeTowardTheCentre) {
  PlayerSettings& h = *a.hub;
  h.setShapeUp(shape, 1);
  run.frames(2);
  Vec3 toCentre = Vec3(6, 0, 0) - a.root().position();
  // The knock is flat, so the height difference is left out of the expected direction.
  toCentre.y = 0;
  // The bomb goes off behind the carrier along z, yet the shape must fly along x toward the
  // centre, so the direction doesn't come from the blast.
  h.shapeBombHit(a.root().position() + Vec3(0, 0, -1));
  EXPECT_EQ(shape->parent(), field);
  EXPECT_FALSE(h.inShape);
  EXPECT_EQ(a.rootRb().constraints(), RigidbodyConstraints::None);
  // With the root near the origin this is about (3, 0, 0). The tolerance allows for the small
  // drift of the body.
  EXPECT_NEAR(glm::distance(h.shapeFreeVector, 0.5f * toCentre), 0, 0.05f);
  // The push reaches the rigidbody as frames run, so its velocity is read after two of them.
  run.frames(2);
  EXPECT_GT(dot(shape->gameObject().getComponent<Rigidbody>()->velocity(), toCentre), 0);
}

// A shape already in its slot is no longer the carrier's to drop.
TEST_F(ShapeHold, HitAfterTheFitLeavesTheShapeInPlace) {
  PlayerSettings& h = *a.hub;
  auto* slot = run.engine().createObject("Slot")->addComponent<shapeDetect>();
  h.setShapeUp(shape, 1);
  h.CheckShape(1, slot);
  // Taken after the fit, so it is the shape's resting place in the slot and not its place in the
  // hands.
  Vec3 placed = shape->position();
  h.shapeRocketHit(a.root().position() + Vec3(1, 0, 0), Vec3(-1, 0, 0));
  run.frames(3);
  EXPECT_NEAR(glm::distance(shape->position(), placed), 0, 1e-4f);
  // A zero vector shows that the rocket prepared no push at all, which the unmoved position alone
  // would not prove.
  EXPECT_EQ(h.shapeFreeVector, Vec3(0));
}

}  // namespace pd::test
