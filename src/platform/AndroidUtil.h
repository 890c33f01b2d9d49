#pragma once
// AndroidUtil on the desktop: which of the makers' apps are installed, and
// their store pages. A desktop has no package manager, so the installed
// apps are listed in a file of the data folder ("installed_apps.txt", one
// package id a line; '#' starts a comment), read afresh at each question so
// that a player or a test can change it while the game runs. A missing or
// unreadable file means nothing is installed. Store pages open through the
// system's opener. Plain object, main thread.
#include <filesystem>
#include <string>

#include "platform/ExternalOpener.h"

namespace letterfall::platform {

class AndroidUtil {
 public:
  static constexpr const char* kInstalledAppsFile = "installed_apps.txt";
  static constexpr uintmax_t kMaxFileBytes = 64 * 1024;

  AndroidUtil(std::filesystem::path dataDir, ExternalOpener* opener, std::string storePagePrefix)
      : file_(dataDir / kInstalledAppsFile),
        opener_(opener),
        storePagePrefix_(std::move(storePagePrefix)) {}

  bool IsPackageInstalled(const std::string& package) const;
  // Opens the store page of `package`; false when it could not be handed over.
  bool JumpToGoogle(const std::string& package) const;

 private:
  std::filesystem::path file_;
  ExternalOpener* opener_;
  std::string storePagePrefix_;
};

}  // namespace letterfall::platform
