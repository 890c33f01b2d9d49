/*
 * Turns level file text into level objects, going down from the root object to levels to word
 * items. A JsonPath is extended at each step, so a failure can name the exact place in the
 * document. Results are returned only when the whole file has been read, so an exception yields no
 * partial list.
 */
#include "content/LevelFileBean.h"

#include "content/JsonFields.h"

namespace letterfall {

namespace {

// The key names are the file format, so renaming one here also means changing the writer in
// LevelConVertTool::Serialise.
WordPuzzleItem ReadItem(json::element value, const JsonPath& path, std::string_view doc) {
  auto object = json::AsObject(value, path, doc);
  WordPuzzleItem item;
  json::Read(object, "puzzle", item.puzzle, path, doc);
  json::Read(object, "row", item.row, path, doc);
  json::Read(object, "column", item.column, path, doc);
  json::Read(object, "direction", item.direction, path, doc);
  json::Read(object, "wordclue", item.wordclue, path, doc);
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
  json::element items;
  // A level without "PuzzleItems" is accepted and has no words.
  if (json::Find(object, "PuzzleItems", items)) {
    JsonPath here = path.Field("PuzzleItems");
    size_t i = 0;
    for (auto item : json::AsArray(items, here, doc))
      level->PuzzleItems.push_back(ReadItem(item, here.Item(i++), doc));
  }
  return level;
}

}  // namespace

LevelFileBean LevelFileBean::Parse(std::string_view text, std::string_view document) {
  // Must outlive the element reads that follow, because the elements point into memory the parser
  // owns.
  simdjson::dom::parser parser;
  JsonPath root;
  auto object = json::AsObject(json::Parse(parser, text, document), root, document);
  LevelFileBean bean;
  json::element items;
  // Without "LevelItems" the result is an empty list, not an error.
  if (json::Find(object, "LevelItems", items)) {
    JsonPath here = root.Field("LevelItems");
    size_t i = 0;
    for (auto item : json::AsArray(items, here, document))
      bean.LevelItems.push_back(ReadLevel(item, here.Item(i++), document));
  }
  return bean;
}

}  // namespace letterfall
