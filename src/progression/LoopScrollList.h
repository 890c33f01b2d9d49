#pragma once
// A recycling vertical list: as many row views as fit the viewport (plus
// one), bound to item indexes as the list scrolls. Binding a row to an
// index calls `reuse` and then `setup`, as the chapter list expects. A
// pointer drag scrolls; normalized position 0 is the top, 1 the bottom.
// Rows are children of the list's content node.
#include <functional>
#include <vector>

#include "engine/Node.h"

namespace letterfall {

class LoopScrollList : public engine::Node {
 public:
  using Bind = std::function<void(engine::Node* row, int index)>;

  LoopScrollList(float rowHeight, std::function<engine::Node*()> makeRow);

  int totalCount = 0;
  float rowHeight;
  Bind setup;
  Bind reuse;
  bool vertical = true;  // scrolling allowed
  bool blocked = false;  // touches and scrolling ignored

  void SetNormalizedPosition(float position);
  float NormalizedPosition() const;
  float ScrollOffset() const { return offset_; }
  // Binds every row again (after the items changed).
  void RefillCells();
  bool HasRows() const { return !rows_.empty(); }
  // Row bound to `index` right now, or null.
  engine::Node* RowFor(int index) const;

 protected:
  void OnCreate() override;
  void OnUpdate(float dt) override;

 private:
  void Layout(bool rebindAll);
  float MaxOffset() const;

  std::function<engine::Node*()> makeRow_;
  engine::Node* content_ = nullptr;
  std::vector<engine::Node*> rows_;
  std::vector<int> bound_;
  float offset_ = 0;
  bool dragging_ = false;
  float dragStartY_ = 0, dragStartOffset_ = 0;
};

}  // namespace letterfall
