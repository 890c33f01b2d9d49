#pragma once
// Shared content fixtures: a resources folder with small level, chapter,
// special-word and bonus archives, and the stores built on it.
#include <memory>
#include <string>
#include <vector>

#include "TestZip.h"
#include "content/ContentArchive.h"
#include "content/JsonWriter.h"

namespace letterfall::testing {

struct LevelSpec {
  std::string words;
  int rows;
  int columns;
  std::vector<std::tuple<std::string, int, int, int>> items;  // puzzle, row, column, direction
  std::string specialWord = "";
};

// A level file text: levels numbered 1.. in the given order.
inline std::string LevelFile(const std::vector<LevelSpec>& levels) {
  JsonWriter out;
  out.BeginObject().Key("LevelItems").BeginArray();
  int order = 0;
  for (const auto& level : levels) {
    out.BeginObject()
        .Field("wordSeriesName", "ignored")
        .Field("words", level.words)
        .Field("rowLength", level.rows)
        .Field("columnLength", level.columns)
        .Field("order", ++order);
    if (!level.specialWord.empty()) out.Field("specialWord", level.specialWord);
    out.Key("PuzzleItems").BeginArray();
    for (const auto& [puzzle, row, column, direction] : level.items)
      out.BeginObject()
          .Field("puzzle", puzzle)
          .Field("row", row)
          .Field("column", column)
          .Field("direction", direction)
          .Field("wordclue", "clue of " + puzzle)
          .EndObject();
    out.EndArray().EndObject();
  }
  out.EndArray().EndObject();
  return out.Take();
}

// One level whose single word names it, so tests can see which file was read.
inline std::string TaggedLevelFile(const std::string& tag, int count = 1) {
  std::vector<LevelSpec> levels;
  for (int i = 0; i < count; ++i)
    levels.push_back({tag, 1, static_cast<int>(tag.size()), {{tag, 0, 0, 0}}});
  return LevelFile(levels);
}

// A chapter file: chapters of series, each series given by its level count.
inline std::string ChapterFile(
    const std::vector<std::pair<std::string, std::vector<int>>>& chapters) {
  JsonWriter out;
  out.BeginArray();
  int n = 0;
  for (const auto& [name, series] : chapters) {
    out.BeginObject().Field("package_name", name).Key("chapters").BeginArray();
    for (int levels : series)
      out.BeginObject()
          .Field("name", "Series " + std::to_string(++n))
          .Field("levels", levels)
          .Field("digit_color", "3A7BD5")
          .Field("fill_color", "FFFFFF")
          .Field("bgimg", "bg" + std::to_string(n))
          .EndObject();
    out.EndArray().EndObject();
  }
  out.EndArray();
  return out.Take();
}

}  // namespace letterfall::testing
