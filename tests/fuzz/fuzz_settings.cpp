// The settings file a player may edit ("<data>/settings.json") over the shipped one.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  // Made once, on the first call, and reused for later inputs.
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "fuzz-settings-XXXXXX").string();
    return fs::path(mkdtemp(pattern.data()) ? pattern : "fuzz-settings");
  }();
  engine::Log::SetEchoToStderr(false);
  // Truncating replaces the previous input, and the temporary stream closes at the end of this
  // statement, so the bytes are written out before Load reads them.
  std::ofstream(folder / "settings.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::Settings settings = engine::Settings::Load(folder / "no-resources", folder);
  // Each key is read as all three types, so a value of the wrong kind meets each getter.
  for (const char* key : {"game_server", "archive_password", "ads.fill", "support_mail"}) {
    settings.GetString(key);
    settings.GetNumber(key);
    settings.GetBool(key);
  }
  return 0;
}
