#include <gtest/gtest.h>

#include "app/command_line.h"

using namespace pd;

TEST(CommandLine, ReadsTheRunOptions) {
  CommandLine c = parseCommandLine({"--headless", "--seconds", "10", "--seed", "42", "--store", "/tmp/x.db",
                                    "--scene", "2_GameScene"});
  EXPECT_TRUE(c.error.empty());
  EXPECT_TRUE(c.headless);
  EXPECT_FLOAT_EQ(*c.seconds, 10);
  EXPECT_EQ(*c.seed, 42u);
  EXPECT_EQ(c.storePath, "/tmp/x.db");
  EXPECT_EQ(c.scene, "2_GameScene");
}

TEST(CommandLine, ReadsTheAutoplayOptions) {
  CommandLine c = parseCommandLine({"--game", "12", "--mode", "two", "--autoplay", "--matches", "3"});
  EXPECT_TRUE(c.error.empty()) << c.error;
  EXPECT_EQ(*c.game, 12);
  EXPECT_FALSE(c.againstComputer);
  EXPECT_TRUE(c.autoplay);
  EXPECT_EQ(*c.matches, 3);
  EXPECT_TRUE(parseCommandLine({"--game", "1"}).againstComputer) << "one player against the computer by default";
}

TEST(CommandLine, RejectsBadValuesWithAReason) {
  const std::vector<std::vector<std::string>> bad = {
      {"--seconds"}, {"--seconds", "ten"}, {"--seconds", "-1"}, {"--seconds", "nan"},
      {"--seed", "1x"}, {"--seed", "-3"}, {"--frobnicate"},
      {"--game", "11"}, {"--game", "9"}, {"--game", "0"}, {"--mode", "three"}, {"--matches", "0"},
  };
  for (const auto& args : bad) EXPECT_FALSE(parseCommandLine(args).error.empty()) << args[0];
}
