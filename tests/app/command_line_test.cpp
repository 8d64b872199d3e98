/*
 * Checks how parseCommandLine turns arguments into options or an error. Plain tests cover the run
 * and autoplay options and a list of bad values. The scripting flags go through a table instead:
 * scriptCases builds the rows, the suite at the end makes one test of each, and its body either
 * runs the row's check or looks for fragments in the error. All of them parse against the same
 * short scene list.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/command_line.h"

using namespace pd;

namespace {
// The error for a bad --scene is expected to list these names in this order, so sceneForm below
// has to change along with them.
const std::vector<std::string> kScenes = {"0_StartScene", "1_MenuScene", "2_GameScene"};

CommandLine parse(const std::vector<std::string>& args) { return parseCommandLine(args, kScenes); }
}  // namespace

TEST(CommandLine, ReadsTheRunOptions) {
  CommandLine c = parse({"--headless", "--seconds", "10", "--seed", "42", "--store", "/tmp/x.db",
                                    "--scene", "2_GameScene"});
  EXPECT_TRUE(c.error.empty());
  EXPECT_TRUE(c.headless);
  EXPECT_FLOAT_EQ(*c.seconds, 10);
  EXPECT_EQ(*c.seed, 42u);
  EXPECT_EQ(c.storePath, "/tmp/x.db");
  EXPECT_EQ(c.scene, "2_GameScene");
}

TEST(CommandLine, ReadsTheAutoplayOptions) {
  CommandLine c = parse({"--game", "12", "--mode", "two", "--autoplay", "--matches", "3"});
  EXPECT_TRUE(c.error.empty()) << c.error;
  EXPECT_EQ(*c.game, 12);
  EXPECT_FALSE(c.againstComputer);
  EXPECT_TRUE(c.autoplay);
  EXPECT_EQ(*c.matches, 3);
  EXPECT_TRUE(parse({"--game", "1"}).againstComputer) << "one player against the computer by default";
}

TEST(CommandLine, RejectsBadValuesWithAReason) {
  // The game numbers have gaps: 11 is refused here although 12 reads in the test above. Each row
  // needs at least its flag, because args[0] labels a failure.
  const std::vector<std::vector<std::string>> bad = {
      {"--seconds"}, {"--seconds", "ten"}, {"--seconds", "-1"}, {"--seconds", "nan"},
      {"--seed", "1x"}, {"--seed", "-3"}, {"--frobnicate"},
      {"--game", "11"}, {"--game", "0"}, {"--mode", "three"}, {"--matches", "0"},
  };
  for (const auto& args : bad) EXPECT_FALSE(parse(args).error.empty()) << args[0];
}

namespace {

// A command line and what it must give: the options read, or an error of
// one line that names the flag and the form it takes.
struct Case {
  std::string name;
  std::vector<std::string> args;
  std::vector<std::string> errorHolds;  // empty: the line reads
  // A row that should read must set this, since the test calls it without asking whether it is
  // empty; a row that expects an error can leave it out.
  std::function<void(const CommandLine&)> check = {};
};

std::vector<Case> scriptCases() {
  // Each form lists separate fragments that must all occur in the error, in no particular order. A
  // value made of digits but too large for an int has to fail with this form, while "12x" is kept
  // as a string.
  const std::vector<std::string> setForm = {"--set", "KEY=VALUE"};
  // A start time of 0 reads but a hold of 0 does not: "PauseButton@0" is accepted below and
  // "PunchButton@1:0" is refused. Keys follow the same rule.
  const std::vector<std::string> pressForm = {"--press", "PATH@T"};
  const std::vector<std::string> keyForm = {"--key", "NAME@T[:D]"};
  // The right shape is not enough: 2030-02-30 fits the pattern but names no day in the calendar,
  // so it must fail too.
  const std::vector<std::string> clockForm = {"--clock", "yyyy-MM-dd HH:mm:ss"};
  // The fragment is the whole list joined by commas. "2_GameScene-3" must fail although it begins
  // with a known name, so a scene has to match in full.
  const std::vector<std::string> sceneForm = {"--scene", "0_StartScene, 1_MenuScene, 2_GameScene"};
  return {
      {"SettingsAreIntsWhenTheyReadAsOne",
       {"--set", "moneyPR=500", "--set", "name=Ann \"A\"", "--set", "debt=-3", "--set", "blank=", "--set", "eq=a=b",
        "--set", "code=12x", "--set", "moneyPR=7"},
       {},
       [](const CommandLine& c) {
         using V = SettingsStore::Value;
         // Both moneyPR entries stay in the list, 500 first and 7 last, rather than being merged.
         // Only the first equals sign splits a setting, so "eq=a=b" gives the key eq and the value
         // "a=b".
         EXPECT_EQ(c.settings, (std::vector<StoreSetting>{{"moneyPR", V(500)},
                                                          {"name", V(std::string("Ann \"A\""))},
                                                          {"debt", V(-3)},
                                                          {"blank", V(std::string())},
                                                          {"eq", V(std::string("a=b"))},
                                                          {"code", V(std::string("12x"))},
                                                          {"moneyPR", V(7)}}))
             << "in order, so a later one wins";
       }},
      {"PressesTakeAPathATimeAndAHold",
       {"--press", "winPartGame/RematchButton@1.5", "--press", "PauseButton@0", "--press", "a@b@2", "--press",
        "ControlUIP1/ForwardButton@2:1.5"},
       {},
       [](const CommandLine& c) {
         // The last @ separates path from time: "a@b@2" is the path "a@b" at 2 seconds. A press
         // without a hold carries nullopt, which keeps it distinct from any given length.
         EXPECT_EQ(c.presses, (std::vector<ScriptedPress>{{"winPartGame/RematchButton", 1.5f, std::nullopt},
                                                          {"PauseButton", 0, std::nullopt},
                                                          {"a@b", 2, std::nullopt},
                                                          {"ControlUIP1/ForwardButton", 2, 1.5f}}));
       }},
      {"KeysTakeTheControlsTableNames",
       {"--key", "W@2", "--key", "rightshift@1:0.5", "--key", "Escape@0", "--key", "Up@3:2", "--key", "7@1"},
       {},
       [](const CommandLine& c) {
         // The names are not the enum's own spelling: "rightshift" in lower case gives RightShift,
         // "Up" gives UpArrow and the digit "7" gives Alpha7.
         EXPECT_EQ(c.keys, (std::vector<ScriptedKey>{{KeyCode::W, 2, std::nullopt},
                                                     {KeyCode::RightShift, 1, 0.5f},
                                                     {KeyCode::Escape, 0, std::nullopt},
                                                     {KeyCode::UpArrow, 3, 2.0f},
                                                     {KeyCode::Alpha7, 1, std::nullopt}}));
       }},
      {"TheDeviceStartsAsTold",
       {"--device-language", "German", "--clock", "2030-01-02 03:04:05"},
       {},
       [](const CommandLine& c) {
         EXPECT_EQ(c.deviceLanguage, "German");
         EXPECT_EQ(c.clock, DateTime::make(2030, 1, 2, 3, 4, 5));
       }},
      {"AutoplayWithoutAGameAttaches",
       {"--autoplay", "--scene", "2_GameScene"},
       {},
       [](const CommandLine& c) {
         // Autoplay without --game is no error, and the game stays unset instead of taking a
         // default, which is how a caller can tell the two uses apart.
         EXPECT_TRUE(c.autoplay);
         EXPECT_FALSE(c.game);
         EXPECT_EQ(c.scene, "2_GameScene");
       }},
      {"SetWithoutEquals", {"--set", "moneyPR"}, setForm},
      {"SetWithoutKey", {"--set", "=5"}, setForm},
      {"SetWithoutValueAtAll", {"--set"}, setForm},
      {"SetNumberOutOfRange", {"--set", "moneyPR=99999999999999999999"}, setForm},
      {"PressWithoutTime", {"--press", "PauseButton"}, pressForm},
      {"PressAtNegativeTime", {"--press", "PauseButton@-1"}, pressForm},
      {"PressAtNoNumber", {"--press", "PauseButton@soon"}, pressForm},
      {"PressWithoutPath", {"--press", "@1"}, pressForm},
      {"PressWithEmptyName", {"--press", "winPartGame//RematchButton@1"}, pressForm},
      {"PressHeldNoTime", {"--press", "PunchButton@1:0"}, pressForm},
      {"PressHeldNoNumber", {"--press", "PunchButton@1:long"}, pressForm},
      {"KeyUnknown", {"--key", "Foo@1"}, keyForm},
      {"KeyWithoutTime", {"--key", "W"}, keyForm},
      {"KeyAtNegativeTime", {"--key", "W@-2"}, keyForm},
      {"KeyHeldNoTime", {"--key", "W@1:0"}, keyForm},
      {"KeyHeldNegative", {"--key", "W@1:-1"}, keyForm},
      {"ClockNoRealDay", {"--clock", "2030-02-30 00:00:00"}, clockForm},
      {"ClockNotADate", {"--clock", "tomorrow\nnoon"}, clockForm},
      {"LanguageEmpty", {"--device-language", ""}, {"--device-language", "NAME", "letters"}},
      {"LanguageNotAName", {"--device-language", "Eng lish"}, {"--device-language", "letters"}},
      {"SceneEmpty", {"--scene", ""}, sceneForm},
      {"SceneUnknown", {"--scene", "2_GameScene-3"}, sceneForm},
  };
}

class ScriptFlags : public ::testing::TestWithParam<Case> {};

TEST_P(ScriptFlags, ReadOrFailInOneLine) {
  const Case& c = GetParam();
  CommandLine cl = parse(c.args);
  if (c.errorHolds.empty()) {
    // ASSERT leaves the test on failure, so the row's check never looks at options from a line
    // that did not read.
    ASSERT_EQ(cl.error, "");
    c.check(cl);
    return;
  }
  ASSERT_NE(cl.error, "") << "the line should not read";
  // The clock row "tomorrow\nnoon" carries a line break in its value, so this fails if the error
  // repeats the value unescaped.
  EXPECT_EQ(cl.error.find('\n'), std::string::npos) << cl.error;
  for (const std::string& word : c.errorHolds) EXPECT_NE(cl.error.find(word), std::string::npos) << cl.error;
}

// Row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(CommandLine, ScriptFlags, ::testing::ValuesIn(scriptCases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return i.param.name; });

}  // namespace
