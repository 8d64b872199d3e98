// Opening settings files of every kind the game meets: held by another
// program, empty, damaged, foreign, not a file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "tests/support/store_files.h"

using namespace pd;
using pd::testing::TempDir;
namespace fs = std::filesystem;
using Outcome = SettingsStore::OpenOutcome;
using namespace std::chrono_literals;

namespace {

// A second process with the file open through SQLite, writing "fromOther"
// inside a transaction it holds until told (or for `holdFor`).
class OtherProgram {
 public:
  enum class Lock { WriteTransaction, Exclusive };

  // Forks, then waits until the child reports that it has the lock and an uncommitted write, so
  // the file is held by the time the constructor returns. A `holdFor` of zero holds until
  // finish().
  OtherProgram(const std::string& file, Lock lock, std::chrono::milliseconds holdFor) {
    // `ready` carries one byte from child to parent; `release` carries none, its closing is the
    // message.
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      // Were this end left open in the child, its own read on `release` would never reach end of
      // file.
      close(release[1]);
      sqlite3* db = nullptr;
      // BEGIN IMMEDIATE takes the write lock at once instead of at the first write. Exclusive
      // locking mode also keeps the file locks between transactions.
      const char* take = lock == Lock::Exclusive ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE";
      // The insert needs a prefs table with four columns, so the file must have been seeded;
      // otherwise the child exits and holding() is false.
      if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
          sqlite3_exec(db, take, nullptr, nullptr, nullptr) != SQLITE_OK ||
          sqlite3_exec(db, "INSERT OR REPLACE INTO prefs VALUES('fromOther', 0, 1, NULL)", nullptr, nullptr, nullptr) !=
              SQLITE_OK)
        _exit(1);
      char c = 1;
      if (write(ready[1], &c, 1) != 1) _exit(1);
      // End of file makes read return 0, which means let go and commit; just an error, below 0,
      // gives up.
      if (holdFor.count() > 0)
        std::this_thread::sleep_for(holdFor);
      else if (read(release[0], &c, 1) < 0)
        _exit(1);
      // _exit skips the exit handlers and stream buffers inherited from the test process. The code
      // tells finish() whether the commit worked.
      _exit(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1);
    }
    // Without this the read below would hang if the child died before reporting, because the
    // parent itself would keep the pipe open.
    close(ready[1]);
    close(release[0]);
    release_ = release[1];
    char c;
    holding_ = read(ready[0], &c, 1) == 1;
    close(ready[0]);
  }
  ~OtherProgram() { finish(); }

  bool holding() const { return holding_; }
  pid_t pid() const { return pid_; }
  // Lets go (if still holding) and returns whether the program committed.
  bool finish() {
    // Covers a failed pipe or fork as well as a second call, such as the destructor's after an
    // explicit finish(); the second call returns false.
    if (pid_ <= 0) return false;
    // Has to come before waitpid: a child that holds until told would otherwise never exit.
    close(release_);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool holding_ = false;
};

std::string bytesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The stream closes at the end of the statement, so the bytes are
// written out on return.
void writeBytes(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The player's progress every held file starts with.
void seed(const std::string& file) {
  // Goes out of scope on return, so the seeding store no longer has the file open when another
  // program takes it.
  auto s = SettingsStore::open(file).store;
  ASSERT_TRUE(s);
  s->setInt("moneyPR", 630);
  s->setInt("DressNumber", 4);
  s->setString("JoystickLeftRightSC", "False");
}

bool hasSeed(SettingsStore& s) {
  return s.getInt("moneyPR") == 630 && s.getInt("DressNumber") == 4 && s.getString("JoystickLeftRightSC") == "False";
}

}  // namespace

namespace pd {
// Lives in pd so that GoogleTest finds it by argument lookup. The names are indexed by enum value
// and must keep the order of the enum.
void PrintTo(Outcome o, std::ostream* os) {
  const char* names[] = {"Opened", "MovedAside", "Busy", "Unusable"};
  *os << names[static_cast<int>(o)];
}
}  // namespace pd

TEST(SettingsOpen, EachKindOfFileEndsInItsOutcomeAndNothingEarnedIsLost) {
  enum class Other { None, BriefWrite, HeldLock };
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    Other other;
    Outcome outcome;
    const char* problemSays;  // in the player's line when no store comes back
  };
  const Case cases[] = {
      {"busy: a write transaction that ends within the wait", seed, Other::BriefWrite, Outcome::Opened, ""},
      {"locked: an exclusive lock held past the wait", seed, Other::HeldLock, Outcome::Busy, "still in use by"},
      {"zero-length", [](const std::string& f) { writeBytes(f, ""); }, Other::None, Outcome::Opened, ""},
      {"random bytes",
       [](const std::string& f) {
         std::string junk;
         // A formula instead of a random source gives the same bytes on every run: 0, 138, 25 and
         // so on.
         for (int i = 0; i < 5000; ++i) junk += static_cast<char>((i * 7919) % 251);
         writeBytes(f, junk);
       },
       Other::None, Outcome::MovedAside, ""},
      {"truncated",
       [](const std::string& f) {
         seed(f);
         auto s = SettingsStore::open(f).store;
         // The extra keys make the file grow, because one of 5000 bytes or less would come through
         // the cut below unchanged.
         for (int i = 0; i < 200; ++i) s->setString("k" + std::to_string(i), "value");
         // Closed first, so that no open store is working on the file while its bytes are read and
         // cut.
         s.reset();
         writeBytes(f, bytesOf(f).substr(0, 5000));
       },
       Other::None, Outcome::MovedAside, ""},
      {"another program's prefs table",
       [](const std::string& f) {
         // The table has the expected name but other columns; the name alone must not make it the
         // game's.
         pd::testing::sqlOn(f, "CREATE TABLE prefs(name TEXT, value TEXT); INSERT INTO prefs VALUES('a', 'b')");
       },
       Other::None, Outcome::Unusable, "another program's database"},
      {"another program's tables",
       [](const std::string& f) {
         pd::testing::sqlOn(f, "CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('a')");
       },
       Other::None, Outcome::Unusable, "another program's database"},
      {"a directory", [](const std::string& f) { fs::create_directory(f); }, Other::None, Outcome::Unusable,
       "is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string file = dir.file("settings.db");
    c.make(file);
    // A snapshot from before the open, to show later that a refused or damaged file kept its
    // bytes.
    const std::string before = fs::is_regular_file(file) ? bytesOf(file) : "";
    std::optional<OtherProgram> other;
    if (c.other != Other::None) {
      // If an assertion leaves the test early, the destructor still releases and reaps the child.
      other.emplace(file,
                    c.other == Other::HeldLock ? OtherProgram::Lock::Exclusive : OtherProgram::Lock::WriteTransaction,
                    c.other == Other::BriefWrite ? 500ms : 0ms);
      ASSERT_TRUE(other->holding());
    }
    const std::string otherPid = other ? "pid " + std::to_string(other->pid()) : "";
    // The counts below are to cover this one open.
    log::clearRecorded();

    // The brief write lasts 500 ms, well inside the 5 s wait; the held lock lasts until finish(),
    // so a short 400 ms wait is enough to run out.
    SettingsStore::Opened opened = SettingsStore::open(file, c.other == Other::HeldLock ? 400ms : 5000ms);
    EXPECT_EQ(opened.outcome, c.outcome);
    EXPECT_EQ(opened.store != nullptr, c.outcome == Outcome::Opened || c.outcome == Outcome::MovedAside);
    EXPECT_NE(opened.problem.find(c.problemSays), std::string::npos) << opened.problem;
    if (other) {
      // A brief write may already be over when the open starts; a held lock never is.
      const int lines = c.other == Other::HeldLock ? 1 : std::min(1, log::countContaining("is in use by"));
      // For a brief write `lines` is the count capped at 1, so no line or one passes, while two
      // fail as 2 against 1.
      EXPECT_EQ(log::countContaining("is in use by"), lines) << "one line saying who to close";
      EXPECT_EQ(log::countContaining(otherPid), lines);
      if (opened.store) {
        EXPECT_EQ(opened.store->getInt("fromOther"), 1) << "the open waited for the other's commit";
      } else {
        EXPECT_NE(opened.problem.find(otherPid), std::string::npos) << opened.problem;
      }
      // Ended here and not by the destructor: the commit must be in the file before the reopen
      // below, and its success is checked.
      ASSERT_TRUE(other->finish());
    }

    if (c.outcome == Outcome::MovedAside) {
      // Compared inside EXPECT_TRUE, so that a failure does not print the whole file.
      EXPECT_TRUE(bytesOf(file + ".corrupt") == before) << "the damaged file is kept as it was";
      EXPECT_EQ(log::countContaining("is unreadable; moved to"), 1);
      opened.store->setInt("moneyPR", 10);
      // Read through a second store, so the value has to come from the file and not from the first
      // store's memory.
      EXPECT_EQ(SettingsStore::open(file).store->getInt("moneyPR"), 10) << "the fresh store persists";
      continue;
    }
    EXPECT_FALSE(fs::exists(file + ".corrupt")) << "nothing is moved aside";
    if (c.outcome == Outcome::Unusable) {
      EXPECT_TRUE((fs::is_directory(file) ? "" : bytesOf(file)) == before) << "left as it was";
      continue;
    }
    opened.store.reset();
    // A zero wait, since by now nobody should be holding the file.
    auto after = SettingsStore::open(file, 0ms).store;
    ASSERT_TRUE(after);
    if (c.other != Other::None) {
      EXPECT_TRUE(hasSeed(*after));
      EXPECT_EQ(after->getInt("fromOther"), 1) << "the other program's write is kept too";
    } else {
      // The zero-length file is the case that ends here: it opens as a store without entries.
      EXPECT_TRUE(after->dump().empty());
    }
  }
}
