/*
 * Rebuilds the chips from the found words on every opening and scrolls by repositioning the chips
 * themselves. A press on a chip or between chips reaches BeginDrag; OnUpdate then follows the
 * pointer and calls ScrollTo, which limits the offset and lets Place lay out the chips. A tap
 * comes back through CheckDetailForWord, which hands the word to the detail popup and opens it.
 */
#include "dictionary/BonusDictionaryViewController.h"

#include <algorithm>
#include <cmath>

#include "dictionary/BonusDictionaryDetailViewController.h"
#include "engine/InputDispatcher.h"
#include "engine/Palette.h"

namespace letterfall {

BonusDictionaryViewController::BonusDictionaryViewController(const DictionaryBook& book)
    : GUIShadowViewController("BonusWordsPopup", "Bonus Words", {1000, kMaxHeight}), book_(book) {
  shadowAlpha = kShadowAlpha;
  closeFade = kClose;
}

void BonusDictionaryViewController::OnCreate() {
  viewport_ = Body()->CreateChild<engine::Node>("wordItemViewport");
  viewport_->StretchToParent();
  viewport_->touchable = true;  // a drag between the chips scrolls too
  viewport_->onPointerDown.Connect([this](const engine::PointerEvent& e) { BeginDrag(e.position); })
      .Release();
  content_ = viewport_->CreateChild<engine::Node>("wordItemTransform");
  content_->StretchToParent();

  engine::TextStyle style;
  style.face = engine::FontFace::Regular;
  style.fontSize = 46;
  style.wrap = true;
  style.color = engine::palette::kListText;
  emptyText_ = Body()->CreateChild<engine::Label>("EmptyText", "", style);
  emptyText_->StretchToParent();
  emptyText_->sizeDelta = {-60, 0};
}

void BonusDictionaryViewController::OnEnable() {
  GUIShadowViewController::OnEnable();
  Title()->text = book_.Text("BonusWords", "Bonus Words");
  // The raw pointers are cleared right after the chips are destroyed, so no later layout reaches
  // an old chip.
  for (BonusDictionaryItem* item : items_) item->Destroy();
  items_.clear();
  words_ = book_.FoundBonusWords();
  for (const std::string& word : words_) {
    auto* item = content_->CreateChild<BonusDictionaryItem>(this);
    item->SetWord(word);
    items_.push_back(item);
  }
  emptyText_->SetActive(words_.empty());
  if (words_.empty()) {
    emptyText_->text = book_.Text("NoBonusWordsYet", "");
    if (emptyText_->text.empty())
      emptyText_->text =
          "Words you spell from the letters that are not on the board are "
          "bonus words. Find some to fill this list!";
  }
  // The panel grows with the list, up to the tallest panel; longer lists scroll.
  const int rows = std::max(1, (static_cast<int>(words_.size()) + kColumns - 1) / kColumns);
  const float chrome = Panel()->Size().y - Body()->Size().y;
  const float height = std::clamp(chrome + rows * RowHeight() + 40, kMinHeight, kMaxHeight);
  Panel()->SetSize({Panel()->Size().x, height});
  // The scroll and drag state of the last opening is dropped before Place, which also needs the
  // new panel size to decide which rows fit.
  offset_ = 0;
  dragging_ = dragMoved_ = false;
  Place();
}

void BonusDictionaryViewController::OnDisable() {
  GUIShadowViewController::OnDisable();
  dragging_ = false;
  // The detail lies over this list, so it closes along with it.
  if (detailObject && detailObject->ActiveSelf()) detailObject->CloseView();
}

float BonusDictionaryViewController::MaxOffset() const {
  // Rounds up to whole rows: with three columns, 7 chips give (7 + 2) / 3 = 3.
  const int rows = (static_cast<int>(items_.size()) + kColumns - 1) / kColumns;
  // The last row needs no gap below it, so one is taken off. The floor of 0 covers short and empty
  // lists and keeps the upper limit in ScrollTo from falling below its lower one.
  return std::max(0.0f, rows * RowHeight() - kGap - viewport_->Size().y);
}

void BonusDictionaryViewController::ScrollTo(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  Place();
}

// Chips in rows of three from the top; a row not wholly inside the panel is
// not drawn (and cannot be tapped), so a long list never spills out.
void BonusDictionaryViewController::Place() {
  const float width = BonusDictionaryItem::kSize.x;
  const float height = BonusDictionaryItem::kSize.y;
  const float viewHeight = viewport_->Size().y;
  for (size_t i = 0; i < items_.size(); ++i) {
    const int row = static_cast<int>(i) / kColumns;
    const int column = static_cast<int>(i) % kColumns;
    BonusDictionaryItem* item = items_[i];
    item->SetAnchors({0.5f, 1}, {0.5f, 1});
    item->pivot = {0.5f, 1};
    // Distance from the viewport's top edge down to the chip's top; it turns negative once the row
    // has scrolled past that edge.
    const float top = row * RowHeight() - offset_;
    // Centres the columns: with three, the factors are -1, 0 and 1. The distance down is negated
    // because positions grow upwards.
    item->anchoredPosition = {(column - (kColumns - 1) * 0.5f) * (width + kGap), -top};
    // The half unit absorbs float rounding, so a row ending exactly at an edge stays visible.
    const bool inside = top >= -0.5f && top + height <= viewHeight + 0.5f;
    item->visible = inside;
    item->touchable = inside;
  }
}

void BonusDictionaryViewController::BeginDrag(engine::Vector2 at) {
  dragging_ = true;
  dragMoved_ = false;
  dragStart_ = at;
  dragStartOffset_ = offset_;
}

void BonusDictionaryViewController::OnUpdate(float) {
  if (!dragging_) return;
  engine::InputDispatcher* input = engine::InputDispatcher::Current();
  if (!input) {
    dragging_ = false;
    return;
  }
  // Measured from the press, not from the last frame, so rounding does not add up. From a start
  // offset of 100, a move of 40 asks for 140.
  const float moved = input->PointerPosition().y - dragStart_.y;
  // Stays set until the next press, so dragging out and back to the start still does not count as
  // a tap.
  if (std::fabs(moved) >= kDragSlop) dragMoved_ = true;
  if (dragMoved_) ScrollTo(dragStartOffset_ + moved);
  // The chip's click comes in the release frame, after this check, so a
  // drag that moved still reads as moved when the chip asks.
  if (!input->PointerHeld()) dragging_ = false;
}

void BonusDictionaryViewController::CheckDetailForWord(const std::string& word) {
  if (!detailObject) return;
  // Set before activation, because the detail reads the word when it is enabled.
  BonusDictionaryDetailViewController::checkingWord = word;
  if (!detailObject->ActiveSelf()) detailObject->SetActive(true);
}

DictionaryPopupState BonusDictionaryViewController::State() const {
  return {"bonus", "", "", words_};
}

}  // namespace letterfall
