// The line formats of the archives: bonus words (normal and clue), special
// words, and the level authors' word entries read by the converter.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "content/BonusWordTable.h"
#include "content/LevelConvertTool.h"
#include "content/LevelData.h"
#include "content/Utf8Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace letterfall;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  BonusWordTable::ParseNormal(text);
  BonusWordTable::ParseClue(text);
  std::vector<std::shared_ptr<WordLevel>> levels;
  for (int i = 0; i < 4; ++i) levels.push_back(std::make_shared<WordLevel>());
  LevelData::ApplySpecialWords(text, levels);
  ToUpperUtf8(text);
  ToLowerUtf8(text);
  try {
    LevelConvertTool::TrayLetters(LevelConvertTool::ParseWords(text));
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
