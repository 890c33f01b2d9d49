#pragma once
// What an open dictionary popup shows, for the script driver's dump: which
// popup, the headword, the meaning text on screen and the words it lists.
#include <string>
#include <vector>

namespace letterfall {

struct DictionaryPopupState {
  std::string view;  // "main", "simple", "bonus" or "detail"
  std::string word;
  std::string text;
  std::vector<std::string> words;
};

// Implemented by the four dictionary popups.
class IDictionaryPopup {
 public:
  virtual ~IDictionaryPopup() = default;
  virtual DictionaryPopupState State() const = 0;
};

}  // namespace letterfall
