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

TEST(CommandLine, RejectsBadValuesWithAReason) {
  const std::vector<std::vector<std::string>> bad = {
      {"--seconds"}, {"--seconds", "ten"}, {"--seconds", "-1"}, {"--seconds", "nan"},
      {"--seed", "1x"}, {"--seed", "-3"}, {"--frobnicate"},
  };
  for (const auto& args : bad) EXPECT_FALSE(parseCommandLine(args).error.empty()) << args[0];
}
