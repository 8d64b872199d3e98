// The partyduel executable itself, run as a person or a script would run
// it: its flags, its JSON lines and its exit status.
#include <gtest/gtest.h>
#include <unistd.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int status = -1;
  std::vector<std::string> lines;  // standard output
  std::string errors;              // standard error

  std::vector<std::string> events(const std::string& event) const {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.find("\"event\":\"" + event + "\"") != std::string::npos) out.push_back(l);
    return out;
  }
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fresh folder per test for stores and captured output; the process id
// keeps runs of other checkouts on the same machine apart.
fs::path scratch() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path dir = fs::path(::testing::TempDir()) /
                 ("partyduel_" + std::to_string(getpid()) + "_" + std::string(info->name()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Clears this run's folders when the program ends.
struct ScratchCleanup : ::testing::Environment {
  void TearDown() override {
    const std::string mine = "partyduel_" + std::to_string(getpid()) + "_";
    for (const auto& entry : fs::directory_iterator(::testing::TempDir()))
      if (entry.path().filename().string().rfind(mine, 0) == 0) fs::remove_all(entry.path());
  }
};
const auto* const kScratchCleanup = ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

// `cwd`: the working directory to start in; empty keeps the test's own.
RunResult partyduel(std::vector<std::string> args, const fs::path& dir, const fs::path& cwd = {}) {
  args.insert(args.begin(), {PD_PARTYDUEL, "--headless"});
  const fs::path out = dir / "stdout", err = dir / "stderr";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&files, cwd.c_str());
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  RunResult r;
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
    int st = 0;
    waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  posix_spawn_file_actions_destroy(&files);
  std::istringstream lines(slurp(out));
  for (std::string l; std::getline(lines, l);) r.lines.push_back(l);
  r.errors = slurp(err);
  return r;
}

// The line's place in the output; past the end when it is missing.
size_t lineAt(const RunResult& r, const std::string& line) {
  return static_cast<size_t>(std::find(r.lines.begin(), r.lines.end(), line) - r.lines.begin());
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

}  // namespace

TEST(PartyduelRun, SettingsPreloadQuietlyAndLaterWritesAreReported) {
  const fs::path dir = scratch();
  const std::string store = (dir / "store.db").string();
  RunResult first = partyduel({"--set", "moneyPR=500", "--scene", "2_GameScene", "--seconds", "1", "--store", store}, dir);
  ASSERT_EQ(first.status, 0) << first.errors;
  EXPECT_FALSE(first.events("store").empty()) << "the scene's own writes are reported";
  EXPECT_EQ(joined(first.events("store")).find("\"moneyPR\""), std::string::npos) << "a preload prints nothing";

  // The next run finds the 500 and the first paid round adds 10 to it.
  RunResult second = partyduel({"--game", "1", "--autoplay", "--seed", "5", "--store", store}, dir);
  ASSERT_EQ(second.status, 0) << second.errors;
  std::vector<std::string> money;
  for (const std::string& l : second.events("store"))
    if (l.find("\"key\":\"moneyPR\"") != std::string::npos) money.push_back(l);
  ASSERT_FALSE(money.empty()) << joined(second.lines);
  EXPECT_EQ(money.front(), R"({"event":"store","key":"moneyPR","value":510})");
  EXPECT_NE(joined(second.events("store")).find(R"({"event":"store","key":"JoystickLeftRightSC","value":"False"})"),
            std::string::npos)
      << "strings print as JSON strings";
}

// The pause panel's resume button can be pressed only while the game is
// paused: pressing it before and after the pause misses, in between it lands.
TEST(PartyduelRun, PressesClickWhatShowsAndReportWhatDoesNot) {
  const fs::path dir = scratch();
  RunResult r = partyduel({"--game", "1", "--seed", "1", "--seconds", "10", "--store", (dir / "store.db").string(),
                     "--press", "pausePanel/ResumeButton@3", "--press", "gamePanel/PauseButton@7", "--press",
                     "pausePanel/ResumeButton@8", "--press", "pausePanel/ResumeButton@9"},
                    dir);
  ASSERT_EQ(r.status, 0) << r.errors;
  const std::string missed = R"({"event":"press_missed","path":"pausePanel/ResumeButton"})";
  EXPECT_EQ(r.events("press_missed"), (std::vector<std::string>{missed, missed})) << r.errors;
  EXPECT_NE(r.errors.find("pressed 'pausePanel/ResumeButton' at 8.00 s"), std::string::npos) << r.errors;
}

TEST(PartyduelRun, EscapePausesTheMatch) {
  const fs::path dir = scratch();
  RunResult r = partyduel({"--game", "1", "--seed", "1", "--seconds", "9", "--store", (dir / "store.db").string(), "--key",
                     "Escape@7", "--press", "pausePanel/ResumeButton@8"},
                    dir);
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(r.events("press_missed").empty()) << "the pause panel shows after Escape\n" << r.errors;
}

TEST(PartyduelRun, TheBoxingSceneRunsWithAHeldKey) {
  const fs::path dir = scratch();
  RunResult r = partyduel({"--scene", "2_GameSceneBoxing", "--seconds", "30", "--key", "D@1:3", "--store",
                           (dir / "store.db").string()},
                          dir);
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.events("scene_load"), (std::vector<std::string>{R"({"event":"scene_load","scene":"2_GameSceneBoxing"})"}))
      << r.errors;
  EXPECT_EQ(r.events("summary").size(), 1u);
}

// A finger held on a hold button lands; one on a group the layout hides
// finds nothing to press.
TEST(PartyduelRun, APressHeldOnABoxingHoldButtonLandsWhereItShows) {
  const fs::path dir = scratch();
  RunResult r = partyduel({"--scene", "2_GameSceneBoxing", "--seconds", "4", "--set", "inBot=0", "--set",
                           "JoystickLeftRightSC=False", "--press", "ControlUIP1/ForwardButton@2:1", "--press",
                           "ControlUIP1Reverse/ForwardButton@2", "--store", (dir / "store.db").string()},
                          dir);
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.errors.find("pressed 'ControlUIP1/ForwardButton' at 2.00 s"), std::string::npos) << r.errors;
  EXPECT_EQ(r.events("press_missed"),
            (std::vector<std::string>{R"({"event":"press_missed","path":"ControlUIP1Reverse/ForwardButton"})"}));
}

// Boxing for two, started by the harness as the menu would and attached to
// a scene the store set up: both run to a match end at two rounds.
TEST(PartyduelRun, ABoxingMatchForTwoEndsStartedOrAttached) {
  const fs::path dir = scratch();
  RunResult started = partyduel(
      {"--game", "9", "--mode", "two", "--seed", "3", "--autoplay", "--store", (dir / "started.db").string()}, dir);
  RunResult attached = partyduel({"--autoplay", "--scene", "2_GameSceneBoxing", "--set", "inBot=0", "--seed", "3",
                                  "--store", (dir / "attached.db").string()},
                                 dir);
  for (const RunResult* r : {&started, &attached}) {
    ASSERT_EQ(r->status, 0) << r->errors;
    ASSERT_EQ(r->events("match_end").size(), 1u) << joined(r->lines);
    const std::vector<std::string> rounds = r->events("round");
    ASSERT_FALSE(rounds.empty());
    const std::string& last = rounds.back();
    EXPECT_TRUE(last.find("\"p1Rounds\":2") != std::string::npos || last.find("\"p2Rounds\":2") != std::string::npos)
        << last;
  }
}

TEST(PartyduelRun, TheDeviceStartsWithTheLanguageAndClockGiven) {
  const fs::path dir = scratch();
  RunResult r = partyduel({"--scene", "1_MenuScene", "--seconds", "2.5", "--store", (dir / "store.db").string(),
                     "--device-language", "German", "--clock", "2030-01-02 03:04:05"},
                    dir);
  ASSERT_EQ(r.status, 0) << r.errors;
  // Two whole real seconds later by the device's own clock.
  EXPECT_NE(r.errors.find("device language German, clock 2030-01-02 03:04:07"), std::string::npos) << r.errors;
}

// Started from the party scene with the menu's keys set by hand, the
// scripted players play the match the scene sets up, just as when the
// harness starts the match itself.
TEST(PartyduelRun, AttachedAutoplayPlaysTheMatchTheScenesStart) {
  const fs::path dir = scratch();
  RunResult attached = partyduel({"--autoplay", "--scene", "2_GameScene", "--set", "whatGame=1", "--set", "inBot=1", "--seed",
                            "5", "--store", (dir / "attached.db").string()},
                           dir);
  RunResult started = partyduel({"--game", "1", "--autoplay", "--seed", "5", "--store", (dir / "started.db").string()}, dir);
  ASSERT_EQ(attached.status, 0) << attached.errors;
  ASSERT_EQ(started.status, 0) << started.errors;
  ASSERT_EQ(attached.events("match_end").size(), 1u) << joined(attached.lines);
  EXPECT_EQ(attached.events("round"), started.events("round"));
  EXPECT_EQ(attached.events("match_end"), started.events("match_end"));
}

// The menu stores the hammer and two players before the party scene loads,
// and the scripted players play the match it starts to its end.
namespace {
void expectTwoPlayerHammerStartedAndPlayed(const RunResult& r) {
  const auto game = lineAt(r, R"({"event":"store","key":"whatGame","value":1})");
  const auto mode = lineAt(r, R"({"event":"store","key":"inBot","value":0})");
  const auto load = lineAt(r, R"({"event":"scene_load","scene":"2_GameScene"})");
  ASSERT_LT(game, mode) << joined(r.lines);
  ASSERT_LT(mode, load);
  ASSERT_EQ(r.events("match_end").size(), 1u) << joined(r.lines);
  EXPECT_LT(load, lineAt(r, r.events("match_end").front()));
}
}  // namespace

// From a fresh store, a person's way through the menu: the hammer's game
// button, player 2, play. The menu writes the game and the mode, and the
// scripted players play the two-player match it starts to its end.
TEST(PartyduelRun, AMatchStartedThroughTheMenuIsPlayedToItsEnd) {
  const fs::path dir = scratch();
  RunResult r = partyduel({"--autoplay", "--press", "MenuGameButton0@6", "--press", "AddPlayer2@6.5", "--press",
                           "PlayButton@7", "--seed", "3", "--store", (dir / "store.db").string()},
                          dir);
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(r.events("press_missed").empty()) << r.errors;
  expectTwoPlayerHammerStartedAndPlayed(r);
}

// Card 0 of the game select, for two players, started from a folder far
// from the program: the popup finds its preview beside the executable and
// the hammer match runs to its end.
TEST(PartyduelRun, AGameSelectPickPlaysItsPreviewFromAnyFolderAndItsMatchToTheEnd) {
  const fs::path dir = scratch();
  const std::vector<std::string> pick = {"--press", "AllGamesButton@6", "--press", "GameCard0@7", "--press",
                                         "PopupPlay2P@8", "--seed", "4"};
  std::vector<std::string> args = pick;
  args.insert(args.end(), {"--autoplay", "--store", (dir / "store.db").string()});
  RunResult r = partyduel(args, dir, dir);
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(r.events("press_missed").empty()) << r.errors;
  EXPECT_EQ(r.errors.find("warning"), std::string::npos) << r.errors;
  expectTwoPlayerHammerStartedAndPlayed(r);

  // Without the folder the same pick is told, and the game still starts.
  args = pick;
  args.insert(args.end(), {"--seconds", "9", "--set", "platform.app.streamingAssetsPath=missing", "--store",
                           (dir / "store2.db").string()});
  RunResult without = partyduel(args, dir, dir);
  ASSERT_EQ(without.status, 0) << without.errors;
  EXPECT_NE(without.errors.find("no assets folder"), std::string::npos) << without.errors;
  EXPECT_NE(without.errors.find("preview_hammer.mp4"), std::string::npos) << without.errors;
}

TEST(PartyduelRun, BadFlagsStopBeforeAnythingRuns) {
  const fs::path dir = scratch();
  const fs::path store = dir / "store.db";
  const std::vector<std::vector<std::string>> bad = {
      {"--press", "PauseButton"},      {"--press", "PauseButton@-1"}, {"--key", "Foo@1"},
      {"--set", "moneyPR"},            {"--clock", "2030-13-01 00:00:00"},
      {"--scene", ""},                 {"--scene", "Nowhere"},
  };
  for (std::vector<std::string> args : bad) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    const std::string flag = args[0];
    args.insert(args.end(), {"--store", store.string()});
    RunResult r = partyduel(args, dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.lines.empty()) << joined(r.lines);
    EXPECT_EQ(r.errors.rfind("partyduel: " + flag, 0), 0u) << r.errors;
    EXPECT_FALSE(fs::exists(store)) << "no store is opened";
  }
  RunResult r = partyduel({"--scene", "Nowhere"}, dir);
  EXPECT_NE(r.errors.find("1_MenuScene"), std::string::npos) << "the scene names are listed: " << r.errors;
}
