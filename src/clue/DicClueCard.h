#pragma once
// DicClueCard: one entry of the clue dictionary page: a found word and its
// clue. Owned by the page's list.
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"

namespace letterfall {

class DicClueCard : public engine::RoundedRect {
 public:
  static constexpr float kHeight = 250;

  explicit DicClueCard(float width);

  engine::Label* wordText = nullptr;
  engine::Label* ClueText = nullptr;

  void Init(const std::string& word, const std::string& clueStr);
};

}  // namespace letterfall
