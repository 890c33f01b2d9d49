/*
 * Scrolls a long list with a handful of recycled rows. Pointer-down records where a drag began,
 * OnUpdate turns the pointer's travel into offset_, and Layout places the rows and calls setup for
 * those that take on a new index. rows_ and bound_ run in parallel: bound_[i] is the index shown
 * by rows_[i], or -1 before its first use.
 */
#include "progression/LoopScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/InputDispatcher.h"

namespace letterfall {

LoopScrollList::LoopScrollList(float height, std::function<engine::Node*()> makeRow)
    : Node("ChapterList"), rowHeight(height), makeRow_(std::move(makeRow)) {
  StretchToParent();
  touchable = true;
}

void LoopScrollList::OnCreate() {
  content_ = CreateChild<engine::Node>("Content");
  content_->StretchToParent();
  onPointerDown
      .Connect([this](const engine::PointerEvent& e) {
        if (blocked || !vertical) return;
        dragging_ = true;
        dragStartY_ = e.position.y;
        dragStartOffset_ = offset_;
      })
      .Release();
  onPointerUp.Connect([this](const engine::PointerEvent&) { dragging_ = false; }).Release();
}

float LoopScrollList::MaxOffset() const {
  // Ten rows of 300 in a list 1000 high can scroll by 2000; a list that fits gives 0.
  return std::max(0.0f, totalCount * rowHeight - Size().y);
}

void LoopScrollList::SetNormalizedPosition(float position) {
  offset_ = std::clamp(position, 0.0f, 1.0f) * MaxOffset();
  Layout(false);
}

float LoopScrollList::NormalizedPosition() const {
  float max = MaxOffset();
  return max > 0 ? offset_ / max : 0;
}

engine::Node* LoopScrollList::RowFor(int index) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (bound_[i] == index) return rows_[i];
  return nullptr;
}

void LoopScrollList::RefillCells() { Layout(true); }

void LoopScrollList::Layout(bool rebindAll) {
  if (!content_ || !makeRow_) return;
  float height = Size().y;
  // The extra row covers a partly visible one at each edge: 1000 / 300 rounds up to 4, plus 1
  // makes 5.
  size_t wanted = static_cast<size_t>(std::ceil(height / rowHeight)) + 1;
  wanted = std::min(wanted, static_cast<size_t>(std::max(totalCount, 0)));
  while (rows_.size() < wanted) {
    engine::Node* row = content_->AddChild(std::unique_ptr<engine::Node>(makeRow_()));
    rows_.push_back(row);
    bound_.push_back(-1);
  }
  int first = static_cast<int>(std::floor(offset_ / rowHeight));
  for (size_t i = 0; i < rows_.size(); ++i) {
    // Each row keeps the index congruent to its slot, so scrolling by one
    // row rebinds only the row that left the viewport.
    int slot = static_cast<int>(i);
    int count = static_cast<int>(rows_.size());
    // With five rows and first = 7, slot 2 shows 7 and slot 0 shows 10.
    int index = first + ((slot - first % count) + count) % count;
    bool inRange = index >= 0 && index < totalCount;
    rows_[i]->SetActive(inRange);
    if (!inRange) continue;
    if (rebindAll || bound_[i] != index) {
      // reuse runs only for a row that has shown something before, ahead of setup and with the new
      // index.
      if (reuse && bound_[i] >= 0) reuse(rows_[i], index);
      bound_[i] = index;
      if (setup) setup(rows_[i], index);
    }
    // Row 0's top at the list's top, y up.
    rows_[i]->anchorMin = rows_[i]->anchorMax = {0.5f, 1.0f};
    // With rows of 300 and an offset of 450, row 2 is centred at -750 + 450 = -300.
    rows_[i]->anchoredPosition = {0, -(index + 0.5f) * rowHeight + offset_};
  }
}

void LoopScrollList::OnUpdate(float) {
  if (!dragging_ || blocked || !vertical) {
    // Makes the first layout once totalCount has been set.
    if (bound_.empty() && totalCount > 0) Layout(true);
    return;
  }
  engine::InputDispatcher* input = engine::InputDispatcher::Current();
  // Ends the drag even if no pointer-up reached this node.
  if (!input || !input->PointerHeld()) {
    dragging_ = false;
    return;
  }
  // The content follows the pointer (y up: dragging up shows later rows).
  float moved = input->PointerPosition().y - dragStartY_;
  float next = std::clamp(dragStartOffset_ + moved, 0.0f, MaxOffset());
  if (next != offset_) {
    offset_ = next;
    Layout(false);
  }
}

}  // namespace letterfall
