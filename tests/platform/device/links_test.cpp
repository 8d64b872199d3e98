/*
 * Checks what happens to a link on its way out of the app, where the app's identity and language
 * come from, and how text is escaped for a URL. Every opened link is recorded; it goes on to the
 * device's spawn function only when external launching is on and the link is acceptable. The
 * fixture puts a recorder in place of spawn, so no real program starts.
 */
#include <gtest/gtest.h>

#include "platform/device/app.h"
#include "platform/device/device.h"
#include "platform/device/device_state.h"
#include "platform/device/url.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {
struct LinkTest : ::testing::Test {
  HeadlessRunner runner;
  DeviceState& device = runner.engine().module<DeviceState>();
  std::vector<std::vector<std::string>> spawned;
  void SetUp() override {
    device.spawn = [this](const std::vector<std::string>& argv) {
      spawned.push_back(argv);
      return 0;
    };
  }
};
}  // namespace

TEST_F(LinkTest, HeadlessOnlyRecordsAndLogs) {
  // Empties the recorded log first, so the count below covers this test alone.
  log::clearRecorded();
  App::openURL("market://details?id=" + App::identifier());
  EXPECT_EQ(App::openedUrls(), std::vector<std::string>{"market://details?id=com.partyduel.game"});
  EXPECT_EQ(log::countContaining("open url: market://"), 1);
  EXPECT_TRUE(spawned.empty());
}

TEST_F(LinkTest, ShellMetacharactersReachTheOpenerAsOneUnchangedArgument) {
  device.launchesExternal = true;
  const std::string link = "mailto:a@b.c?subject=x;rm -rf ~ $(reboot)`id`&body=\"'|<>*\\";
  App::openURL(link);
  ASSERT_EQ(spawned.size(), 1u);
  // The link is one element of an argument list and not part of a command line, so the semicolon
  // and $( ) in it stay plain text.
  EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", link}));
}

TEST_F(LinkTest, LinksTheOpenerCouldMisreadAreNotLaunched) {
  device.launchesExternal = true;
  // An option, a local file, a script, a line break and an empty text: none may reach spawn.
  for (const char* bad : {"--help", "file:///etc/passwd", "javascript:alert(1)", "https://x\ny", ""}) App::openURL(bad);
  EXPECT_TRUE(spawned.empty());
  EXPECT_EQ(App::openedUrls().size(), 5u);  // still recorded
}

TEST_F(LinkTest, IdentityIsASettingAndLanguageIsInjectable) {
  // Set after the engine has started, so the identifier must be read from the store when asked
  // for.
  runner.engine().store().setString("platform.app.identifier", "org.example.test");
  EXPECT_EQ(App::identifier(), "org.example.test");
  EXPECT_EQ(App::platform(), RuntimePlatform::Other);
  EXPECT_EQ(Device::language(), "English");
  Device::setLanguage("German");
  EXPECT_EQ(Device::language(), "German");
  EXPECT_EQ(Device::androidId(), "");
}

struct EscapeCase {
  const char* in;
  const char* out;
};

class Escape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escape, FormEncodes) { EXPECT_EQ(escapeURL(GetParam().in), GetParam().out); }

// A space becomes a plus, and other bytes outside the allowed set become a percent sign with two
// upper-case hex digits. Escaping goes byte by byte, so a letter of two UTF-8 bytes such as ç
// gives two groups, %C3%A7.
INSTANTIATE_TEST_SUITE_P(Cases, Escape,
                         ::testing::Values(EscapeCase{"AZaz09-_.!~*'()", "AZaz09-_.!~*'()"},
                                           EscapeCase{"Party Duel", "Party+Duel"},
                                           EscapeCase{"a&b=c/d?e#f%", "a%26b%3Dc%2Fd%3Fe%23f%25"},
                                           EscapeCase{"x\ny;$`", "x%0Ay%3B%24%60"},
                                           EscapeCase{"çş", "%C3%A7%C5%9F"}));
