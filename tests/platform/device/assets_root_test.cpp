// Where the assets folder is looked for: beside the running program, so the
// game finds its files from any working directory.
#include <gtest/gtest.h>

#include "platform/device/device_state.h"

namespace pd {
namespace {

struct RootCase {
  const char* name;
  const char* root;
  const char* executable;
  const char* expected;
};

TEST(AssetsRoot, ARelativeRootIsReadBesideTheExecutableAndOthersStayAsGiven) {
  const RootCase cases[] = {
      {"default", "assets", "/opt/pd/bin/partyduel", "/opt/pd/bin/assets"},
      {"nested", "data/assets/", "/opt/pd/bin/partyduel", "/opt/pd/bin/data/assets/"},
      {"a step up", "../share/assets", "/opt/pd/bin/partyduel", "/opt/pd/share/assets"},
      {"absolute", "/srv/assets", "/opt/pd/bin/partyduel", "/srv/assets"},
      {"unknown executable", "assets", "", "assets"},
      {"no root", "", "/opt/pd/bin/partyduel", ""},
  };
  for (const RootCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(assetsRootBeside(c.root, c.executable), c.expected);
  }
}

}  // namespace
}  // namespace pd
