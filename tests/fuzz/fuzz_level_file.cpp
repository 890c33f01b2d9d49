// Level file reader and the board checks that run over what it read.
#include <cstdint>
#include <string_view>

#include "content/ChapterData.h"
#include "content/ContentChecker.h"
#include "content/JsonFields.h"
#include "content/LevelConvertTool.h"
#include "content/LevelFileBean.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace letterfall;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    auto bean = LevelFileBean::Parse(text);
    for (size_t i = 0; i < bean.LevelItems.size(); ++i) {
      ContentChecker::CheckLevel(*bean.LevelItems[i], i);
      ContentChecker::TraySpells(bean.LevelItems[i]->words, bean.LevelItems[i]->specialWord);
    }
  } catch (const JsonFormatError&) {
  }
  // The same bytes as an authors' section file for the converter.
  try {
    auto levels = LevelConvertTool::ConvertLevels([&](int n) -> std::optional<std::string> {
      if (n != 1) return std::nullopt;
      return std::string(text);
    });
    LevelConvertTool::Serialise(levels);
  } catch (const std::exception&) {
  }
  return 0;
}
