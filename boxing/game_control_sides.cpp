// The side check: a landing starts a check that, once both fighters stand,
// raises the side-swap notice when player 1 has ended up on the other's
// side (and, against the computer, tells its brain how far player 1 is).
// The notice's animation then puts both fighters back on their marks.
#include "boxing/bot_controller.h"
#include "boxing/control_layout.h"
#include "boxing/game_control.h"
#include "boxing/player_controller.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"

namespace pd {

namespace {
constexpr float kSettle = 1;        // s, scaled, after a landing
constexpr float kResetStep = 0.1f;  // s, scaled, between the reset's steps
constexpr const char* kStaysKinematic = "Hips_jnt";

bool standing(const playerControllerBoxing* p) { return p && p->isGrounded; }

// Puts the fighter's root body on the mark by moving its whole rig; the rig
// keeps the facing it was given at the start, which keeps it in its plane.
void onMark(playerControllerBoxing* p, const Ref<Transform>& mark, const Ref<Rigidbody>& root) {
  if (!p || !mark) return;
  Transform& t = p->transform();
  const Vec3 base = root ? root->transform().position() : t.position();
  const Vec3 to = mark->position() - base;
  t.setPosition(t.position() + Vec3(to.x, 0, to.z));
}

void setKinematic(const Ref<Rigidbody>& r, bool on) {
  if (r) r->setKinematic(on);
}

std::vector<Ref<Rigidbody>> bodiesOf(playerControllerBoxing* p) {
  std::vector<Ref<Rigidbody>> out;
  if (p)
    for (Rigidbody* r : p->gameObject().getComponentsInChildren<Rigidbody>(true)) out.push_back(r);
  return out;
}
}  // namespace

void GameControlBoxing::checkSide1(const Vec3& pos) {
  body1Pos = pos;
  setCor = startRoutine(sideCheck());
}

void GameControlBoxing::checkSide2(const Vec3& pos) {
  body2Pos = pos;
  setCor = startRoutine(sideCheck());
}

int GameControlBoxing::wherePl1() const {
  const Transform* other = (inBot ? botBody2 : body2).get();
  if (!body1 || !other) return 1;
  return body1->position().x > other->position().x ? -1 : 1;
}

Routine GameControlBoxing::sideCheck() {
  co_await waitSeconds(kSettle);
  co_await waitUntil([this] { return standing(player1.get()) && standing(side2()); });
  bool swapped = wherePl1() == -1;
  if (inBot) {
    if (BotControllerBoxing* brain = botPlayer2 ? botPlayer2->botcontroller.get() : nullptr;
        brain && player1Base && botBase)
      brain->whatDistance = sqrMagnitude(player1Base->position() - botBase->position());
  } else if (mirroredBoxingLayout()) {
    // The mirrored layout starts player 1 on the right.
    swapped = !swapped;
  }
  if (swapped && !inReverse) {
    show(PD_REF(reversePanel), true);
    inReverse = true;
  }
}

void GameControlBoxing::waitSetSide() { getBackCor = startRoutine(getBack()); }

Routine GameControlBoxing::getBack() {
  const bool mirrored = !inBot && mirroredBoxingLayout();
  playerControllerBoxing* second = side2();
  const Ref<Rigidbody>& secondRoot = inBot ? botFighterRigid2 : fighterRigid2;
  co_await waitSeconds(kResetStep);
  freeze();
  onMark(second, body2FirstSourcePos, secondRoot);
  co_await waitSeconds(kResetStep);
  onMark(player1.get(), mirrored ? body2SourcePos : body1SourcePos, fighterRigid1);
  co_await waitSeconds(kResetStep);
  onMark(second, mirrored ? body1SourcePos : body2SourcePos, secondRoot);
  co_await waitSeconds(kResetStep);
  waitSet();
  show(PD_REF(reversePanel), false);
  inReverse = false;
}

// Player 2's bodies are listed in both modes: against the computer its own
// limbs stay free.
void GameControlBoxing::freeze() {
  if (rigids1.empty()) {
    rigids1 = bodiesOf(player1.get());
    rigids2 = bodiesOf(player2.get());
  }
  for (const auto* list : {&rigids1, &rigids2})
    for (const Ref<Rigidbody>& r : *list) setKinematic(r, true);
  setKinematic(fighterRigid1, true);
  setKinematic(inBot ? botFighterRigid2 : fighterRigid2, true);
}

void GameControlBoxing::waitSet() {
  setKinematic(fighterRigid1, false);
  setKinematic(inBot ? botFighterRigid2 : fighterRigid2, false);
  for (const auto* list : {&rigids1, &rigids2})
    for (const Ref<Rigidbody>& r : *list)
      if (r) r->setKinematic(r->gameObject().name == kStaysKinematic);
}

}  // namespace pd
