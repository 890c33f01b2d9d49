/*
 * Splits bonus word texts into lookup tables: a map from tray letters to words for normal play and
 * a plain set for clue play. Both parsers ask the stop token before each line and, when stopped,
 * return the entries read so far, so a caller that stops one gets a partial table.
 */
#include "content/BonusWordTable.h"

#include <algorithm>

#include "content/LevelData.h"

namespace letterfall {

BonusWordTable BonusWordTable::ParseNormal(std::string_view text, engine::StopToken stop) {
  BonusWordTable table;
  // One entry a line: sized once rather than rehashed as it grows.
  table.AllLevelBonusWord.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) +
                                  1);
  size_t start = 0;
  while (start <= text.size()) {
    if (stop.stop_requested()) break;
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Lands past the text's end when no line feed is left, which ends the loop. For a text of one
    // letter and a line feed, the second pass sees an empty line with start at 3, above the size
    // of 2.
    start = end + 1;
    if (line.empty() && start > text.size()) break;  // the text's final line feed
    auto dash = line.find('-');
    std::string key(line.substr(0, dash));
    std::vector<std::string> words;
    if (dash != std::string_view::npos && dash + 1 < line.size()) {
      std::string_view rest = line.substr(dash + 1);
      words.reserve(static_cast<size_t>(std::count(rest.begin(), rest.end(), ';')) + 1);
      size_t from = 0;
      // "X;Y" gives two words; a closing semicolon adds an empty one.
      for (;;) {
        size_t semi = rest.find(';', from);
        words.emplace_back(
            rest.substr(from, semi == std::string_view::npos ? rest.npos : semi - from));
        if (semi == std::string_view::npos) break;
        from = semi + 1;
      }
    }
    table.AllLevelBonusWord.try_emplace(std::move(key), std::move(words));
  }
  return table;
}

BonusWordTable BonusWordTable::ParseClue(std::string_view text, engine::StopToken stop) {
  BonusWordTable table;
  for (auto line : LevelData::SplitLines(text)) {
    if (stop.stop_requested()) break;
    table.AllLevelBonusWord_Clue.emplace(line);
  }
  return table;
}

}  // namespace letterfall
