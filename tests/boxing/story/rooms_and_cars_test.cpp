// The fight rooms' history in the store and the background cars, on small
// fixtures of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boxing/car_control.h"
#include "boxing/room_control.h"
#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {

class Rooms : public ::testing::Test {
 protected:
  HeadlessRunner run;
  Engine& e = run.engine();
  roomControlBoxing* rooms = nullptr;

  void SetUp() override { log::setPrintLevel(log::Level::Error); }
  // Rooms 0..count-1, all off; the store's history as given.
  void build(int count, std::vector<int> history) {
    const char* keys[] = {keys::whatLastRoom1, keys::whatLastRoom2, keys::whatLastRoom3};
    for (size_t i = 0; i < history.size(); ++i) e.store().setInt(keys[i], history[i]);
    GameObject* root = e.createObject("FightRooms");
    rooms = root->addComponent<roomControlBoxing>();
    for (int i = 0; i < count; ++i) {
      GameObject* r = e.createObject("Room" + std::to_string(i), &root->transform());
      r->setActive(false);
      rooms->rooms.emplace_back(r);
      rooms->roomsint.push_back(i);
    }
    run.frames(3);
  }
  std::vector<int> shown() const {
    std::vector<int> on;
    for (size_t i = 0; i < rooms->rooms.size(); ++i)
      if (rooms->rooms[i]->activeSelf()) on.push_back(static_cast<int>(i));
    return on;
  }
  std::vector<int> stored() {
    return {e.store().getInt(keys::whatLastRoom1), e.store().getInt(keys::whatLastRoom2),
            e.store().getInt(keys::whatLastRoom3)};
  }
};

// The first boxing match: three drawn rooms stand for the history and are
// left out; the store then holds the second and third drawn and the shown.
TEST_F(Rooms, TheFirstMatchDrawsAHistoryOfThreeAndShowsAnotherRoom) {
  build(8, {});
  const std::vector<int> on = shown();
  ASSERT_EQ(on.size(), 1u);
  const int r = on[0];
  EXPECT_EQ(rooms->currentRoom, r);
  const std::vector<int> now = stored();
  EXPECT_EQ(now[2], r);
  EXPECT_NE(now[0], now[1]);
  for (int last : {now[0], now[1]}) EXPECT_NE(last, r);
  EXPECT_EQ(rooms->roomsint.size(), 5u) << "three drawn rooms left out";
}

TEST_F(Rooms, AHistoryOfTwoFiveSevenShowsAnotherRoomAndShiftsIn) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    e.random().seed(seed);
    if (rooms) e.destroy(&rooms->gameObject());
    run.frames(1);
    build(8, {2, 5, 7});
    const std::vector<int> on = shown();
    ASSERT_EQ(on.size(), 1u);
    const std::vector<int> allowed = {0, 1, 3, 4, 6};
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), on[0]), allowed.end()) << on[0];
    EXPECT_EQ(stored(), (std::vector<int>{5, 7, on[0]}));
  }
}

struct BadHistory {
  const char* name;
  int rooms;
  std::vector<int> history;
  std::vector<int> mayShow;
};

class RoomHistories : public Rooms, public ::testing::WithParamInterface<BadHistory> {};

// A history that would leave nothing to choose keeps its last room; stored
// rooms that are no rooms here change nothing.
TEST_P(RoomHistories, AlwaysShowOneRoomOfThoseLeft) {
  const BadHistory& c = GetParam();
  build(c.rooms, c.history);
  const std::vector<int> on = shown();
  ASSERT_EQ(on.size(), 1u);
  EXPECT_NE(std::find(c.mayShow.begin(), c.mayShow.end(), on[0]), c.mayShow.end()) << on[0];
  EXPECT_EQ(stored()[2], on[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, RoomHistories,
    ::testing::Values(BadHistory{"ThreeRoomsAllInTheHistory", 3, {0, 1, 2}, {2}},
                      BadHistory{"TwoRoomsOneTwice", 2, {1, 1, 0}, {0, 1}},
                      BadHistory{"OutsideTheRooms", 4, {-3, 9, 1}, {0, 2, 3}}),
    [](const ::testing::TestParamInfo<BadHistory>& i) { return i.param.name; });

class Cars : public ::testing::Test {
 protected:
  HeadlessRunner run;
  Engine& e = run.engine();

  void SetUp() override { log::setPrintLevel(log::Level::Error); }
  carControlBoxing* build(bool withCars, bool withPlaces, float every) {
    GameObject* root = e.createObject("BackgroundCars");
    auto* c = root->addComponent<carControlBoxing>();
    if (withCars) {
      GameObject* car = e.createObject("CarTemplate", &root->transform());
      car->setActive(false);
      c->cars.emplace_back(car);
    }
    if (withPlaces) c->spawnPoses.emplace_back(&e.createObject("Place")->transform());
    c->spawnTime = every;
    return c;
  }
  int clones() {
    int n = 0;
    for (const auto& g : e.objects())
      if (g->name.rfind("CarTemplate", 0) == 0 && g->activeSelf() && !g->transform().parent()) ++n;
    return n;
  }
};

// Cars every 4 s, each gone 6 s after its clone: two overlap, never three.
TEST_F(Cars, EachCloneIsGoneSixSecondsAfterItCameEvenWhenTheNextCameEarlier) {
  build(true, true, 4);
  run.seconds(4.1f);
  EXPECT_EQ(clones(), 1);
  run.seconds(4);  // 8.1 s: the second came, the first still passes
  EXPECT_EQ(clones(), 2);
  run.seconds(2);  // 10.1 s: the first is gone
  EXPECT_EQ(clones(), 1);
}

TEST_F(Cars, WithoutTemplatesOrPlacesNoCarComes) {
  build(false, true, 1);
  build(true, false, 1);
  run.seconds(3);
  EXPECT_EQ(clones(), 0);
}

}  // namespace
