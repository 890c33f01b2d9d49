#pragma once
// The bonus-word list: every bonus word the player has found, in the order
// found, as a grid of chips that scrolls by a drag when it is longer than the
// panel. A chip opens the word's detail popup. With no bonus word yet it says
// how to find one. Rebuilt every time it opens; owned by the popup layer.
#include <functional>
#include <string>
#include <vector>

#include "dictionary/BonusDictionaryItem.h"
#include "dictionary/DictionaryBook.h"
#include "dictionary/DictionaryPopupState.h"
#include "screens/GUIShadowViewController.h"

namespace letterfall {

class BonusDictionaryDetailViewController;

class BonusDictionaryViewController : public GUIShadowViewController, public IDictionaryPopup {
 public:
  static constexpr float kShadowAlpha = 0.7f;
  static constexpr double kClose = 0.3;
  static constexpr int kColumns = 3;
  static constexpr float kGap = 22;
  static constexpr float kDragSlop = 24;
  static constexpr float kMinHeight = 640;
  static constexpr float kMaxHeight = 1300;

  explicit BonusDictionaryViewController(const DictionaryBook& book);

  BonusDictionaryDetailViewController* detailObject = nullptr;

  void CheckDetailForWord(const std::string& word);
  const std::vector<BonusDictionaryItem*>& Items() const { return items_; }
  engine::Node* wordItemTransform() const { return content_; }

  // Scrolling: items hand their presses here; a drag that moved is no tap.
  void BeginDrag(engine::Vector2 at);
  bool DragMoved() const { return dragMoved_; }
  float ScrollOffset() const { return offset_; }
  float MaxOffset() const;
  void ScrollTo(float offset);

  DictionaryPopupState State() const override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate(float dt) override;

 private:
  void Place();
  float RowHeight() const { return BonusDictionaryItem::kSize.y + kGap; }

  const DictionaryBook& book_;
  engine::Node* viewport_ = nullptr;
  engine::Node* content_ = nullptr;
  engine::Label* emptyText_ = nullptr;
  std::vector<BonusDictionaryItem*> items_;
  std::vector<std::string> words_;
  float offset_ = 0;
  bool dragging_ = false;
  bool dragMoved_ = false;
  engine::Vector2 dragStart_{};
  float dragStartOffset_ = 0;
};

}  // namespace letterfall
