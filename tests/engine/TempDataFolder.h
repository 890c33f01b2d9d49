#pragma once
// A fresh, empty folder under the system's temporary folder, removed with
// everything in it when the test ends. Stands in for the game's data folder.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace engine::testing {

class TempDataFolder {
 public:
  TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "letterfall-test-XXXXXX");
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDataFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
