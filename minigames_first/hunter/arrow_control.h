#pragma once
// A pooled crossbow arrow: it flies straight and level for up to 3 s, sticks
// into the opposing avatar (costing that side's bar) or into a pinata, stops
// at walls, knocks crates, barrels and TNT about, pops chickens, and goes
// back to the pool on its own timer or when the pinata it sits in ends.
#include <optional>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/color.h"
#include "platform/physics/hinge_joint.h"

namespace pd {

class PinSpawnControl;
class pinataControl;
class PlayerSettings;
class GameControl;
class ParticleRepo;
class Rigidbody;
class MeshRenderer;

class arrowControl : public ComponentOf<arrowControl> {
 public:
  float speed = 15;      // metres per second
  int whatArrow = 1;     // the shooter's side, set at each shot
  int whatArrowplayer = 1;
  Ref<Rigidbody> rb;
  bool inPlay = false;
  bool isJointed = false;  // stuck or stopped: avatar and pinata contacts are ignored
  Ref<HingeJoint> joint;
  float arrowSpring = 10;
  JointSpring jointSpring;
  Vec3 jointAnchor{0};
  std::vector<Ref<AudioSource>> spawnSounds;
  std::vector<AudioClipPtr> pinataHitClips, hitClipsPlayer;
  Ref<AudioSource> hitplayer, arrowGoldSound;
  Ref<MeshRenderer> arrowColor;
  Ref<GameObject> FireArrowEfect, particalPuff;
  // The bodies that flash when hit, and the colour each rests at (white for
  // a textured body; our bodies carry their side colour in the material).
  Ref<GameObject> Player1Obje, Player2Obje, Player2BotObje;
  Color restColour1 = Color::white(), restColour2 = Color::white(), restColourBot = Color::white();
  Ref<PinSpawnControl> pinSpawnControl;
  Ref<pd::pinataControl> pinataControl;  // the pinata it stuck into
  Vec3 targetPoint{0};
  Ref<PlayerSettings> playerSettings1, playerSettings2;  // victims of side-1 and of side-2 arrows
  Ref<GameControl> gameControl;
  Ref<PlayerSettings> myPlayerSettings;
  float boxForce = 10;
  std::vector<Ref<AudioSource>> boxHitSounds, barrelHitSounds;
  Ref<AudioSource> chickenPopSound, chickenPopSound2, bonusTakeSound;
  int boxSoundCount = 0, barrelSoundCount = 0, spawnSoundCount = 0, clipInts = 0;
  bool hitBox = false;
  Ref<ParticleRepo> partRepo;
  Ref<GameObject> whatDust, whatTnt, whatChickenPart;
  Vec3 collisionPoint{0}, forceVector{0};

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& c) override;
  void registerMethods(MethodTable& m) override;

  void playArrow();
  void stopArrow();
  void stopArrowNow();
  void stopArrowForPinata();
  void sendArrowToList();
  void sendArrowWithPinata();

 private:
  void halt();
  void hitWall();
  void hitAvatar(Collider& other);
  void hitPinata(Collider& other);
  void hitProps(GameObject& other, const std::optional<Vec3>& contact);
  void playHitClip();
  void playBoxSound();  // barrels too
  Routine puffRoutine();
  Routine flashRoutine(int side);
  void waitBox() { hitBox = false; }
  // Stuck in a pinata: the pinata returns it when it ends.
  bool inPinata() const;
};

}  // namespace pd
