// The knife: which touches cut a fruit, and what it does to the props and
// chickens of the field.
#include "core/avatar/apr_controller.h"
#include "core/crates/tnt_control.h"
#include "core/hammer/chicken_control.h"
#include "scenes/crates/prop_templates.h"
#include "scenes/hammer/hammer_field.h"
#include "tests/minigames_first/slicer/slicer_rules.h"

namespace pd::test {
namespace {

// Calls the knife's touch handlers directly with a chosen collider or a hand-made contact, so no
// test depends on physics bringing things together. Fruits go through onTriggerEnter, props and
// chickens through onCollisionEnter. Scores and counters are read straight after the call, while
// destruction and velocity are read after further frames. Weak references show whether the touched
// object still exists.
TEST_F(SlicerRules, ACutNeedsAFruitInsideAndAKnifeOnItsFeetAndSwingsOnlyFromRest) {
  struct Case {
    const char* name;
    bool inside, midSwing, limp;
    bool scores, cutSound, swingSound;
  };
  const Case cases[] = {
      {"fruit inside, arm at rest", true, false, false, true, true, true},
      {"fruit still coming in", false, false, false, false, false, false},
      {"arm already swinging", true, true, false, true, true, false},
      {"avatar knocked down", true, false, true, false, false, false},
  };
  // One body serves every case, so its limp flag is set anew on each pass, while the knife and
  // fruit are fresh.
  auto* body = e.createObject("Body")->addComponent<APRController>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slicerControl* k = knife(1);
    k->aprController = body;
    fruitControl* fruit = liveFruit(Vec3(0, 50, 0), 15);
    // The raw pointer is good only until the cut fruit is destroyed; this reference can still be
    // asked afterwards.
    Ref<fruitControl> alive(fruit);
    runner.frames(1);
    body->isRagdolled = c.limp;
    fruit->inside = c.inside;
    // Starting the swing state by hand lets the case tell the cut sound, which still plays, from
    // the swing sound, which must not.
    if (c.midSwing) k->armAnim->play("armSliceAnim");
    gc->sliceFill1 = 0;
    const int onField = gun->fruitOnField;
    k->onTriggerEnter(*fruit->col);
    EXPECT_EQ(gc->sliceFill1, c.scores ? 15 : 0);
    EXPECT_EQ(gun->fruitOnField, onField - (c.scores ? 1 : 0));
    EXPECT_EQ(fruit->isSliced, c.scores);
    EXPECT_EQ(k->sliceSound->isPlaying(), c.cutSound);
    EXPECT_EQ(k->knifeSound->isPlaying(), c.swingSound);
    runner.frames(2);
    // Two frames take about 0.03 s of a 0.3 s swing, so the arm is still in that state whether the
    // knife or the test started it.
    EXPECT_EQ(k->armAnim->currentState().isName("armSliceAnim"), c.swingSound || c.midSwing);
    EXPECT_EQ(!alive, c.scores) << "a cut fruit is gone";
  }
}

TEST_F(SlicerRules, BothKnivesOnOneFruitInOneStepScoreOnce) {
  slicerControl* blue = knife(1);
  slicerControl* red = knife(2);
  fruitControl* fruit = liveFruit(Vec3(0, 50, 0), 10);
  // Fetched before the cut, because the halves start as a child of the fruit and can't be reached
  // through it once it is gone.
  GameObject* halves = fruit->slicedFruit.get();
  runner.frames(1);
  const int onField = gun->fruitOnField;
  Ref<fruitControl> alive(fruit);
  blue->onTriggerEnter(*fruit->col);
  // No frame runs between the two touches, so the fruit still exists here and the second knife
  // must be turned away by what the first one changed.
  red->onTriggerEnter(*fruit->col);
  EXPECT_EQ(gc->sliceFill1, 10);
  EXPECT_EQ(gc->sliceFill2, 0);
  EXPECT_EQ(gun->fruitOnField, onField - 1);
  EXPECT_TRUE(gun->fruitsInTable.empty());
  runner.frames(1);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(halves->activeSelf()) << "the halves outlive the fruit";
  EXPECT_EQ(halves->transform().parent(), nullptr);
}

// The scene owes each knife two cut clips. With fewer, cuts still score,
// the sound draws from what there is, and the knife says so once.
TEST_F(SlicerRules, AKnifeShortOfCutClipsStillCutsAndSaysSoOnce) {
  for (int clips : {1, 0}) {
    SCOPED_TRACE(std::to_string(clips) + " cut clips");
    slicerControl* k = knife(1);
    k->sliceClips.resize(static_cast<size_t>(clips));
    // Cleared before the knife's first frame, so a complaint made at startup is counted along with
    // those made while cutting.
    log::clearRecorded();
    runner.frames(1);
    for (int cut = 0; cut < 3; ++cut) {
      fruitControl* fruit = liveFruit();
      runner.frames(1);
      k->onTriggerEnter(*fruit->col);
      EXPECT_EQ(k->sliceSound->isPlaying(), clips > 0);
      // The pause also outlasts the 0.3 s clip, so a sound heard at the next cut belongs to that
      // cut.
      runner.seconds(0.7f);  // apart, so no combo adds to the bar
    }
    // Three cuts of 10 each; the bar is then emptied because the controller is shared by both
    // passes.
    EXPECT_EQ(gc->sliceFill1, 30);
    EXPECT_EQ(log::countContaining("cut clips"), 1);
    gc->sliceFill1 = 0;
  }
}

class SlicerKnifeProps : public SlicerRules {
 protected:
  Transform& field() { return gun->transform(); }
  GameObject* chickenTemplate() {
    GameObject* c = e.createObject("Chicken");
    c->setActive(false);
    fillChickenTemplate(e, *c);
    return c;
  }
};

TEST_F(SlicerKnifeProps, ACrateThenABarrelWithinATenthsPauseBreaksOnlyTheCrate) {
  slicerControl* k = knife(1);
  GameObject* set = buildPropSet(e, field(), "BoxSet");
  set->setActive(true);
  Ref<GameObject> crate = buildCrate(e, set->transform(), field(), Vec3(0, 50, 0), {chickenTemplate()});
  Ref<GameObject> barrel = buildBarrel(e, set->transform(), field(), Vec3(3, 50, 0));
  // Nothing lies beneath the props at this height, so without gravity off they would fall and the
  // barrel's speed check would fail.
  for (GameObject* prop : {crate.get(), barrel.get()}) prop->getComponent<Rigidbody>()->setUseGravity(false);
  runner.frames(1);
  k->onCollisionEnter(touch(*crate, Vec3(0, 49.5f, -0.5f)));
  runner.seconds(0.1f);
  k->onCollisionEnter(touch(*barrel, Vec3(3, 49.5f, -0.5f)));
  runner.frames(1);
  EXPECT_FALSE(crate) << "the first prop breaks";
  ASSERT_TRUE(barrel) << "the second waits for the re-arm";
  EXPECT_LT(magnitude(barrel->getComponent<Rigidbody>()->velocity()), 0.5f) << "and is not pushed";
  // The barrel's second touch comes about 0.27 s after the crate's, the first having come at 0.1
  // s, so the re-arm has to fall between the two.
  runner.seconds(0.15f);
  k->onCollisionEnter(touch(*barrel, Vec3(3, 49.5f, -0.5f)));
  runner.frames(1);
  EXPECT_FALSE(barrel);
}

TEST_F(SlicerKnifeProps, TntIsPushedFlatByAThirdOfTheCratePushAndLit) {
  slicerControl* k = knife(1);
  GameObject* tnt = buildTnt(e, field(), Vec3(0, 50, 0));
  auto* rb = tnt->getComponent<Rigidbody>();
  rb->setUseGravity(false);
  runner.frames(1);
  // From below and to the side: only the flat part of the way counts.
  k->onCollisionEnter(touch(*tnt, Vec3(-1, 49, -1)));
  runner.frames(1);
  // The way from the contact to the centre is (1, 1, 1), flattened to (1, 0, 1). With a box force
  // of 6 the speed is 0.3 * 6 = 1.8, about 1.27 along each of x and z.
  const Vec3 expected = 0.3f * k->boxForce * normalized(Vec3(1, 0, 1));
  EXPECT_NEAR(magnitude(rb->velocity() - expected), 0, 0.05f);
  // The pending call is the sign that the fuse is lit; the test ends without waiting for the
  // blast.
  EXPECT_TRUE(tnt->getComponent<TntControl>()->isInvoking("waitTnt"));
}

TEST_F(SlicerKnifeProps, AChickenDiesOnlyWhenItCanBeHurt) {
  slicerControl* k = knife(1);
  for (bool canBeHurt : {false, true}) {
    SCOPED_TRACE(canBeHurt ? "let out of a crate here" : "a chicken that cannot be hurt");
    Ref<GameObject> chicken = e.instantiate(*chickenTemplate(), Vec3(0, 50, 0), Quat(1, 0, 0, 0));
    // The copy comes from an inactive template and has to be switched on before its first frame.
    chicken->setActive(true);
    chicken->getComponent<Rigidbody>()->setUseGravity(false);
    chicken->getComponent<chickenControl>()->canGetDamage = canBeHurt;
    runner.frames(1);
    const int feathers = repo->chickenParts.size();
    k->onCollisionEnter(touch(*chicken));
    runner.frames(1);
    EXPECT_EQ(!chicken, canBeHurt);
    // A death takes one feather effect out of the pool, so an unhurt chicken must leave the pool's
    // size as it was.
    EXPECT_EQ(repo->chickenParts.size(), feathers - (canBeHurt ? 1 : 0));
  }
}

}  // namespace
}  // namespace pd::test
