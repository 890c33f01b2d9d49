// The script driver's parsing of command lines, on a headless host without
// the game. Commands that write files are dropped, and so are long waits and
// waits for the world outside, so an input can neither touch the disk nor run
// for long. Runs from the source root, as the corpus tests do (the host loads
// its fonts from assets/).
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/hosts/HeadlessHost.h"
#include "app/tools/ScriptDriver.h"
#include "engine/Log.h"

namespace {

bool Harmless(const std::string& line) {
  std::istringstream words(line);
  std::string command, argument;
  words >> command >> argument;
  // `await` waits in real time for a file from outside, up to a minute.
  if (command == "screenshot" || command == "dump" || command == "await") return false;
  if (command == "wait" || command == "frames") return std::strtod(argument.c_str(), nullptr) < 8;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace letterfall::app;
  static std::unique_ptr<HeadlessHost> host = [] {
    engine::Log::SetEchoToStderr(false);
    HostConfig config;
    config.resourcesRoot = "assets";
    config.dataDir = std::filesystem::temp_directory_path();
    auto made = std::make_unique<HeadlessHost>(config);
    std::string error;
    if (!made->Start(&error)) std::abort();
    return made;
  }();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string kept;
  for (std::string line; std::getline(in, line);)
    if (Harmless(line)) kept += line + "\n";
  std::istringstream script(kept);
  ScriptDriver driver(*host, nullptr);
  driver.Run(script);
  return 0;
}
