// Whole boxing matches with the story option on: every round draws its
// twist and its fight room, and the matches still run to the end room.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "boxing/game_story.h"
#include "boxing/room_control.h"
#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "tests/support/match_play.h"

using namespace pd;
using pd::testing::MatchLog;
using pd::testing::MatchPlay;

namespace {

// What each load of the scene drew, read once its room is on.
struct Rounds {
  // Filled together, so the same index in both is the same round.
  std::vector<int> twists, rooms;
  int seenLoad = -1;
};

// The frame hook keeps a reference to seen, so the caller's Rounds must outlive the play.
MatchPlay storyMatch(uint64_t seed, bool againstComputer, Rounds& seen) {
  MatchPlay p;
  p.game = 9;
  p.againstComputer = againstComputer;
  p.seed = seed;
  p.prepare = [](Engine& e) { e.store().setInt(keys::storyType, 1); };
  p.eachFrame = [&seen](Engine& e) {
    const int load = e.scenes().loadCount();
    // The hook runs on every frame; this keeps a load that is already recorded from being added
    // again.
    if (load == seen.seenLoad) return;
    const auto* story = e.findObjectOfType<gameStoryBoxing>();
    const auto* rooms = e.findObjectOfType<roomControlBoxing>();
    // Leaves seenLoad alone, so the same load is tried again next frame until its story and room
    // exist and a room is chosen.
    if (!story || !rooms || rooms->currentRoom < 0) return;
    seen.seenLoad = load;
    seen.twists.push_back(story->whatStory);
    seen.rooms.push_back(rooms->currentRoom);
  };
  return p;
}

// Compares each round with up to three before it. Rooms 4, 1, 2, 4 fail at the last round, while
// 4, 1, 2, 3, 4 pass, since the two 4s are four rounds apart.
void expectNoRoomOfTheLastThree(const std::vector<int>& rooms) {
  for (size_t i = 1; i < rooms.size(); ++i)
    for (size_t back = 1; back <= 3 && back <= i; ++back)
      EXPECT_NE(rooms[i], rooms[i - back]) << "round " << i << " repeats the room of " << back << " rounds before";
}

TEST(BoxingStoryMatches, ForTwoOverTenSeedsEveryTwistShowsAndNoRoomComesBackWithinFour) {
  log::setPrintLevel(log::Level::Warning);
  std::set<int> twists;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // New for each seed, so the room rule is checked within one match, while the twists gather
    // over all ten.
    Rounds seen;
    MatchLog m = pd::testing::playMatches(storyMatch(seed, false, seen));
    ASSERT_EQ(m.matchesEnded, 1);
    EXPECT_TRUE(m.settledInEndRoom);
    EXPECT_TRUE((m.finalP1 == 2) != (m.finalP2 == 2)) << m.finalP1 << "-" << m.finalP2;
    EXPECT_EQ(static_cast<int>(seen.twists.size()), m.roundsP1 + m.roundsP2) << "one draw per round";
    for (int t : seen.twists) {
      EXPECT_GE(t, 0);
      EXPECT_LT(t, gameStoryBoxing::Count);
      twists.insert(t);
    }
    expectNoRoomOfTheLastThree(seen.rooms);
  }
  // Each twist was checked to lie from 0 to Count - 1, so a set of Count different values must
  // hold every one.
  EXPECT_EQ(twists.size(), static_cast<size_t>(gameStoryBoxing::Count)) << "every twist in ten matches";
}

TEST(BoxingStoryMatches, AgainstTheComputerTheMatchEndsAtTwoRounds) {
  log::setPrintLevel(log::Level::Warning);
  Rounds seen;
  MatchLog m = pd::testing::playMatches(storyMatch(3, true, seen));
  ASSERT_EQ(m.matchesEnded, 1);
  EXPECT_TRUE(m.settledInEndRoom);
  EXPECT_TRUE((m.finalP1 == 2) != (m.finalP2 == 2)) << m.finalP1 << "-" << m.finalP2;
  // An empty list of rooms would pass the repeat check below, so this first shows that draws were
  // recorded at all.
  EXPECT_FALSE(seen.twists.empty());
  expectNoRoomOfTheLastThree(seen.rooms);
}

}  // namespace
