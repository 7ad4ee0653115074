/*
 * Tests which folder holds the user's files and how a file name is placed inside it. The first
 * tests ask for the folder with and without an override and check that it is created; the last
 * sets the current folder for the whole process and builds paths from it.
 */
#include "engine/platform/UserDataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class UserDataDirTest : public ::testing::Test {
 protected:
  test::TempDir temp_;
  fs::path root_ = temp_.path();
};

TEST_F(UserDataDirTest, OverrideIsCreatedAndReturned) {
  const fs::path wanted = root_ / "a" / "b";
  EXPECT_EQ(userDataDir(wanted), wanted);
  EXPECT_TRUE(fs::is_directory(wanted));
  // An existing directory is fine too.
  EXPECT_EQ(userDataDir(wanted), wanted);
}

TEST_F(UserDataDirTest, WithoutOverrideUsesTheUsersDataDirectory) {
  // Each test runs in its own process, so changing the environment is contained.
  setenv("HOME", root_.c_str(), 1);
  // With this variable gone, HOME has to decide the location.
  unsetenv("XDG_DATA_HOME");
  const fs::path dir = userDataDir(std::nullopt);
  EXPECT_TRUE(fs::is_directory(dir));
  const auto relative = fs::relative(dir, root_);
  EXPECT_FALSE(relative.empty());
  // A relative path that begins with ".." would lie outside the temporary home.
  EXPECT_NE(*relative.begin(), "..") << dir;
}

// Only the last component of a name is kept, so "../../etc/x.png" becomes x.png in the folder.
// "sub/" ends in an empty component and gives no file. The first check needs a process in which no
// folder has been set.
TEST(CurrentUserDataDir, FilesStayInsideTheFolderAndNoneWithoutIt) {
  EXPECT_TRUE(userDataFile("terrase.png").empty()) << "no folder set yet";
  const fs::path dir = "/data/vaskor";
  setCurrentUserDataDir(dir);
  EXPECT_EQ(currentUserDataDir(), dir);
  struct Case {
    const char* name;
    const char* expected;  // empty: no file
  };
  for (const Case& c :
       {Case{"terrase.png", "/data/vaskor/terrase.png"}, Case{"957.png", "/data/vaskor/957.png"},
        Case{"../../etc/x.png", "/data/vaskor/x.png"}, Case{"/tmp/abs.png", "/data/vaskor/abs.png"},
        Case{"a/b/c.png", "/data/vaskor/c.png"}, Case{"", ""}, Case{"..", ""}, Case{".", ""},
        Case{"sub/", ""}})
    EXPECT_EQ(userDataFile(c.name), fs::path(c.expected)) << c.name;
}

}  // namespace
}  // namespace eng
