#pragma once
// The small dictionary: the one or two fully revealed words that cross a
// tapped board cell. One word shows a single header; two words show two word
// buttons that switch the explanation below them. Vertical scrolling of the
// explanation is off for the first 0.6 s after opening, so the tap that
// opened it cannot scroll it. Owned by the popup layer; the board fills
// lookupWords before it opens.
#include <array>
#include <string>
#include <vector>

#include "dictionary/DictionaryBook.h"
#include "dictionary/DictionaryPopupState.h"
#include "dictionary/MeaningTextView.h"
#include "screens/GUIShadowViewController.h"

namespace letterfall {

class SimpleDictionaryViewController : public GUIShadowViewController, public IDictionaryPopup {
 public:
  static constexpr double kScrollLock = 0.6;
  static constexpr double kClose = 0.35;

  explicit SimpleDictionaryViewController(const DictionaryBook& book);

  // The words to explain (at most one across and one down), set before opening.
  static inline std::vector<std::string> lookupWords;
  std::vector<std::string> wordExplanation;
  int selected = 0;

  void lookupThisWord(int idx);

  engine::Node* singleWordObject() const { return Title(); }
  engine::Node* twoWordsObject() const { return twoWords_; }
  UIViewButton* wordButton(int idx) const { return buttons_[idx]; }
  MeaningTextView* explanationText() const { return explanation_; }

  DictionaryPopupState State() const override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void MarkSelected(int idx);

  const DictionaryBook& book_;
  engine::Node* twoWords_ = nullptr;
  std::array<UIViewButton*, 2> buttons_{};
  MeaningTextView* explanation_ = nullptr;
};

}  // namespace letterfall
