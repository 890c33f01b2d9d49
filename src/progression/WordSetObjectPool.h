#pragma once
// Reuse of series buttons across chapter rows: New() takes a free button
// (making one, named "WordSetBtn_" + the pool's count, when none is free),
// Return() switches it off and keeps it under the pool. Registered as
// Instance; the buttons are its children while free.
#include <vector>

#include "engine/SingleInstance.h"
#include "progression/WordSetBtn.h"

namespace letterfall {

class WordSetObjectPool : public engine::SingleInstance<WordSetObjectPool> {
 public:
  explicit WordSetObjectPool(const ScreensContext* context)
      : SingleInstance("WordSetObjectPool"), context_(context) {}

  WordSetBtn* New(engine::Node* parent);
  void Return(WordSetBtn* button);
  void Clear();
  size_t TotalCount() const { return all_.size(); }
  size_t FreeCount() const { return free_.size(); }

 private:
  const ScreensContext* context_;
  std::vector<WordSetBtn*> all_;
  std::vector<WordSetBtn*> free_;
};

}  // namespace letterfall
