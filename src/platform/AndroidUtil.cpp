/*
 * Answers whether an app is installed by scanning a small text list line by line, and opens store
 * pages by appending the package id to a fixed prefix.
 */
#include "platform/AndroidUtil.h"

#include <fstream>

#include "engine/FileChecks.h"
#include "engine/Log.h"

namespace letterfall::platform {

namespace {

// Cuts the comment, then surrounding blanks: "  a.b.c # note" gives "a.b.c". The '\r' matters for
// files with CRLF line ends.
std::string Trimmed(const std::string& line) {
  const size_t hash = line.find('#');
  std::string text = line.substr(0, hash);
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

bool AndroidUtil::IsPackageInstalled(const std::string& package) const {
  std::string why;
  std::error_code error;
  // A missing file is the normal case and returns before the warning below.
  if (!std::filesystem::exists(file_, error)) return false;
  if (!engine::IsRegularFileOrMissing(file_, why) ||
      std::filesystem::file_size(file_, error) > kMaxFileBytes || error) {
    engine::LogWarning(std::string("installed apps: ") + kInstalledAppsFile + " is not used");
    return false;
  }
  std::ifstream in(file_);
  for (std::string line; std::getline(in, line);)
    if (Trimmed(line) == package) return true;
  return false;
}

bool AndroidUtil::JumpToGoogle(const std::string& package) const {
  return opener_ && opener_->Open(storePagePrefix_ + package);
}

}  // namespace letterfall::platform
