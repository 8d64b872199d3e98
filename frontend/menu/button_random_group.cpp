/*
 * Deals the cards onto the start points from a random first card and keeps them in one list whose
 * index is the point a card stands on. Each arrow rotates that list by one, then moves and resizes
 * the cards from their new indexes. The arrows rely on start having filled the list and do nothing
 * while it is empty.
 */
#include "frontend/menu/button_random_group.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

namespace {
const Vec3 kBackScale(0.4528194f, 0.4359062f, 0.3497466f);
constexpr float kFrontScale = 0.75f;
constexpr int kFrontAtStart = 5, kFrontAfterRight = 3, kFrontAfterLeft = 5;
}  // namespace

void ButtonRandomGroup::registerMethods(MethodTable& m) {
  m.add("RightArrow", [this] { RightArrow(); });
  m.add("LeftArrow", [this] { LeftArrow(); });
}

// Every list should hold ten; shorter scene lists shrink the carousel.
int ButtonRandomGroup::slots() const {
  // The shortest list sets the count, so an index below it is valid in all three: sizes 10, 10 and
  // 8 give 8.
  const size_t n = std::min({SpawnGameInfo.size(), StartGamePoint.size(), GamePoint.size()});
  return static_cast<int>(n);
}

void ButtonRandomGroup::start() {
  const int n = slots();
  if (n != kCards || StartGamePoint.size() != GamePoint.size())
    log::warning("menu", "the card carousel expects ten cards and ten of each point; it uses " + std::to_string(n));
  if (n == 0) return;
  newPosition.assign(static_cast<size_t>(n), nullptr);
  // The remainder keeps the cursor within the cards in use; with n = 10, a cursor of 8 deals cards
  // 8, 9, 0, 1 and so on, each once.
  sayisay = rnd().rangeInt(0, static_cast<int>(StartGamePoint.size())) % n;
  for (int i = 0; i < n; ++i) {
    GameObject* card = SpawnGameInfo[static_cast<size_t>(sayisay)].get();
    Transform* point = StartGamePoint[static_cast<size_t>(i)].get();
    if (card && point) card->transform().setPosition(point->position());
    newPosition[static_cast<size_t>(i)] = card;
    if (card && i == kFrontAtStart) card->transform().setLocalScale(Vec3(kFrontScale));
    sayisay = (sayisay + 1) % n;
  }
}

// The list names the card at each point, so turning it turns every card.
void ButtonRandomGroup::RightArrow() {
  if (newPosition.empty()) return;
  // The last card wraps to point 0 and the others move up one: A B C becomes C A B.
  std::rotate(newPosition.rbegin(), newPosition.rbegin() + 1, newPosition.rend());
  placeAll();
  sizeAll(kFrontAfterRight);
}

void ButtonRandomGroup::LeftArrow() {
  if (newPosition.empty()) return;
  std::rotate(newPosition.begin(), newPosition.begin() + 1, newPosition.end());
  placeAll();
  sizeAll(kFrontAfterLeft);
}

void ButtonRandomGroup::placeAll() {
  for (size_t i = 0; i < newPosition.size() && i < GamePoint.size(); ++i)
    if (GameObject* card = newPosition[i].get(); card && GamePoint[i]) card->transform().setPosition(GamePoint[i]->position());
}

void ButtonRandomGroup::sizeAll(int front) {
  // Every card shrinks first, since the one enlarged before has moved to another index.
  for (const Ref<GameObject>& card : newPosition)
    if (card) card->transform().setLocalScale(kBackScale);
  if (front < static_cast<int>(newPosition.size()))
    if (GameObject* card = newPosition[static_cast<size_t>(front)].get()) card->transform().setLocalScale(Vec3(kFrontScale));
}

}  // namespace pd
