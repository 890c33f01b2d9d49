#pragma once
// The meaning of one found bonus word, over the bonus-word list: the word as
// the title and its numbered senses, or the notice that none is available.
// Owned by the popup layer; opened by the list.
#include <string>

#include "dictionary/DictionaryBook.h"
#include "dictionary/DictionaryPopupState.h"
#include "dictionary/MeaningTextView.h"
#include "screens/GUIShadowViewController.h"

namespace letterfall {

class BonusDictionaryDetailViewController : public GUIShadowViewController,
                                            public IDictionaryPopup {
 public:
  static constexpr float kShadowAlpha = 0.7f;
  static constexpr double kClose = 0.3;
  static constexpr float kMinHeight = 560;
  static constexpr float kMaxHeight = 1300;

  explicit BonusDictionaryDetailViewController(const DictionaryBook& book);

  // The word to explain, set by the list before it opens the detail.
  static inline std::string checkingWord;

  engine::Label* WordText() const { return Title(); }
  MeaningTextView* wordDetailText() const { return detail_; }

  DictionaryPopupState State() const override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  const DictionaryBook& book_;
  MeaningTextView* detail_ = nullptr;
};

}  // namespace letterfall
