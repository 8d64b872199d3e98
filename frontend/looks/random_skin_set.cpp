/*
 * Turns the stored look numbers into dressed figures in two stages. The start finds the match,
 * adopts its avatars if the scene gave none, draws new looks when a match begins and puts skins
 * on. After a short delay the costume stage reads the stored choices again, finds the anchors that
 * fit the current scene and game, and clones the costume parts onto them. The settings store links
 * the two stages, so the draws must be written before the looks are read back.
 */
#include "frontend/looks/random_skin_set.h"

#include <string>

#include "boxing/game_control.h"
#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/endroom/end_room_control.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/game_table.h"
#include "core/match/scene_names.h"
#include "frontend/looks/skin_control.h"
#include "frontend/wardrobe/look_index.h"
#include "platform/core/engine.h"
#include "platform/core/methods.h"
#include "platform/diag/log.h"
#include "platform/math/random.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {

constexpr int kPlayer1 = 0, kPlayer2 = 1, kComputer = 2;
// The computer wears a costume in one match start of fifty.
constexpr int kComputerCostumeOdds = 50, kComputerCostumeHit = 17;

bool inBoxingScene() {
  return Engine::current().scenes().activeScene().buildIndex == scene_names::BoxingIndex;
}

// The stored look, the plain look when none is stored yet.
int storedLookOrPlain(const char* key) {
  // The key is tested first so that a player who has never chosen gets the plain look instead of
  // whatever an absent number would read as.
  return prefs().hasKey(key) ? looks::storedLook(key) : looks::kPlain;
}

// Games whose avatars carry their anchors on the hub rather than the body.
bool anchorsOnHub(GameId g) {
  switch (g) {
    case GameId::Soccer:
    case GameId::Bomber:
    case GameId::Drop:
    case GameId::Shooter:
    case GameId::Fighter:
    case GameId::Sniper:
      return true;
    default:
      return false;
  }
}

}  // namespace

void randomSkinSet::registerMethods(MethodTable& m) { m.add("CostumeTime", [this] { CostumeTime(); }); }

void randomSkinSet::start() {
  Engine& e = engine();
  SettingsStore& s = prefs();
  const bool boxing = inBoxingScene();
  if (boxing) {
    GameControlBoxingx = e.findObjectOfType<GameControlBoxing>();
  } else {
    gameControl = e.findObjectOfType<GameControl>();
    if (GameControl* gc = gameControl.get()) {
      gc->WhoKostumOkP1 = storedLookOrPlain(keys::DressNumber);
      gc->WhoKostumOkP2 = gc->inBot ? looks::kPlain : storedLookOrPlain(keys::DressNumber2);
    }
  }
  // Must follow the search for gameControl, which it reads, and come before dressFigures, which
  // uses the skin controls it fills in.
  if (!boxing) takeMatchFigures();
  invoke("CostumeTime", kCostumeDelay);
  whatPlay = s.getInt(keys::whatPlay, 0);
  const GameControl* gc = gameControl.get();
  // Only an undecided match with whatPlay at 0 draws, so later rounds keep the looks already
  // stored.
  if (whatPlay == 0 && gc && !gc->inDead) drawMatchLooks();
  // Read after the draw on purpose: drawMatchLooks may have just written DressNumber2 or whatBot,
  // and the figures have to wear the new values.
  skinInt1 = storedLookOrPlain(keys::DressNumber);
  skinInt2 = storedLookOrPlain(keys::DressNumber2);
  if (s.hasKey(keys::whatBot)) skinIntBot = looks::storedLook(keys::whatBot);
  if (!boxing) dressFigures();
}

void randomSkinSet::takeMatchFigures() {
  GameControl* gc = gameControl.get();
  // One figure given by the scene is enough to stop here, so a set with its own figures is not
  // mixed with the match's avatars.
  if (!gc || gc->inDead || skinControlP1 || skinControlP2 || skinControlBot) return;
  // The play area's figures are the avatars the match set up for the stored game.
  auto take = [](const Ref<PlayerSettings>& avatar, Ref<PlayerSettings>& hub, Ref<SkinControl>& skin) {
    PlayerSettings* p = avatar.get();
    if (!p) return;
    // The hub is kept even when the avatar has no SkinControl, since anchorsOf may need its
    // BodyParts.
    hub = p;
    skin = p->gameObject().getComponent<SkinControl>();
  };
  take(gc->playerSettings1, APR_PlayerP1setting, skinControlP1);
  take(gc->playerSettings2, APR_PlayerP2setting, skinControlP2);
  take(gc->botPlayerSettings, APR_PlayerBOTsetting, skinControlBot);
  if (!APR_PlayerP1EndRoom) APR_PlayerP1EndRoom = APR_PlayerP2EndRoom = APR_PlayerBOTEndRoom = gc->endRoomControl;
}

void randomSkinSet::drawMatchLooks() {
  SettingsStore& s = prefs();
  // Drawing from a copy without putting back gives different list entries to each figure. From {6,
  // 7, 8}, drawing index 1 gives 7 and leaves {6, 8} for the next; skinInts itself stays whole.
  std::vector<int> left = skinInts;
  auto draw = [&left](int& out) {
    // An empty list leaves the output alone and reports false, so the caller keeps the stored
    // value instead of writing a made-up look.
    if (left.empty()) return false;
    const size_t i = static_cast<size_t>(rnd().rangeInt(0, static_cast<int>(left.size())));
    out = left[i];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  };
  if (skinInts.size() < 3)
    log::warning("looks", "only " + std::to_string(skinInts.size()) + " looks for the computer to draw from");
  int look = 0;
  if (draw(look)) s.setInt(keys::whatPl1, look);
  if (draw(look)) s.setInt(keys::whatPl2, look);
  // Zero means player 2 has not been through a first match. The other branch sets it to 2, so from
  // the next draw on the computer gets a look here.
  if (s.getInt(keys::TekseferP2kiyafet) != 0) {
    if (draw(look)) {
      skinIntBot = look;
      s.setInt(keys::whatBot, look);
    }
  } else {
    // The very first match: player 2 starts in the plain look.
    s.setInt(keys::TekseferP2kiyafet, 2);
    s.setInt(keys::DressNumber2, looks::kPlain);
  }
}

void randomSkinSet::dressFigures() {
  for (auto [skin, look] : {std::pair{&skinControlP1, skinInt1}, {&skinControlP2, skinInt2},
                            {&skinControlBot, skinIntBot}})
    if (SkinControl* sc = skin->get()) {
      // SetSkin takes its look from whatSkin, so the field has to be set first.
      sc->whatSkin = look;
      sc->SetSkin();
    }
}

// Picks the anchor list by precedence: end-room figure once the round is decided, then boxer, then
// avatar hub, then avatar body. A missing owner gives an empty list, which makes placeCostume
// place nothing.
std::vector<Ref<GameObject>> randomSkinSet::anchorsOf(int figure) const {
  const GameControl* gc = gameControl.get();
  const GameControlBoxing* box = GameControlBoxingx.get();
  const bool decided = (gc && gc->inDead) || (box && box->inDead);
  if (decided) {
    const endRoomControl* room = (figure == kPlayer1   ? APR_PlayerP1EndRoom
                                  : figure == kPlayer2 ? APR_PlayerP2EndRoom
                                                       : APR_PlayerBOTEndRoom)
                                     .get();
    if (!room) return {};
    return figure == kPlayer1 ? room->BodyParts : figure == kPlayer2 ? room->BodyPartsP2 : room->BodyPartsBOR;
  }
  if (box) {
    const SkinControlBoxing* boxer = (figure == kPlayer1 ? skinControlP1BOX : skinControlP2BOX).get();
    // The computer has no anchors in the boxing scene, even though the second boxer may be played
    // by it.
    return boxer && figure != kComputer ? boxer->BodyParts : std::vector<Ref<GameObject>>{};
  }
  if (anchorsOnHub(storedGame(prefs()))) {
    const PlayerSettings* hub =
        (figure == kPlayer1 ? APR_PlayerP1setting : figure == kPlayer2 ? APR_PlayerP2setting : APR_PlayerBOTsetting)
            .get();
    return hub ? hub->BodyParts : std::vector<Ref<GameObject>>{};
  }
  const SkinControl* sc = (figure == kPlayer1 ? skinControlP1 : figure == kPlayer2 ? skinControlP2 : skinControlBot).get();
  // The body controller is looked up on the object that carries the SkinControl, so both must sit
  // on the same one.
  const APRController* body = sc ? sc->gameObject().getComponent<APRController>() : nullptr;
  return body ? body->BodyParts : std::vector<Ref<GameObject>>{};
}

void randomSkinSet::placeCostume(int look, const std::vector<Ref<GameObject>>& anchors) {
  auto clone = [&](const Ref<GameObject>& templ, size_t slot, bool snapped) {
    GameObject* t = templ.get();
    // A set longer than the anchor list, or an empty slot on either side, loses just those parts;
    // the rest are still placed.
    GameObject* anchor = slot < anchors.size() ? anchors[slot].get() : nullptr;
    if (!t || !anchor) return;
    GameObject* part = instantiate(*t, &anchor->transform());
    Transform& p = part->transform();
    // Snapped parts sit exactly on the anchor. The others carry the template's own local offset,
    // turn and size over to the new parent.
    if (snapped) {
      p.setLocalPosition(Vec3(0));
      p.setLocalRotation(quat::identity);
      p.setLocalScale(Vec3(1));
    } else {
      p.setLocalPosition(t->transform().localPosition());
      p.setLocalRotation(t->transform().localRotation());
      p.setLocalScale(t->transform().localScale());
    }
    // Switches the clone on whatever state the template is kept in.
    part->setActive(true);
  };
  auto cloneAll = [&](const std::vector<Ref<GameObject>>& set, bool snapped) {
    for (size_t i = 0; i < set.size(); ++i) clone(set[i], i, snapped);
  };
  switch (look) {
    case 0: cloneAll(Kostum2Unicorn, true); break;
    // The bear is a single piece and goes on anchor 0, whereas the other costumes spread over as
    // many anchors as they have parts.
    case 1: clone(Kostum1Bear, 0, false); break;
    case 2: cloneAll(Kostum3Robo, true); break;
    case 3: cloneAll(Kostum4Dino, true); break;
    case 4: cloneAll(Kostum5Plumbo, false); break;
    case 5: cloneAll(Kostum6Cubrik, true); break;
    default: break;
  }
}

void randomSkinSet::CostumeTime() {
  SettingsStore& s = prefs();
  // Without player 1's choice nothing is placed for anyone, the computer included.
  if (s.getInt(keys::ifSelectDress) != 1) return;
  const int p1 = s.getInt(keys::DressNumber, looks::kPlain);
  if (looks::isCostume(p1)) placeCostume(p1, anchorsOf(kPlayer1));
  const int p2 = s.getInt(keys::DressNumber2, looks::kPlain);
  // The same conditions as costumeGatesHold(2). They have to stay in step, because a figure hides
  // its body on that answer and counts on the parts arriving here.
  if (s.getInt(keys::ifSelectDress2) == 1 && s.getInt(keys::inBot) == 0 && looks::isCostume(p2))
    placeCostume(p2, anchorsOf(kPlayer2));
  if (inBoxingScene()) return;
  if (rnd().rangeInt(0, kComputerCostumeOdds) == kComputerCostumeHit) {
    // The computer's costume numbers: 0 the bear, 1 the unicorn, then as the looks.
    static constexpr int kLookOfNumber[] = {1, 0, 2, 3, 4, 5};
    // Number 0 maps to look 1, the bear, and number 1 to look 0, the unicorn. The draw is separate
    // from skinIntBot, so the parts go over whatever look the figure already wears.
    placeCostume(kLookOfNumber[rnd().rangeInt(0, 6)], anchorsOf(kComputer));
  }
}

}  // namespace pd
