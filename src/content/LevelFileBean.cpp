#include "content/LevelFileBean.h"

#include "content/JsonFields.h"

namespace letterfall {

namespace {

[[noreturn]] void OutOfBounds(const JsonPath& path, std::string_view field, const std::string& what,
                              std::string_view doc) {
  throw JsonFormatError(std::string(doc) + ": " + path.Field(field).Text() + " " + what);
}

void CheckSide(int value, const JsonPath& path, std::string_view field, std::string_view doc) {
  if (value < 0 || value > WordLevel::kMaxBoardSide)
    OutOfBounds(
        path, field,
        std::to_string(value) + " is outside 0.." + std::to_string(WordLevel::kMaxBoardSide), doc);
}

void CheckText(const std::string& text, const JsonPath& path, std::string_view field,
               std::string_view doc) {
  if (text.size() > WordLevel::kMaxTextBytes)
    OutOfBounds(path, field,
                "is longer than " + std::to_string(WordLevel::kMaxTextBytes) + " bytes", doc);
}

WordPuzzleItem ReadItem(json::element value, const JsonPath& path, std::string_view doc) {
  auto object = json::AsObject(value, path, doc);
  WordPuzzleItem item;
  json::Read(object, "puzzle", item.puzzle, path, doc);
  json::Read(object, "row", item.row, path, doc);
  json::Read(object, "column", item.column, path, doc);
  json::Read(object, "direction", item.direction, path, doc);
  json::Read(object, "wordclue", item.wordclue, path, doc);
  CheckText(item.puzzle, path, "puzzle", doc);
  // A word starts on the board; whether it stays on it is the checker's to say.
  CheckSide(item.row, path, "row", doc);
  CheckSide(item.column, path, "column", doc);
  return item;
}

std::shared_ptr<WordLevel> ReadLevel(json::element value, const JsonPath& path,
                                     std::string_view doc) {
  auto object = json::AsObject(value, path, doc);
  auto level = std::make_shared<WordLevel>();
  json::Read(object, "wordSeriesName", level->wordSeriesName, path, doc);
  json::Read(object, "words", level->words, path, doc);
  json::Read(object, "rowLength", level->rowLength, path, doc);
  json::Read(object, "columnLength", level->columnLength, path, doc);
  json::Read(object, "order", level->order, path, doc);
  json::Read(object, "specialWord", level->specialWord, path, doc);
  CheckSide(level->rowLength, path, "rowLength", doc);
  CheckSide(level->columnLength, path, "columnLength", doc);
  CheckText(level->words, path, "words", doc);
  json::element items;
  if (json::Find(object, "PuzzleItems", items)) {
    JsonPath here = path.Field("PuzzleItems");
    size_t i = 0;
    for (auto item : json::AsArray(items, here, doc)) {
      if (i == WordLevel::kMaxBoardWords)
        OutOfBounds(path, "PuzzleItems",
                    "has more than " + std::to_string(WordLevel::kMaxBoardWords) + " words", doc);
      level->PuzzleItems.push_back(ReadItem(item, here.Item(i++), doc));
    }
  }
  return level;
}

}  // namespace

LevelFileBean LevelFileBean::Parse(std::string_view text, std::string_view document) {
  simdjson::dom::parser parser;
  JsonPath root;
  auto object = json::AsObject(json::Parse(parser, text, document), root, document);
  LevelFileBean bean;
  json::element items;
  if (json::Find(object, "LevelItems", items)) {
    JsonPath here = root.Field("LevelItems");
    size_t i = 0;
    for (auto item : json::AsArray(items, here, document))
      bean.LevelItems.push_back(ReadLevel(item, here.Item(i++), document));
  }
  return bean;
}

}  // namespace letterfall
