#pragma once
// The options of `letterfall` without a command word: where the data and
// resources are, the seed, the start time, the device language, headless or
// windowed, the script to run and the window size.
#include <cstdint>
#include <optional>
#include <string>

#include "app/tools/Commands.h"

namespace letterfall::app {

struct GameOptions {
  std::optional<std::string> dataDir;
  std::optional<std::string> resources;
  std::optional<uint64_t> seed;
  std::optional<std::string> now;  // YYYY-MM-DDTHH:MM:SS
  std::optional<std::string> deviceLanguage;
  bool headless = false;
  std::optional<std::string> script;
  int windowWidth = 540;
  int windowHeight = 960;
  bool windowSizeGiven = false;  // --window was on the command line
  bool help = false;
  bool version = false;

  // False with a message in `error` for an unknown option or a bad value.
  static bool Parse(const Args& args, GameOptions* options, std::string* error);
  static const char* Usage();
  static const char* Help();
  static const char* Version();
};

}  // namespace letterfall::app
