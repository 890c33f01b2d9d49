/*
 * Turns the command line into a GameOptions and holds the fixed usage, help and version texts.
 * Parse walks the arguments once from left to right, collects into a local result and hands it
 * over only when every argument was accepted. Malformed seeds, times and window sizes are refused
 * here with a message that quotes the text, while folders, the script and the device language are
 * passed on unchecked. Help and version are only recorded as flags, so acting on them is up to the
 * caller.
 */
#include "app/hosts/GameOptions.h"

#include <charconv>

#include "engine/DateTime.h"

namespace letterfall::app {

const char* GameOptions::Usage() {
  return "usage: letterfall [--data-dir DIR] [--resources DIR] [--seed N] "
         "[--now YYYY-MM-DDTHH:MM:SS]\n"
         "                  [--device-language NAME] [--headless] [--script FILE] "
         "[--window WxH]\n"
         "       letterfall content levels|chapters|match|meaning|check|convert ...\n"
         "       letterfall bench startup|frame|store\n";
}

// LETTERFALL_VERSION has to be a string literal, as it is joined to the name at compile time.
const char* GameOptions::Version() { return "letterfall " LETTERFALL_VERSION; }

const char* GameOptions::Help() {
  return "Letterfall, a crossword-style word puzzle game.\n"
         "\n"
         "  --data-dir DIR          player data folder (default $XDG_DATA_HOME/letterfall)\n"
         "  --resources DIR         resources folder (default: assets/ found beside the program)\n"
         "  --seed N                seed of the random source\n"
         "  --now YYYY-MM-DDTHH:MM:SS\n"
         "                          start the local clock at this time (it then runs on)\n"
         "  --device-language NAME  the device language the first start sees (\"Portuguese\")\n"
         "  --headless              no window: software rendering, silent sound, 1/60 s frames\n"
         "  --script FILE           run the commands of FILE, then exit\n"
         "  --window WxH            window size (default: a portrait window of 85% of\n"
         "                          the screen's usable height, or the last one)\n"
         "  --version               the version\n"
         "  --help                  this text\n"
         "\n"
         "Script commands, one per line (# starts a comment; points are canvas units,\n"
         "1080 x 1920, origin at the bottom-left, y up):\n"
         "  wait SECONDS | frames N | swipe WORD | drag X Y X Y ... | tap NAME | tap X Y\n"
         "  back | pause | resume | clock YYYY-MM-DDTHH:MM:SS | screenshot FILE | dump FILE\n"
         "  type TEXT (letters as typed) | key NAME (Return, BackSpace, Escape, space, Tab,\n"
         "  F11, F12)\n"
         "  expect PATH OP VALUE (OP: == != >= <= > <; PATH like level, board.rows, tray.0,\n"
         "  popups.length) | await FILE (waits up to 60 s of real time until FILE exists)\n"
         "  | check layout (texts that do not fit, touch areas that overlap) | quit\n"
         "A failed expect, an unknown command or a file it cannot write (its folder\n"
         "missing, or a device or FIFO at its path) exits 1 naming the line.\n";
}

namespace {

// Splits at the first 'x', so "540x960" gives 540 and 960. "540x960x2" fails because "960x2" is
// not a number to its end. The width may already be written when the height fails.
bool ParseSize(const std::string& text, int* width, int* height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto parse = [](std::string_view s, int* out) {
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), *out);
    // The end check refuses trailing characters such as "960px". An empty side, as in "x960",
    // already fails in from_chars.
    return error == std::errc() && end == s.data() + s.size() && *out > 0 && *out <= 16384;
  };
  return parse(std::string_view(text).substr(0, x), width) &&
         parse(std::string_view(text).substr(x + 1), height);
}

}  // namespace

// Both pointers must be valid. On failure *options keeps its old contents; on success it is
// replaced whole. An option given twice keeps its last value.
bool GameOptions::Parse(const Args& args, GameOptions* options, std::string* error) {
  GameOptions result;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the following argument as it stands, even one that begins with dashes. Moving the
    // captured i makes the loop step over the value; arg still refers to the option itself.
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) {
        *error = "option " + arg + " needs a value";
        return false;
      }
      *out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      result.help = true;
    } else if (arg == "--version") {
      result.version = true;
    } else if (arg == "--headless") {
      result.headless = true;
    } else if (arg == "--data-dir") {
      if (!value(&v)) return false;
      result.dataDir = v;
    } else if (arg == "--resources") {
      if (!value(&v)) return false;
      result.resources = v;
    } else if (arg == "--seed") {
      if (!value(&v)) return false;
      uint64_t seed = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
      // A minus sign, a number beyond 64 bits and trailing text such as "12a" all end up here.
      if (ec != std::errc() || end != v.data() + v.size()) {
        *error = "--seed needs a non-negative integer, not \"" + v + "\"";
        return false;
      }
      result.seed = seed;
    } else if (arg == "--now") {
      if (!value(&v)) return false;
      if (!engine::DateTime::ParseIso(v)) {
        *error = "--now needs YYYY-MM-DDTHH:MM:SS, not \"" + v + "\"";
        return false;
      }
      // The checked text is kept, not the parsed time.
      result.now = v;
    } else if (arg == "--device-language") {
      if (!value(&v)) return false;
      result.deviceLanguage = v;
    } else if (arg == "--script") {
      if (!value(&v)) return false;
      result.script = v;
    } else if (arg == "--window") {
      if (!value(&v)) return false;
      if (!ParseSize(v, &result.windowWidth, &result.windowHeight)) {
        *error = "--window needs WIDTHxHEIGHT, not \"" + v + "\"";
        return false;
      }
      // Tells a requested 540x960 from the same default; the headless host otherwise uses 1080 x
      // 1920.
      result.windowSizeGiven = true;
    } else {
      *error = "unknown option \"" + arg + "\"";
      return false;
    }
  }
  *options = result;
  return true;
}

}  // namespace letterfall::app
