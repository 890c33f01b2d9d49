#pragma once
// The bonus words of one language and mode, as published by the bonus
// worker: tray letters → bonus words (normal entries) and the clue-mode set.
// Immutable once published.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/compat/JThread.h"

namespace letterfall {

struct BonusWordTable {
  std::unordered_map<std::string, std::vector<std::string>> AllLevelBonusWord;
  std::unordered_set<std::string> AllLevelBonusWord_Clue;

  // Normal entry: one line per tray, "LETTERS-WORD;WORD;..."; the first line of a tray wins.
  static BonusWordTable ParseNormal(std::string_view text, engine::StopToken stop = {});
  // Clue entry: one word per line (carriage returns and/or line feeds), empty lines dropped.
  static BonusWordTable ParseClue(std::string_view text, engine::StopToken stop = {});
};

}  // namespace letterfall
