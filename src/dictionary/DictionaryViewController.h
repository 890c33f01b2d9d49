#pragma once
// The main dictionary: one page per level word found so far, in the order
// they were found, each with the word's meaning. With several words a row of
// page dots and previous / next buttons pages through them; a sideways drag
// on a page turns it too. The header shows the current word. Rebuilt every
// time it opens; with no word found it shows an empty header and no page.
// Owned by the popup layer; pushes itself on the popup stack when it opens.
#include <functional>
#include <string>
#include <vector>

#include "dictionary/DictionaryBook.h"
#include "dictionary/DictionaryPopupState.h"
#include "dictionary/MeaningTextView.h"
#include "engine/Circle.h"
#include "engine/Palette.h"
#include "screens/GUIShadowViewController.h"

namespace letterfall {

class DictionaryViewController : public GUIShadowViewController, public IDictionaryPopup {
 public:
  static constexpr engine::Vector2 oneWordSize{947.73f, 990};
  static constexpr engine::Vector2 multipleWordsSize{947.73f, 890};
  static constexpr double kMeaningDelay = 0.1;
  static constexpr float kTurnDistance = 140;  // sideways drag that turns a page
  static constexpr double kTurnTime = 0.25;

  explicit DictionaryViewController(const DictionaryBook& book);

  std::vector<std::string> lookupWords;
  int curIdx = 0;
  engine::Color curColor = engine::palette::kSelection;
  engine::Color notCurColor = engine::palette::kTabIdle;

  void previousWord();
  void nextWord();
  void OnScrollIndexChange(int newPos);
  void UpdateBtnForIndex();
  void InitLookupWords();
  void InitScrollIndicator();
  void InitMeaning();

  engine::Label* CurLookupWordText() const { return Title(); }
  engine::Node* operatePanel() const { return operatePanel_; }
  UIViewButton* previousBtn() const { return previous_; }
  UIViewButton* nextBtn() const { return next_; }
  const std::vector<engine::Circle*>& indicatorList() const { return indicators_; }
  engine::Circle* curIndicator() const { return current_; }
  const std::vector<MeaningTextView*>& pages() const { return pages_; }
  engine::Vector2 PageSize() const { return pageSize_; }

  DictionaryPopupState State() const override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPage(int index, int direction);
  void OnSideDrag(float dx, bool ended);

  const DictionaryBook& book_;
  engine::Node* pageArea_ = nullptr;  // wordMeaningTransform
  engine::Node* operatePanel_ = nullptr;
  engine::Node* dots_ = nullptr;
  UIViewButton* previous_ = nullptr;
  UIViewButton* next_ = nullptr;
  std::vector<engine::Circle*> indicators_;
  engine::Circle* current_ = nullptr;
  std::vector<MeaningTextView*> pages_;
  engine::Vector2 pageSize_ = oneWordSize;
};

}  // namespace letterfall
