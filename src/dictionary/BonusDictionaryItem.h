#pragma once
// One found bonus word in the bonus-word list: a chip with the word; a tap
// opens the word's detail unless the tap ended a scrolling drag. Owned by
// the list, which rebuilds its items every time it opens.
#include <string>

#include "screens/UIViewButton.h"

namespace letterfall {

class BonusDictionaryViewController;

class BonusDictionaryItem : public UIViewButton {
 public:
  static constexpr engine::Vector2 kSize{276, 108};

  explicit BonusDictionaryItem(BonusDictionaryViewController* list);

  std::string Word;
  BonusDictionaryViewController* vc = nullptr;

  void SetWord(const std::string& word);
  void checkDetail();

 protected:
  void OnCreate() override;
};

}  // namespace letterfall
