/*
 * Prepares the end room when the scene starts and stages the result when one of the endSet methods
 * is called. start mirrors the room, hides the base plane for the runner, collects the costume
 * anchors and then dresses the figures from stored looks. Each endSet method stands for one winner
 * and passes clips, trophy and game number to crown, which hides the main camera and sets the
 * poses.
 */
#include "core/endroom/end_room_control.h"

#include <array>
#include <string>

#include "core/keys/store_keys.h"
#include "core/match/game_table.h"
#include "core/match/scene_names.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {

// Looks outside the wardrobe's range read as the plain look.
int storedLook(const char* key, int fallback) {
  // A stored 23 or -1 gives 6; the fallback goes through the same check.
  int v = prefs().getInt(key, fallback);
  return v >= 0 && v <= 22 ? v : 6;
}

void hide(const Ref<GameObject>& obj) {
  if (obj) obj->setActive(false);
}

void play(const Ref<Animation>& anim, const char* clip) {
  if (anim) anim->play(clip);
}

}  // namespace

int endRoomControl::winnerObjectIndex(int whatRoom) { return endRoomEntryOf(static_cast<GameId>(whatRoom)).value_or(-1); }

void endRoomControl::start() {
  mirrorForLayout();
  // The boxing buttons leave the party game number in the store, so the
  // runner's floor rule is the party scenes' only.
  if (storedGame(prefs()) == GameId::Runner && engine().scenes().activeScene().buildIndex != scene_names::BoxingIndex) {
    hide(basePlane);
    hide(basePlaneGroup);
  }
  fillAnchors();
  // Against the computer the bot figure stands in for player 2's, so inBot must be set before
  // start runs.
  if (inBot) {
    if (skinControlP2) skinControlP2->gameObject().setActive(false);
    if (skinControlBot) skinControlBot->gameObject().setActive(true);
  }
  dressFigures();
}

void endRoomControl::mirrorForLayout() {
  // Only the exact text "False" keeps the room as built; any other value mirrors it.
  if (prefs().getString(keys::JoystickLeftRightSC) == "False") return;
  const Vec3 mirrored(-1, 1, 1);
  for (const Ref<GameObject>* obj : {&EndroomObje, &InfinityScroll})
    if (*obj) (*obj)->transform().setLocalScale(mirrored);
  for (const auto& obj : P1ANDP2TEXT)
    if (obj) obj->transform().setLocalScale(mirrored);
}

void endRoomControl::fillAnchors() {
  using Parts = std::array<const Ref<GameObject>*, 12>;
  auto fill = [](std::vector<Ref<GameObject>>& anchors, const Parts& parts) {
    if (!*parts[0]) return;  // a figure without a head has no anchors
    // Sized to all twelve slots first, so a missing part leaves an empty slot and later parts keep
    // their index: with no LowerRightArm, slot 3 is empty and UpperLeftArm is still slot 4.
    anchors.assign(parts.size(), Ref<GameObject>());
    for (size_t i = 0; i < parts.size(); ++i) {
      GameObject* part = parts[i]->get();
      if (part && part->transform().childCount() > 0)
        anchors[i] = &part->transform().getChild(0)->gameObject();
      else
        log::debug("endroom", "figure part " + std::to_string(i) + " has no anchor child");
    }
  };
  fill(BodyParts, {&Head, &Body, &UpperRightArm, &LowerRightArm, &UpperLeftArm, &LowerLeftArm, &UpperRightLeg,
                   &LowerRightLeg, &UpperLeftLeg, &LowerLeftLeg, &RightFoot, &LeftFoot});
  fill(BodyPartsP2, {&HeadP2, &BodyP2, &UpperRightArmP2, &LowerRightArmP2, &UpperLeftArmP2, &LowerLeftArmP2,
                     &UpperRightLegP2, &LowerRightLegP2, &UpperLeftLegP2, &LowerLeftLegP2, &RightFootP2,
                     &LeftFootP2});
  fill(BodyPartsBOR, {&HeadBOT, &BodyBOT, &UpperRightArmBOT, &LowerRightArmBOT, &UpperLeftArmBOT, &LowerLeftArmBOT,
                      &UpperRightLegBOT, &LowerRightLegBOT, &UpperLeftLegBOT, &LowerLeftLegBOT, &RightFootBOT,
                      &LeftFootBOT});
}

void endRoomControl::dressFigures() {
  // The scene's own skinIntBot is the fallback, so it survives when no bot look is stored, if it
  // lies within 0 to 22. The players fall back to 0.
  skinIntBot = storedLook(keys::whatBot, skinIntBot);
  skinInt1 = storedLook(keys::DressNumber, 0);
  skinInt2 = storedLook(keys::DressNumber2, 0);
  for (auto [skin, look] : {std::pair{&skinControlP1, skinInt1}, {&skinControlP2, skinInt2},
                            {&skinControlBot, skinIntBot}})
    if (*skin) (*skin)->callMethod("SetSkin", look);
}

void endRoomControl::crown(const Ref<Animation>& winner, const Ref<Animation>& loser, const Ref<GameObject>& trophy,
                           int whatRoom) {
  hide(mainCamera);
  play(winner, "EndWinnerAnim");
  play(loser, "EndLoserAnim");
  if (trophy) trophy->setActive(true);
  int i = winnerObjectIndex(whatRoom);
  // An unknown game (-1) and a list shorter than the table both end in the log line; the poses and
  // the trophy are already set by then.
  if (i >= 0 && i < static_cast<int>(winnerObjects.size()) && winnerObjects[i])
    winnerObjects[i]->setActive(true);
  else
    log::debug("endroom", "no object for game " + std::to_string(whatRoom));
}

// In a bot match the loser's clip goes to the bot figure, because start puts that figure in player
// 2's place.
void endRoomControl::endSetPl1(int whatRoom) { crown(animPl1, inBot ? animBot : animPl2, trophyPl1, whatRoom); }
void endRoomControl::endSetPl2(int whatRoom) { crown(animPl2, animPl1, trophyPl2, whatRoom); }
void endRoomControl::endSetBot(int whatRoom) { crown(animBot, animPl1, trophyBot, whatRoom); }

}  // namespace pd
