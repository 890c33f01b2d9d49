/*
 * Converts numbered section files into a single level file. Run gives ConvertLevels a reader for
 * the files; ConvertLevels walks each section's JSON down to its levels, has ParseWords split the
 * packed word text and TrayLetters work out the letters from the result, and Serialise turns the
 * finished list into JSON. Errors travel up as exceptions until Run turns them into a logged
 * message and false. Writing comes last, so a section that fails to convert leaves no output file.
 */
#include "content/LevelConvertTool.h"

#include <charconv>
#include <map>

#include "content/JsonFields.h"
#include "content/JsonWriter.h"
#include "content/Utf8Text.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace letterfall {

namespace {

// Keeps empty parts so that fields hold their positions: "3||CAT" split at '|' gives "3", "" and
// "CAT", and an empty text gives one empty part. The parts are views into `text` and must not
// outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  for (;;) {
    size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? text.npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

int ParseInt(std::string_view text, std::string_view what, std::string_view entry) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end must be compared too: "3x"
  // would otherwise pass as 3. A leading space or '+' is refused as well, and a number too large
  // for int sets ec.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty())
    throw std::invalid_argument("word entry \"" + std::string(entry) + "\": " + std::string(what) +
                                " is not an integer");
  return value;
}

}  // namespace

std::vector<WordPuzzleItem> LevelConvertTool::ParseWords(std::string_view w) {
  std::vector<WordPuzzleItem> items;
  for (auto entry : Split(w, '#')) {
    // A trailing or doubled '#' leaves an empty part, which is not a word.
    if (entry.empty()) continue;
    auto fields = Split(entry, '|');
    if (fields.size() < 5)
      throw std::invalid_argument("word entry \"" + std::string(entry) +
                                  "\" has fewer than 5 fields");
    WordPuzzleItem item;
    item.row = ParseInt(fields[0], "row", entry);
    item.column = ParseInt(fields[1], "column", entry);
    item.puzzle = std::string(fields[2]);
    item.wordclue = std::string(fields[3]);
    // Only an exact "H" gives 0; every other text, a lower-case "h" included, gives 1. Fields
    // after the fifth are ignored.
    item.direction = fields[4] == "H" ? 0 : 1;
    items.push_back(std::move(item));
  }
  return items;
}

// `order` remembers when a letter first appeared and `most` the highest count a single word needs.
// BOOK followed by KEEP gives the order B, O, K, E, P with counts 1, 2, 1, 2, 1, so the tray is
// "BOOKEEP"; the K is shared, not added up.
std::string LevelConvertTool::TrayLetters(const std::vector<WordPuzzleItem>& items) {
  std::vector<std::string> order;
  std::map<std::string, size_t> most;
  for (const auto& item : items) {
    std::map<std::string, size_t> count;
    for (auto& letter : SplitCharacters(item.puzzle)) {
      // `most` is updated only after the whole word, so `count` must be asked as well. Without it
      // the second O of BOOK would enter `order` again and the tray would get four O's.
      if (!most.count(letter) && !count.count(letter)) order.push_back(letter);
      ++count[letter];
    }
    for (auto& [letter, n] : count) most[letter] = std::max(most[letter], n);
  }
  std::string tray;
  for (const auto& letter : order)
    for (size_t i = 0; i < most[letter]; ++i) tray += letter;
  return tray;
}

std::vector<WordLevel> LevelConvertTool::ConvertLevels(const SectionReader& readSection) {
  std::vector<WordLevel> levels;
  // Runs on across sets and sections, and skipped sections use up no numbers: if section 1 has 40
  // levels and section 2 is missing, section 3 starts at 41.
  int count = 0;
  for (int n = 1; n <= kSectionCount; ++n) {
    auto text = readSection(n);
    if (!text || text->empty()) continue;
    const std::string doc = "section_" + std::to_string(n);
    // The parsed elements point into the parser's memory, so it has to live until the section's
    // levels have been built.
    simdjson::dom::parser parser;
    JsonPath root;
    auto object = json::AsObject(json::Parse(parser, *text, doc), root, doc);
    json::element sections;
    if (!json::Find(object, "Sections", sections)) continue;
    JsonPath sectionsPath = root.Field("Sections");
    auto sectionArray = json::AsArray(sections, sectionsPath, doc);
    // at(0).value_unsafe() below does not check for an error, so an empty array must be left here.
    // Only the first element of "Sections" is read.
    if (sectionArray.size() == 0) continue;
    JsonPath first = sectionsPath.Item(0);
    auto section = json::AsObject(sectionArray.at(0).value_unsafe(), first, doc);
    json::element sets;
    if (!json::Find(section, "Sets", sets)) continue;
    JsonPath setsPath = first.Field("Sets");
    size_t s = 0;
    for (auto setValue : json::AsArray(sets, setsPath, doc)) {
      JsonPath setPath = setsPath.Item(s++);
      auto set = json::AsObject(setValue, setPath, doc);
      json::element levelList;
      if (!json::Find(set, "Levels", levelList)) continue;
      JsonPath levelsPath = setPath.Field("Levels");
      size_t l = 0;
      for (auto levelValue : json::AsArray(levelList, levelsPath, doc)) {
        JsonPath at = levelsPath.Item(l++);
        auto fields = json::AsObject(levelValue, at, doc);
        WordLevel level;
        level.order = ++count;
        json::Read(fields, "r", level.rowLength, at, doc);
        json::Read(fields, "c", level.columnLength, at, doc);
        std::string w;
        json::Read(fields, "w", w, at, doc);
        // ParseWords knows only its own text, so the section and the JSON path of the level are
        // put in front of its message here.
        try {
          level.PuzzleItems = ParseWords(w);
        } catch (const std::invalid_argument& error) {
          throw std::invalid_argument(doc + ": " + at.Text() + ": " + error.what());
        }
        level.words = TrayLetters(level.PuzzleItems);
        levels.push_back(std::move(level));
      }
    }
  }
  return levels;
}

// The field names must stay the ones LevelFileBean::Parse looks for. specialWord and
// wordSeriesName are not written.
std::string LevelConvertTool::Serialise(const std::vector<WordLevel>& levels) {
  JsonWriter out;
  out.BeginObject().Key("LevelItems").BeginArray();
  for (const auto& level : levels) {
    out.BeginObject()
        .Field("words", level.words)
        .Field("rowLength", level.rowLength)
        .Field("columnLength", level.columnLength)
        .Field("order", level.order)
        .Key("PuzzleItems")
        .BeginArray();
    for (const auto& item : level.PuzzleItems) {
      out.BeginObject()
          .Field("puzzle", item.puzzle)
          .Field("row", item.row)
          .Field("column", item.column)
          .Field("direction", item.direction)
          .Field("wordclue", item.wordclue)
          .EndObject();
    }
    out.EndArray().EndObject();
  }
  out.EndArray().EndObject();
  return out.Take();
}

bool LevelConvertTool::Run(const std::filesystem::path& sectionsDir,
                           const std::filesystem::path& outFile, std::string* error) {
  auto fail = [&](const std::string& message) {
    engine::LogError(message);
    if (error) *error = message;
    return false;
  };
  std::error_code ec;
  if (std::filesystem::exists(outFile, ec))
    return fail("Level exists. Please delete it before exporting");
  std::vector<WordLevel> levels;
  // One bad section fails the whole run, since leaving it out would shift the number of every
  // level after it.
  try {
    levels = ConvertLevels([&](int n) {
      return engine::ReadFileText(sectionsDir / ("section_" + std::to_string(n) + ".json"));
    });
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  if (!engine::WriteFileAtomically(outFile, Serialise(levels)))
    return fail("could not write " + outFile.string());
  engine::LogInfo("Done");
  return true;
}

}  // namespace letterfall
