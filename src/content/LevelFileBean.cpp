/*
 * Parses a level file from the top down: Parse opens the document, ReadLevel fills one level, and
 * ReadItems and ReadItem fill its words. A JsonPath is extended at each step so that an error can
 * name the exact place. Sizes and positions are checked against the limits in WordLevel once an
 * object's fields have been read. The first violation throws, so the caller gets either the
 * complete list or none.
 */
#include "content/LevelFileBean.h"

#include "content/JsonFields.h"

namespace letterfall {

namespace {

[[noreturn]] void OutOfBounds(const JsonPath& path, std::string_view field, const std::string& what,
                              std::string_view doc) {
  throw JsonFormatError(std::string(doc) + ": " + path.Field(field).Text() + " " + what);
}

void CheckSide(int value, const JsonPath& path, std::string_view field, std::string_view doc) {
  // Both ends are allowed, so 0 and kMaxBoardSide itself pass.
  if (value < 0 || value > WordLevel::kMaxBoardSide)
    OutOfBounds(
        path, field,
        std::to_string(value) + " is outside 0.." + std::to_string(WordLevel::kMaxBoardSide), doc);
}

void CheckText(const std::string& text, const JsonPath& path, std::string_view field,
               std::string_view doc) {
  // Counts bytes, not letters: in UTF-8 an accented letter takes two or more, so such a word
  // reaches the limit sooner.
  if (text.size() > WordLevel::kMaxTextBytes)
    OutOfBounds(path, field,
                "is longer than " + std::to_string(WordLevel::kMaxTextBytes) + " bytes", doc);
}

// Each object's fields in one pass: the level file is the largest document
// read at start-up.
WordPuzzleItem ReadItem(json::element value, const JsonPath& path, std::string_view doc) {
  WordPuzzleItem item;
  json::FirstOnly first;
  for (auto [key, field] : json::AsObject(value, path, doc)) {
    // Skipped before any type check, so null acts like an absent field: the member keeps its
    // initial value instead of raising a type error.
    if (field.is_null()) continue;
    const JsonPath at = path.Field(key);
    // The key is compared before Take is called, so a slot number is used only when its own field
    // turns up. Give a new field a number of its own; unknown keys fall through and are ignored.
    if (key == "puzzle" && first.Take(0))
      item.puzzle = json::AsString(field, at, doc);
    else if (key == "row" && first.Take(1))
      item.row = json::AsInt(field, at, doc);
    else if (key == "column" && first.Take(2))
      item.column = json::AsInt(field, at, doc);
    else if (key == "direction" && first.Take(3))
      item.direction = json::AsInt(field, at, doc);
    else if (key == "wordclue" && first.Take(4))
      item.wordclue = json::AsString(field, at, doc);
  }
  // Checked after the loop because fields may come in any order; this way the initial value of an
  // absent field is checked too.
  CheckText(item.puzzle, path, "puzzle", doc);
  // A word starts on the board; whether it stays on it is the checker's to say.
  CheckSide(item.row, path, "row", doc);
  CheckSide(item.column, path, "column", doc);
  return item;
}

void ReadItems(json::element value, const JsonPath& path, std::string_view doc, WordLevel& level) {
  const JsonPath here = path.Field("PuzzleItems");
  auto items = json::AsArray(value, here, doc);
  // Refused before memory is reserved or a word is read, so an oversized list costs little.
  if (items.size() > WordLevel::kMaxBoardWords)
    OutOfBounds(path, "PuzzleItems",
                "has more than " + std::to_string(WordLevel::kMaxBoardWords) + " words", doc);
  level.PuzzleItems.reserve(items.size());
  size_t i = 0;
  for (auto item : items) level.PuzzleItems.push_back(ReadItem(item, here.Item(i++), doc));
}

// `order` is kept as the file gives it and is not compared with the level's place in the list.
// LevelData::Level finds levels by place, so the file has to list them in numeric order from 1.
std::shared_ptr<WordLevel> ReadLevel(json::element value, const JsonPath& path,
                                     std::string_view doc) {
  auto level = std::make_shared<WordLevel>();
  json::FirstOnly first;
  for (auto [key, field] : json::AsObject(value, path, doc)) {
    if (field.is_null()) continue;
    const JsonPath at = path.Field(key);
    if (key == "wordSeriesName" && first.Take(0))
      level->wordSeriesName = json::AsString(field, at, doc);
    else if (key == "words" && first.Take(1))
      level->words = json::AsString(field, at, doc);
    else if (key == "rowLength" && first.Take(2))
      level->rowLength = json::AsInt(field, at, doc);
    else if (key == "columnLength" && first.Take(3))
      level->columnLength = json::AsInt(field, at, doc);
    else if (key == "order" && first.Take(4))
      level->order = json::AsInt(field, at, doc);
    else if (key == "specialWord" && first.Take(5))
      level->specialWord = json::AsString(field, at, doc);
    else if (key == "PuzzleItems" && first.Take(6))
      ReadItems(field, path, doc, *level);
  }
  // The board sides are not compared with the words' rows and columns; each value is only held to
  // the general limit.
  CheckSide(level->rowLength, path, "rowLength", doc);
  CheckSide(level->columnLength, path, "columnLength", doc);
  CheckText(level->words, path, "words", doc);
  return level;
}

}  // namespace

LevelFileBean LevelFileBean::Parse(std::string_view text, std::string_view document) {
  // Elements refer to the parser's memory, so it must outlive the loop below. The returned levels
  // hold their own strings and do not depend on it.
  simdjson::dom::parser parser;
  JsonPath root;
  auto object = json::AsObject(json::Parse(parser, text, document), root, document);
  LevelFileBean bean;
  json::element items;
  // A document without "LevelItems" gives an empty bean and no error, whereas a value there that
  // is not an array is refused.
  if (json::Find(object, "LevelItems", items)) {
    JsonPath here = root.Field("LevelItems");
    auto levels = json::AsArray(items, here, document);
    bean.LevelItems.reserve(levels.size());
    size_t i = 0;
    for (auto item : levels) bean.LevelItems.push_back(ReadLevel(item, here.Item(i++), document));
  }
  return bean;
}

}  // namespace letterfall
