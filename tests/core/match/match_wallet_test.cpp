// A won round pays into the wallet as the file holds it, and a full wallet
// stays full.
#include "core/keys/store_keys.h"
#include "tests/core/match/match_fixture.h"
#include "tests/support/store_files.h"

namespace pd::test {
namespace {

TEST_F(PartyMatch, AWonRoundPaysIntoTheStoredWalletWithinItsBounds) {
  struct Case {
    long long stored;
    int after;
  };
  for (Case c : {Case{2147483640, 2147483647}, Case{9223372036854775800LL, 2147483647}, Case{-2147483626, 10}}) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    pd::testing::TempDir dir;
    const std::string file = dir.file("settings.db");
    ASSERT_TRUE(pd::testing::putRawInt(file, "moneyPR", c.stored));
    engine().setStore(SettingsStore::open(file).store);
    load(2, 0);  // slicer, two players
    toFight();
    gc().player1PointCheck();
    runner.seconds(2.1f);
    EXPECT_EQ(store().getInt(keys::moneyPR), c.after);
    EXPECT_EQ(pd::testing::rawInt(file, "moneyPR"), c.after);
    engine().setStore(nullptr);
  }
}

}  // namespace
}  // namespace pd::test
