// Where F12 puts a player's screenshots: the pictures folder the desktop
// names, else the data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/hosts/HeadlessHost.h"

namespace letterfall::app {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied because setenv may invalidate the pointer getenv returned. An unset
    // variable leaves old_ empty, which tells the destructor to unset it again.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Not copied, so the name must outlive this object; the callers pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PicturesFolderTest, TheDesktopsPicturesFolderElseTheDataFolder) {
  // The process id keeps test runs going on side by side out of each other's folder.
  fs::path home = fs::temp_directory_path() / ("letterfall-pictures-" + std::to_string(getpid()));
  fs::remove_all(home);
  fs::create_directories(home / ".config");
  fs::create_directories(home / "Bilder");
  HostConfig config;
  config.dataDir = home / "data";
  HeadlessHost host(config);
  ScopedEnv homeEnv("HOME", home.string());
  ScopedEnv configEnv("XDG_CONFIG_HOME", std::nullopt);
  {
    ScopedEnv pictures("XDG_PICTURES_DIR", std::nullopt);
    EXPECT_EQ(host.PicturesFolder(), config.dataDir) << "no user-dirs.dirs";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // same host is asked again.
    std::ofstream(home / ".config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(host.PicturesFolder(), home / "Bilder");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Gone\"\n";
    EXPECT_EQ(host.PicturesFolder(), config.dataDir) << "a folder that does not exist";
  }
  // The inner scope has ended, so its override is undone before this one is set. Nothing in the
  // test creates Shots, so the directory check shows that PicturesFolder did.
  ScopedEnv pictures("XDG_PICTURES_DIR", (home / "Shots").string());
  EXPECT_EQ(host.PicturesFolder(), home / "Shots");
  EXPECT_TRUE(fs::is_directory(home / "Shots"));
  fs::remove_all(home);
}

}  // namespace
}  // namespace letterfall::app
