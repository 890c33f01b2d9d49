// `letterfall content ...`: inspect the shipped content as the game reads it,
// validate it, and convert authors' level sections. Output formats are fixed
// (tools and tests parse them).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/tools/Commands.h"
#include "clue/ClueGameModeStrategy.h"
#include "content/ContentChecker.h"
#include "content/ContentReadError.h"
#include "content/ContentStores.h"
#include "content/JsonFields.h"
#include "content/JsonWriter.h"
#include "content/LevelConvertTool.h"
#include "content/Utf8Text.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/Settings.h"
#include "services/ConfigClass.h"

namespace letterfall::app {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: letterfall content levels   --lang CODE [--clue]\n"
    "       letterfall content chapters --lang CODE\n"
    "       letterfall content match    --lang CODE [--clue] --level N WORD...\n"
    "       letterfall content meaning  WORD\n"
    "       letterfall content check\n"
    "       letterfall content convert  --sections DIR --out FILE\n"
    "       (every form also takes --resources DIR and --data-dir DIR)\n";

// Result of ParseOptions. An empty optional means the option was not given, which lets each
// command decide for itself whether it is required.
struct ContentOptions {
  std::string command;
  std::optional<fs::path> resources;
  std::optional<fs::path> dataDir;
  std::optional<std::string> lang;
  bool clue = false;
  std::optional<int> level;
  std::optional<fs::path> sections;
  std::optional<fs::path> out;
  std::vector<std::string> words;
};

// Returns 2 so that callers can report and leave in one statement; 1 is kept for commands that
// were well formed but failed.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "letterfall content: %s\n%s", message.c_str(), kUsage);
  return 2;
}

// Goes through the arguments once, with options and bare words in any order. `match --lang CODE
// --level 12 cat dog` gives command "match", level 12 and words {cat, dog}. A repeated option
// keeps its last value. Options that the command does not use are accepted here without complaint.
bool ParseOptions(const Args& args, ContentOptions& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, even one starting with "--", and moves i
    // past it so the loop does not read it again as a word.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--resources") {
      if (!value(v)) return false;
      o.resources = v;
    } else if (a == "--data-dir") {
      if (!value(v)) return false;
      o.dataDir = v;
    } else if (a == "--lang") {
      if (!value(v)) return false;
      o.lang = v;
    } else if (a == "--clue") {
      o.clue = true;
    } else if (a == "--level") {
      if (!value(v)) return false;
      try {
        // stoi stops at the first character that is not part of the number, so "12x" yields 12
        // with used at 2 against a size of 3 and is refused. Text without a number and values too
        // large for int throw by themselves and end in the same message.
        size_t used = 0;
        o.level = std::stoi(v, &used);
        if (used != v.size()) throw std::invalid_argument(v);
      } catch (const std::exception&) {
        error = "--level needs a number, not " + v;
        return false;
      }
    } else if (a == "--sections") {
      if (!value(v)) return false;
      o.sections = v;
    } else if (a == "--out") {
      if (!value(v)) return false;
      o.out = v;
    } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
      // Only a double dash marks an option; an argument such as "-x" falls through and counts as a
      // word.
      error = "unknown option " + a;
      return false;
    } else if (o.command.empty()) {
      // The first bare word is the command, and later ones are its operands.
      o.command = a;
    } else {
      o.words.push_back(a);
    }
  }
  return true;
}

// Gives Resources::Locate a path to work from. If the link cannot be read, it assumes an
// executable named letterfall in the current folder.
fs::path ExecutablePath() {
  std::error_code ec;
  auto path = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() / "letterfall" : path;
}

// Everything a content command reads: resources, the password setting and the stores.
struct Session {
  // The order of these members matters: stores is built from the other three and, being declared
  // last, is destroyed first.
  engine::Resources resources;
  std::string password;
  engine::MemoryStore store;
  std::unique_ptr<ContentStores> stores;

  explicit Session(const ContentOptions& o)
      : resources(engine::Resources::Locate(o.resources, ExecutablePath())) {
    // The settings come from the resource root together with the data folder, so --data-dir can
    // affect which archive password is used.
    auto settings =
        engine::Settings::Load(resources.Root(), o.dataDir.value_or(engine::DefaultDataFolder()));
    password = settings.GetString("archive_password");
  }

  // Loads the stores of `language`; the clue mode is on when asked (shown in English only).
  void Load(LanguageType language, bool clue) {
    // The language and clue choices go into the memory store before ContentStores is built on it,
    // so the player's saved progress is neither read nor changed.
    store.SetInt("language", static_cast<int>(language));
    store.SetInt(std::string(ClueGameModeStrategy::kUserTypeKey), clue ? 2 : 0);
    stores = std::make_unique<ContentStores>(resources, password, store, "English", [] {
      return ClueGameModeStrategy::IsShowClueGameMode();
    });
    // Init has to follow the creation of stores, because its callback reads the language from
    // them, and it precedes Load so that the clue mode is set up before content is loaded. The
    // callback captures this session, so Reset must run before the session is destroyed.
    ClueGameModeStrategy::Init(false, store,
                               [this] { return stores->Language().CurrentLanguage(); });
    stores->Load();
  }
};

// Fills language from --lang, or returns false with a message for UsageError. The meaning command
// does not call it and works without the option.
bool LanguageOption(const ContentOptions& o, LanguageType& language, std::string& error) {
  if (!o.lang) {
    error = "--lang CODE is needed";
    return false;
  }
  if (!LanguageFromCode(*o.lang, language)) {
    error = "unknown language code " + *o.lang;
    return false;
  }
  return true;
}

// Prints the first load error, levels before chapters, and returns 1; returns 0 if both are empty.
// Commands that list or match levels call it first, so they do not print results from a failed
// load.
int ReportLoadErrors(ContentStores& stores) {
  for (const std::string* e : {&stores.Levels().LoadError(), &stores.Chapters().LoadError()}) {
    if (!e->empty()) {
      std::fprintf(stderr, "letterfall content: %s\n", e->c_str());
      return 1;
    }
  }
  return 0;
}

// Prints one JSON object per line for each level, in list order, with its board words nested under
// PuzzleItems.
int Levels(Session& s) {
  auto& stores = *s.stores;
  if (int rc = ReportLoadErrors(stores)) return rc;
  for (const auto& level : stores.Levels().allLevelsData()) {
    auto series = level->Series(stores.Chapters());
    // A level may belong to no series, or its series to no chapter. The fields are then written as
    // empty strings, so each line has the same set of keys.
    auto chapter = series ? series->Chapter(stores.Chapters()) : nullptr;
    JsonWriter out;
    out.BeginObject()
        .Field("order", level->order)
        .Field("words", level->words)
        .Field("rowLength", level->rowLength)
        .Field("columnLength", level->columnLength)
        .Field("specialWord", level->specialWord)
        .Field("series", series ? series->name : std::string())
        .Field("chapter", chapter ? chapter->package_name : std::string())
        .Key("PuzzleItems")
        .BeginArray();
    for (const auto& item : level->PuzzleItems)
      out.BeginObject()
          .Field("puzzle", item.puzzle)
          .Field("row", item.row)
          .Field("column", item.column)
          .Field("direction", item.direction)
          .Field("wordclue", item.wordclue)
          .EndObject();
    out.EndArray().EndObject();
    std::printf("%s\n", out.Text().c_str());
  }
  return 0;
}

// Prints one line per series and repeats the chapter's fields on it, so a chapter with three
// series gives three lines and one with none gives no line.
int Chapters(Session& s) {
  auto& stores = *s.stores;
  if (int rc = ReportLoadErrors(stores)) return rc;
  for (const auto& chapter : stores.Chapters().allChapters()) {
    for (const auto& series : chapter->wordSeriesInChapter) {
      JsonWriter out;
      out.BeginObject()
          .Field("chapter", chapter->package_name)
          .Field("chapterIndex", chapter->indexOfAllChapter)
          .Field("firstLevelAtChapter", chapter->firstLevelAtChapter)
          .Field("lastLevelAtChapter", chapter->lastLevelAtChapter)
          .Field("series", series->name)
          .Field("firstLevelAtSet", series->firstLevelAtSet)
          .Field("lastLevelAtSet", series->lastLevelAtSet)
          .Field("levels", series->levels)
          .Field("fill_color", series->fill_color)
          .Field("digit_color", series->digit_color)
          .Field("bgimg", series->bgimg)
          .EndObject();
      std::printf("%s\n", out.Text().c_str());
    }
  }
  return 0;
}

// Judges each WORD against one level and prints it as typed, followed by level, bonus or none. A
// word that matches nothing is still a result, so the exit code stays 0; only load errors, bad
// options or an unknown level change it.
int Match(Session& s, const ContentOptions& o) {
  auto& stores = *s.stores;
  if (int rc = ReportLoadErrors(stores)) return rc;
  if (!o.level) return UsageError("--level N is needed");
  if (o.words.empty()) return UsageError("at least one WORD is needed");
  auto level = stores.Levels().Level(*o.level);
  if (!level) {
    std::fprintf(stderr, "letterfall content: no level %d (the list has %zu)\n", *o.level,
                 stores.Levels().allLevelsData().size());
    return 1;
  }
  // Match needs the dictionary tables, so this waits for them once before the loop.
  stores.Dictionary().WaitForTables();
  for (const auto& typed : o.words) {
    // The swipe judge builds words in upper case; board words are compared that way.
    const std::string word = ToUpperUtf8(typed);
    bool onBoard = false;
    for (const auto& item : level->PuzzleItems)
      onBoard = onBoard || ToUpperUtf8(item.puzzle) == word;
    // The board is asked first: with CAT on the board, "cat" becomes CAT and prints "cat level"
    // even if the dictionary has it too. The dictionary is consulted only for words that are not
    // on the board.
    const char* verdict = onBoard                                         ? "level"
                          : stores.Dictionary().Match(word, level->words) ? "bonus"
                                                                          : "none";
    std::printf("%s %s\n", typed.c_str(), verdict);
  }
  return 0;
}

// Looks the word up exactly as typed, without the upper-casing that Match does. Level and chapter
// load errors are not checked, since only the dictionary is used.
int Meaning(Session& s, const ContentOptions& o) {
  if (o.words.size() != 1) return UsageError("exactly one WORD is needed");
  s.stores->Dictionary().WaitForTables();
  auto meaning = s.stores->Dictionary().FindMeaning(o.words[0]);
  if (!meaning) {
    std::fprintf(stderr, "letterfall content: no meaning for %s\n", o.words[0].c_str());
    return 1;
  }
  // The description is written as it is, with no newline added.
  std::fputs(meaning->Description().c_str(), stdout);
  return 0;
}

// The built-in configuration must parse, carry "Update" and satisfy the lists its readers index.
void CheckConfiguration(const engine::Resources& resources, std::vector<std::string>& problems) {
  // Problems are appended to the caller's list. A missing file ends the check at once because
  // there is nothing to parse.
  auto text = resources.ReadText("Data/ws_config", ".json");
  if (!text) {
    problems.push_back("Data/ws_config.json is missing");
    return;
  }
  try {
    auto config = ConfigClass::Parse(*text, "Data/ws_config.json");
    // These tests are independent, so one run can report all three. Text that does not parse adds
    // a single problem and skips them.
    if (!config.Update) problems.push_back("Data/ws_config.json has no \"Update\" object");
    if (config.notification.size() < 4)
      problems.push_back("Data/ws_config.json has fewer than four \"notification\" entries");
    if (config.brilliance_number.empty())
      problems.push_back("Data/ws_config.json has no \"brilliance_number\" entry");
  } catch (const JsonFormatError& error) {
    problems.push_back(error.what());
  }
}

// Reads the archive directly instead of through Session::Load, which is why check needs no --lang.
int Check(Session& s) {
  ContentArchive archive(s.resources, s.password);
  ContentChecker checker(archive);
  auto problems = checker.CheckAll();
  CheckConfiguration(s.resources, problems);
  // Read errors go to stderr and problems to stdout. The exit code follows the problem list alone:
  // 0 when it is empty, otherwise 1.
  for (const auto& error : checker.ReadErrors()) std::fprintf(stderr, "%s\n", error.c_str());
  for (const auto& problem : problems) std::printf("%s\n", problem.c_str());
  if (problems.empty()) {
    std::printf("content check: no problems\n");
    return 0;
  }
  std::printf("content check: %zu problems\n", problems.size());
  return 1;
}

// Works only on the two given paths and needs no Session, so it runs without locating resources or
// reading settings.
int Convert(const ContentOptions& o) {
  if (!o.sections || !o.out) return UsageError("--sections DIR and --out FILE are needed");
  std::string error;
  if (!LevelConvertTool::Run(*o.sections, *o.out, &error)) {
    std::fprintf(stderr, "letterfall content: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// Handles usage errors first, then convert, and only then builds the session that the remaining
// commands share.
int RunContentCommand(const Args& args) {
  ContentOptions o;
  std::string error;
  if (!ParseOptions(args, o, error)) return UsageError(error);
  if (o.command.empty()) return UsageError("a command word is needed");
  // Diagnostics of the stores go to stderr only; stdout carries the results.
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  if (o.command == "convert") return Convert(o);
  static const char* const known[] = {"levels", "chapters", "match", "meaning", "check"};
  // Unknown words are refused before any resources are opened. A new command needs an entry here
  // and a branch below; with the entry alone it would print nothing and return 0.
  if (std::find(std::begin(known), std::end(known), o.command) == std::end(known))
    return UsageError("unknown command " + o.command);

  // Declared outside the try block so that it is still alive when the handler calls Reset, as the
  // callback given to Init points into it.
  Session session(o);
  try {
    if (o.command == "check") return Check(session);
    // The meaning command keeps this default and ignores --lang even when it is given; the others
    // replace it or stop with a usage error.
    LanguageType language = LanguageType::EN;
    if (o.command != "meaning" && !LanguageOption(o, language, error)) return UsageError(error);
    session.Load(language, o.clue);
    int rc = 0;
    if (o.command == "levels") rc = Levels(session);
    if (o.command == "chapters") rc = Chapters(session);
    if (o.command == "match") rc = Match(session, o);
    if (o.command == "meaning") rc = Meaning(session, o);
    // Drops the static clue state while the session it refers to still exists. The handler below
    // does the same when reading content fails.
    ClueGameModeStrategy::Reset();
    return rc;
  } catch (const ContentReadError& readError) {
    ClueGameModeStrategy::Reset();
    std::fprintf(stderr, "%s\n", readError.Describe().c_str());
    return 1;
  }
}

}  // namespace letterfall::app
