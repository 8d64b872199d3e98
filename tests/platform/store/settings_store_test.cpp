/*
 * Checks that settings outlive the store that wrote them: after a plain reopen, after a damaged
 * file was moved aside, and after the writing process was killed. Each test has its own temporary
 * directory and proves persistence by opening the same path again. The kill test forks a child
 * that writes without end and reports each finished round through a pipe.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "tests/support/store_files.h"

using namespace pd;
namespace fs = std::filesystem;

using pd::testing::TempDir;

TEST(SettingsStore, TypedValuesDefaultsAndDeletePersistAcrossReopen) {
  TempDir dir;
  std::string file = (dir.path / "s.db").string();
  {
    // The enclosing block closes this store, so what the second one returns was read from the
    // file.
    auto s = SettingsStore::open(file).store;
    EXPECT_EQ(s->getInt("moneyPR", 5), 5);
    s->setInt("moneyPR", 120);
    s->setString("JoystickLeftRightSC", "False");
    s->setInt("gone", 1);
    s->deleteKey("gone");
    EXPECT_EQ(s->getString("moneyPR", "x"), "x") << "reading the other type gives the default";
  }
  auto s = SettingsStore::open(file).store;
  EXPECT_EQ(s->getInt("moneyPR"), 120);
  EXPECT_EQ(s->getString("JoystickLeftRightSC"), "False");
  EXPECT_FALSE(s->hasKey("gone"));
  EXPECT_EQ(s->getInt("p1Rounds", -3), -3);
}

TEST(SettingsStore, CorruptFileIsMovedAsideAndPlayStartsFromDefaults) {
  TempDir dir;
  std::string file = (dir.path / "s.db").string();
  {
    std::ofstream out(file, std::ios::binary);
    out << "this is not a database, just forty-odd bytes of junk......";
    for (int i = 0; i < 4096; ++i) out.put(static_cast<char>(i * 31));
  }
  // Compared with the count from before, so errors logged by earlier tests do not matter.
  int errors = log::count(log::Level::Error);
  auto s = SettingsStore::open(file).store;
  EXPECT_GT(log::count(log::Level::Error), errors);
  EXPECT_TRUE(fs::exists(file + ".corrupt"));
  EXPECT_FALSE(s->hasKey("moneyPR"));
  s->setInt("moneyPR", 10);
  auto again = SettingsStore::open(file).store;
  EXPECT_EQ(again->getInt("moneyPR"), 10);
}

TEST(SettingsStore, NoWriteThatReturnedIsLostWhenTheProcessIsKilled) {
  TempDir dir;
  std::string file = (dir.path / "s.db").string();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    auto s = SettingsStore::open(file).store;
    for (int i = 0;; ++i) {
      // Both writes come before the report, so a number the parent has read vouches for this key
      // and the counter.
      s->setInt("moneyPR", i);
      s->setString("k" + std::to_string(i), "v");
      // Only now does the parent learn the writes returned.
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  // The drain loop below ends at end of file, which cannot come while the parent holds a write end
  // itself.
  close(fds[1]);
  int last = -1, v;
  while (last < 300 && read(fds[0], &v, sizeof v) == sizeof v) last = v;
  // SIGKILL cannot be caught, so the child gets no chance to flush or close anything.
  kill(child, SIGKILL);
  // Drain what the child reported before it died.
  while (read(fds[0], &v, sizeof v) == sizeof v) last = v;
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // Shows that the child was still writing when killed and had not quit over a failed write.
  ASSERT_TRUE(WIFSIGNALED(status));

  auto s = SettingsStore::open(file).store;
  // At least, not equal: a child that last reported 300 may have stored 301 before it died.
  EXPECT_GE(s->getInt("moneyPR", -1), last);
  for (int i = 0; i <= last; ++i) ASSERT_TRUE(s->hasKey("k" + std::to_string(i))) << i;
}
