/*
 * Hands out the button returned last and makes a new one only when none is free; all_ also lists
 * the buttons in use, so Clear destroys those too and callers must drop their pointers.
 */
#include "progression/WordSetObjectPool.h"

#include <algorithm>

namespace letterfall {

WordSetBtn* WordSetObjectPool::New(engine::Node* parent) {
  WordSetBtn* button;
  if (!free_.empty()) {
    button = free_.back();
    free_.pop_back();
  } else {
    button = CreateChild<WordSetBtn>(context_);
    button->SetName("WordSetBtn_" + std::to_string(all_.size()));
    all_.push_back(button);
  }
  button->SetParent(parent);
  button->SetActive(true);
  return button;
}

void WordSetObjectPool::Return(WordSetBtn* button) {
  if (!button) return;
  button->SetActive(false);
  button->SetParent(this);
  // The search keeps a button returned twice from being handed to two rows.
  if (std::find(free_.begin(), free_.end(), button) == free_.end()) free_.push_back(button);
}

void WordSetObjectPool::Clear() {
  for (WordSetBtn* button : all_) button->Destroy();
  all_.clear();
  free_.clear();
}

}  // namespace letterfall
