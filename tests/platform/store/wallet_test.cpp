// Counters in the settings file: the wallet's bounds, 64-bit stored values,
// and two running copies paying into one wallet.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/settings_store.h"
#include "tests/support/store_files.h"

using namespace pd;
using pd::testing::TempDir;

// Each case may put a raw value in the file, opens the store, applies one operation, then checks
// the result three ways: as returned, as read by getInt, and as stored. Reading clamps to the int
// range without touching the file, earning clamps the new balance to 0 through INT_MAX, and a
// refused spend writes nothing.
TEST(Wallet, ChangesStayWithinBoundsAndReadTheStoredValue) {
  enum class Op { Read, Earn, Spend };
  struct Case {
    const char* name;
    std::optional<long long> stored;  // as the file holds it
    Op op;
    int amount;
    int reads;                        // getInt afterwards
    bool charged;                     // Spend only
    std::optional<long long> inFile;  // afterwards
  };
  // So near the 64-bit limit that adding 10 would overflow even a long long.
  constexpr long long kHuge = 9223372036854775800LL;  // 2^63 - 8
  // In the first row 2147483640 + 10 is 3 above INT_MAX and is cut to it. A negative wallet counts
  // as 0 before earning, so 10 gives 10. Spending from the 64-bit value starts from INT_MAX, which
  // leaves 2147483637 in the file.
  const Case cases[] = {
      {"a won round near the top stops at the top", 2147483640, Op::Earn, 10, INT_MAX, false, INT_MAX},
      {"a full wallet stays full", INT_MAX, Op::Earn, 10, INT_MAX, false, INT_MAX},
      {"the first coins", std::nullopt, Op::Earn, 10, 10, false, 10},
      {"a 64-bit value reads as the top, unchanged in the file", kHuge, Op::Read, 0, INT_MAX, false, kHuge},
      {"a value far below reads as the bottom", LLONG_MIN, Op::Read, 0, INT_MIN, false, LLONG_MIN},
      {"earning on a 64-bit value stops at the top", kHuge, Op::Earn, 10, INT_MAX, false, INT_MAX},
      {"earning on a negative wallet starts from nothing", -2147483626, Op::Earn, 10, 10, false, 10},
      {"a negative change stops at nothing", 5, Op::Earn, -10, 0, false, 0},
      {"spending within the balance", 100, Op::Spend, 30, 70, true, 70},
      {"spending all of it", 100, Op::Spend, 100, 0, true, 0},
      {"spending one more than the balance", 100, Op::Spend, 101, 100, false, 100},
      {"spending from no wallet", std::nullopt, Op::Spend, 1, 0, false, std::nullopt},
      {"spending from a negative wallet", -50, Op::Spend, 10, -50, false, -50},
      {"spending from a 64-bit value", kHuge, Op::Spend, 10, INT_MAX - 10, true, INT_MAX - 10},
      {"a negative price is refused", 100, Op::Spend, -10, 100, false, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string file = dir.file("settings.db");
    // Without a stored value the key is absent, and a refused spend must not create it.
    if (c.stored) {
      ASSERT_TRUE(pd::testing::putRawInt(file, "moneyPR", *c.stored));
    }
    auto s = SettingsStore::open(file).store;
    ASSERT_TRUE(s);
    // Stays false for reads and earnings, as their rows expect.
    bool charged = false;
    if (c.op == Op::Earn) {
      EXPECT_EQ(s->addInt("moneyPR", c.amount), c.reads);
    } else if (c.op == Op::Spend) {
      charged = s->spendInt("moneyPR", c.amount);
    }
    EXPECT_EQ(charged, c.charged);
    EXPECT_EQ(s->getInt("moneyPR"), c.reads);
    // Closed before the file is read behind its back.
    s.reset();
    // The raw 64-bit value, which getInt would have clamped.
    EXPECT_EQ(pd::testing::rawInt(file, "moneyPR"), c.inFile);
  }
}

TEST(Wallet, TwoRunningCopiesPayingIntoOneWalletLoseNothing) {
  TempDir dir;
  const std::string file = dir.file("settings.db");
  // This store is gone at the end of the statement, so the forked copies inherit no open SQLite
  // connection.
  SettingsStore::open(file).store->setInt("moneyPR", 20);
  constexpr int kRounds = 100;
  const int pay[2] = {3, 7};
  // Both copies have read the wallet before either pays: the reads a copy
  // holds from its start are exactly what must not decide the total.
  int ready[2], go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  pid_t copies[2];
  for (int i = 0; i < 2; ++i) {
    copies[i] = fork();
    ASSERT_GE(copies[i], 0);
    if (copies[i] == 0) {
      // A copy that kept this end would wait for its own pipe to close and never start.
      close(go[1]);
      auto s = SettingsStore::open(file).store;
      char c = 1;
      // Reports only once its store is open, then waits for end of file, which read gives as 0. No
      // byte is sent: one close in the parent starts both copies.
      if (!s || write(ready[1], &c, 1) != 1 || read(go[0], &c, 1) != 0) _exit(2);
      for (int r = 0; r < kRounds; ++r) s->addInt("moneyPR", pay[i]);
      _exit(0);
    }
  }
  char c;
  // One byte from each copy; the start must not be given before both are ready.
  for (int i = 0; i < 2; ++i) ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(go[1]);  // both go
  for (pid_t p : copies) {
    int status = 0;
    waitpid(p, &status, 0);
    // A copy that failed to open or to signal exits with 2 and fails here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (int fd : {ready[0], ready[1], go[0]}) close(fd);
  // 20 + 100 * (3 + 7) = 1020. Copies that added to a balance they remembered would overwrite each
  // other and end lower, down to 720 if just the second one's payments counted.
  EXPECT_EQ(SettingsStore::open(file).store->getInt("moneyPR"), 20 + kRounds * (pay[0] + pay[1]));
}

TEST(Wallet, TheObserverHearsEveryCounterChangeAndNoRefusedOne) {
  for (bool onFile : {true, false}) {
    SCOPED_TRACE(onFile ? "on a file" : "in memory");
    TempDir dir;
    auto s = onFile ? SettingsStore::open(dir.file("settings.db")).store : SettingsStore::inMemory();
    ASSERT_TRUE(s);
    std::vector<std::pair<std::string, int>> heard;
    s->setWriteObserver([&](const std::string& key, const SettingsStore::Value* v) {
      // A null value is passed over; std::get throws if the value is not an int.
      if (v) heard.emplace_back(key, std::get<int>(*v));
    });
    s->addInt("moneyPR", 30);
    // One more than the balance of 30, so it is refused and must not be heard.
    EXPECT_FALSE(s->spendInt("moneyPR", 31));
    EXPECT_TRUE(s->spendInt("moneyPR", 30));
    // The observer is given the new balance, 30 and then 0, not the amount of the change.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"moneyPR", 30}, {"moneyPR", 0}}));
  }
}
