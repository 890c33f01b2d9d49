#pragma once
// A scrolling text page: rich text (the `<size=N>` tag) broken into lines
// that fit the node's width, one label per line, scrolled vertically by a
// drag. Lines that do not lie wholly inside the node are not drawn and lines
// near the top and bottom edges fade, so a long meaning never spills out of
// its page. A drag that starts mostly sideways is handed to the owner
// (page turning) through onSideDrag instead of scrolling. Owned by its popup.
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/TextStyle.h"

namespace letterfall {

class MeaningTextView : public engine::Node {
 public:
  static constexpr float kFadeBand = 60.0f;  // canvas units faded at each edge
  static constexpr float kAxisLock = 24.0f;  // movement that decides a drag's axis

  explicit MeaningTextView(std::string name = "MeaningText");

  engine::TextStyle style;  // base face, size and colour; lines align left
  bool verticalScrolling = true;

  // Lays the text out again (at the node's current width) and scrolls to the top.
  void SetText(std::string text);
  const std::string& Text() const { return text_; }
  void ScrollToTop();
  void ScrollTo(float offset);
  float ScrollOffset() const { return offset_; }
  float MaxOffset() const;
  float ContentHeight() const { return contentHeight_; }
  size_t LineCount() const { return lines_.size(); }
  // Lines drawn right now (inside the node).
  size_t VisibleLineCount() const;
  bool ShowsMoreBelow() const { return more_ && more_->visible; }

  // Sideways drags: the pointer's x movement since the press; `ended` on release.
  engine::Signal<void(float dx, bool ended)> onSideDrag;

 protected:
  void OnCreate() override;
  void OnUpdate(float dt) override;
  void OnDisable() override;

 private:
  enum class Axis { None, Vertical, Sideways };
  struct Line {
    engine::Label* label = nullptr;
    float top = 0;  // distance from the content's top
    float height = 0;
  };
  void Layout();
  void Place();

  std::string text_;
  engine::Label* more_ = nullptr;  // a chevron while more text lies below
  std::vector<Line> lines_;
  float contentHeight_ = 0;
  float laidOutWidth_ = -1;
  float offset_ = 0;
  bool dragging_ = false;
  Axis axis_ = Axis::None;
  engine::Vector2 dragStart_{};
  float dragStartOffset_ = 0;
};

}  // namespace letterfall
