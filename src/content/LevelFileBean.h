#pragma once
// The level file of one language and mode: {"LevelItems": [WordLevel, ...]}.
// Parsing is separate from the store so tools and fuzzing can use it alone.
#include <memory>
#include <string_view>
#include <vector>

#include "content/WordLevel.h"

namespace letterfall {

struct LevelFileBean {
  std::vector<std::shared_ptr<WordLevel>> LevelItems;

  // Field by name; a field of the wrong type throws JsonFormatError naming `document`.
  static LevelFileBean Parse(std::string_view text, std::string_view document = "level file");
};

}  // namespace letterfall
