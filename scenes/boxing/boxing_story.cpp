/*
 * Creates what the round's twists need and wires it into the match controller, the story component
 * and the particle repo. buildBoxingStory() makes the story first, then the title and bomb icons,
 * the bomb pool and the moving target. Icons and bombs are built switched off and handed over by
 * reference, so play only has to switch them on. The game panel and the fighters are read from the
 * match controller once, during the build, so they must be set before it runs.
 */
#include "scenes/boxing/boxing_story.h"

#include <string>

#include "boxing/bomb_move.h"
#include "boxing/game_control.h"
#include "boxing/game_story.h"
#include "boxing/particle_repo.h"
#include "boxing/player_controller.h"
#include "boxing/target_move.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "scenes/hammer/hammer_parts.h"

namespace pd {

namespace {

// The higher speed plays a third faster; a rain drops a bomb a second.
constexpr float kHigherSpeed = 1.3f;
constexpr int kBombsPerRain = 3;
constexpr float kBombWait = 1;   // s
constexpr float kBombRadius = 0.25f;
constexpr float kBombSpin = 5;
constexpr Vec2 kIcon{40, 40};     // px
constexpr float kIconsTop = 200;  // px from the top edge, under the stars
constexpr Color kIconColour{0.15f, 0.15f, 0.15f};
constexpr Color kTitleColour{0.12f, 0.1f, 0.1f};
constexpr Color kBombColour{0.1f, 0.1f, 0.12f};
// The target crosses the ring at head height (over the gloves) from behind one of the
// boxers, drawn each round, in yellow, off both sides' colours.
constexpr float kTargetStartX = 4.5f, kTargetHeight = 1.75f;
constexpr float kTargetSpeed = 0.8f;   // m/s
constexpr float kTargetSpin = 120;     // degrees per second
constexpr Vec3 kTargetSize{0.3f, 0.3f, 0.3f};

// Anchor and pivot are the same point, so `at` is measured from that point of the parent to the
// same point of the element. The title, with {0.5, 1} and {0, -110}, has its top edge 110 px below
// the canvas's top.
RectTransform* uiElement(Engine& e, const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 at) {
  RectTransform* r = ui::createElement(e, name, parent, size);
  r->setAnchors(anchor, anchor);
  r->setPivot(anchor);
  r->setAnchoredPosition(at);
  return r;
}

// Shares the canvas of the game panel by taking the panel's parent, which must therefore exist.
// Without a game panel the story gets a canvas of its own.
Transform& canvasOf(Engine& e, GameControlBoxing& gc) {
  if (GameObject* panel = gc.gamePanel.get()) return *panel->transform().parent();
  return ui::createCanvas(e, "StoryCanvas")->transform();
}

void buildTitleAndIcons(Engine& e, GameControlBoxing& gc, gameStoryBoxing& story, int iconsPerSide) {
  Transform& canvas = canvasOf(e, gc);
  // Under the bars for the whole round, dark on the light rooms.
  RectTransform* title = uiElement(e, "titleText", canvas, {0.5f, 1}, {600, 60}, {0, -110});
  Text* text = title->gameObject().addComponent<Text>();
  text->fontSize = 44;
  text->color = kTitleColour;
  story.titleText = text;
  story.titles = {"", "GROWING HEADS", "HIGHER SPEED", "LONGER LEGS", "BOMB RAIN"};

  RectTransform* panel = ui::createElement(e, "bombCountPanel", canvas, {0, 0});
  // Anchors at opposite corners with no extra size stretch the panel over the whole canvas, so
  // icons anchored to its corners sit at the canvas's corners.
  panel->setAnchors({0, 0}, {1, 1});
  panel->setSizeDelta({0, 0});
  panel->gameObject().setActive(false);
  gc.bombCountPanel = &panel->gameObject();
  gc.ReverseObje.push_back(&panel->gameObject());
  gc.falseObjectWinPanel.push_back(&panel->gameObject());
  for (int side = 1; side <= 2; ++side) {
    const bool left = side == 1;
    // Sign that points from the side's edge towards the middle. Left icons start at x = 40, 90,
    // 140 and right ones at -40, -90, -140; at 40 px wide they leave gaps of 10.
    const float in = left ? 1.0f : -1.0f;
    std::vector<Ref<GameObject>>& icons = left ? gc.bombImages1 : gc.bombImages2;
    for (int i = 0; i < iconsPerSide; ++i) {
      RectTransform* icon =
          uiElement(e, "bombImage" + std::to_string(side) + "_" + std::to_string(i), panel->transform(),
                    {left ? 0.0f : 1.0f, 1}, kIcon, {in * (40 + 50.0f * i), -kIconsTop});
      icon->gameObject().addComponent<Image>()->color = kIconColour;
      // Off on its own as well as through the panel: an icon shows only when both are switched on.
      icon->gameObject().setActive(false);
      // Filled from the edge inwards, so a lower index is always nearer the side of the screen.
      icons.push_back(&icon->gameObject());
    }
  }
}

// Each bomb's collider, body and mover sit on the parent, and its look on a child. The view's size
// is twice the collider's radius, so the drawn ball and the solid one match at 0.5 m.
void stockBombs(Engine& e, ParticleRepoBoxing& repo, int count) {
  GameObject* root = e.createObject("Bombs");
  for (int i = 0; i < count; ++i) {
    GameObject* bomb = e.createObject("Bomb" + std::to_string(i), &root->transform());
    bomb->addComponent<SphereCollider>()->setRadius(kBombRadius);
    auto* body = bomb->addComponent<Rigidbody>();
    body->setMass(1);
    auto* move = bomb->addComponent<bombMoveBoxing>();
    move->rb = body;
    move->torqFloat = kBombSpin;
    move->partRepo = &repo;
    GameObject* look = e.createObject("BombView", &bomb->transform());
    addView(*look, PrimitiveKind::Sphere, Vec3(2 * kBombRadius), kBombColour);
    // Sits with the view rather than on the bomb itself, so it needs this link back to the mover.
    look->addComponent<renderControlBoxing>()->bombmove = move;
    // Switched off once fully wired, so a bomb taken from the pool needs no further set-up.
    bomb->setActive(false);
    repo.bombs.add(bomb);
  }
}

void buildTarget(Engine& e) {
  GameObject* target = e.createObject("MovingTarget");
  // Drawn once, when the target is built. For -1 it starts at x = -4.5 with a yaw of 90, facing
  // +x; for 1 both signs flip.
  const float from = rnd().rangeInt(0, 2) == 0 ? -1.0f : 1.0f;
  target->transform().setPosition(Vec3(from * kTargetStartX, kTargetHeight, 0));
  target->transform().setRotation(angleAxis(-from * 90, vec3::up));  // towards the middle
  target->addComponent<BoxCollider>()->setSize(kTargetSize);
  auto* body = target->addComponent<Rigidbody>();
  body->setMass(0.3f);
  // Gravity would pull the target down from its crossing height.
  body->setUseGravity(false);
  auto* move = target->addComponent<targetMoveBoxing>();
  move->rb = body;
  move->moveSpeed = kTargetSpeed;
  move->rotateSpeed = kTargetSpin;
  // The visible disc is a child so that it can spin without turning the collider or the heading.
  // It is 0.5 m across, wider than the 0.3 m collider.
  GameObject* spin = e.createObject("TargetSpin", &target->transform());
  addView(*spin, PrimitiveKind::Cylinder, Vec3(0.5f, 0.05f, 0.5f), Color(1, 0.85f, 0.2f));
  move->child = &spin->transform();
}

}  // namespace

gameStoryBoxing* buildBoxingStory(Engine& e, GameControlBoxing& gc, ParticleRepoBoxing& repo,
                                  const BoxingStoryStock& stock) {
  GameObject* root = e.createObject("GameStoryBoxing");
  auto* story = root->addComponent<gameStoryBoxing>();
  gc.gamestory = story;
  // The same number sets the icons built per side below, so there is an icon for each bomb up to
  // the limit.
  gc.bombCountMax = stock.bombCountMax;
  story->gamecontrol = &gc;
  story->partRepo = &repo;
  // Pairs each fighter with its slot in the story. A fighter that is not set leaves its slot
  // untouched, and a hit controller assigned to a fighter later would not be picked up.
  for (auto [fighter, slot] : {std::pair{&gc.player1, &story->hitControl1}, {&gc.player2, &story->hitControl2},
                               {&gc.botPlayer2, &story->hitControlBot}})
    if (playerControllerBoxing* p = fighter->get()) *slot = p->hitcontroller;
  story->whatTime = kHigherSpeed;
  story->bombCount = kBombsPerRain;
  story->bombWaitTime = kBombWait;
  auto* alert = root->addComponent<AudioSource>();
  alert->clip = AudioClip::make("bombAlert", 0.4f);
  // Keeps the alert from sounding as soon as the scene loads.
  alert->playOnAwake = false;
  story->bombAlertSound = alert;
  buildTitleAndIcons(e, gc, *story, stock.bombCountMax);
  stockBombs(e, repo, stock.bombs);
  buildTarget(e);
  return story;
}

}  // namespace pd
