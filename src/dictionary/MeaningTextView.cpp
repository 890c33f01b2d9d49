/*
 * Breaks rich text into measured lines, gives each its own label and shows the part of them that
 * the scroll offset selects. SetText and a change of width both run Layout, which rebuilds the
 * labels and ends in Place; scrolling runs only Place. A press merely records where the drag
 * began, and OnUpdate then polls the pointer, locks the drag to one axis and either scrolls or
 * raises onSideDrag. offset_ is clamped to 0..MaxOffset wherever it is changed.
 */
#include "dictionary/MeaningTextView.h"

#include <algorithm>
#include <cmath>

#include "engine/InputDispatcher.h"
#include "engine/Palette.h"
#include "engine/RichText.h"
#include "engine/TextMetrics.h"

namespace letterfall {

namespace {

// Text in one font size: part of a paragraph at first, a single word once Words has split it.
struct Piece {
  std::string text;
  float size = 0;
};
using Paragraph = std::vector<Piece>;

// The spans split at line breaks: each paragraph is a run of sized pieces.
std::vector<Paragraph> Paragraphs(const std::string& text, float baseSize) {
  // Starts with one paragraph, so a leading line break leaves an empty one in front. "a\n\nb"
  // gives three, the middle one empty, which Layout turns into a blank gap.
  std::vector<Paragraph> out(1);
  for (const engine::TextSpan& span : engine::RichText::Parse(text, baseSize)) {
    size_t start = 0;
    while (true) {
      size_t end = span.text.find('\n', start);
      std::string part = span.text.substr(start, end == std::string::npos ? end : end - start);
      if (!part.empty()) out.back().push_back({std::move(part), span.fontSize});
      if (end == std::string::npos) break;
      out.emplace_back();
      start = end + 1;
    }
  }
  return out;
}

// Words with their sizes; spaces only separate.
std::vector<Piece> Words(const Paragraph& paragraph) {
  std::vector<Piece> words;
  for (const Piece& piece : paragraph) {
    size_t start = 0;
    while (start < piece.text.size()) {
      size_t end = piece.text.find(' ', start);
      if (end == std::string::npos) end = piece.text.size();
      // Consecutive spaces give end == start and add no empty word.
      if (end > start) words.push_back({piece.text.substr(start, end - start), piece.size});
      start = end + 1;
    }
  }
  return words;
}

// A line as rich text: runs of the base size plain, the others tagged.
std::string Compose(const std::vector<Piece>& words, float baseSize) {
  std::string line;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i) line += ' ';
    if (words[i].size == baseSize) {
      line += words[i].text;
    } else {
      // Each word of another size gets its own tag pair, with the size rounded to a whole number.
      line += "<size=" + std::to_string(static_cast<int>(std::lround(words[i].size))) + ">" +
              words[i].text + "</size>";
    }
  }
  return line;
}

}  // namespace

MeaningTextView::MeaningTextView(std::string name) : Node(std::move(name)) {
  style.face = engine::FontFace::Regular;
  style.fontSize = 44;
  style.color = engine::palette::kMeaningText;
}

void MeaningTextView::OnCreate() {
  touchable = true;
  engine::TextStyle chevron;
  chevron.face = engine::FontFace::Icons;
  chevron.fontSize = 40;
  chevron.color = engine::palette::kSelection;
  more_ = CreateChild<engine::Label>("MoreBelow", "\xEF\x81\xB8", chevron);  // U+F078
  more_->SetAnchors({1, 0}, {1, 0});
  more_->pivot = {1, 0};
  more_->SetSize({60, 50});
  more_->visible = false;
  onPointerDown
      .Connect([this](const engine::PointerEvent& e) {
        dragging_ = true;
        axis_ = Axis::None;
        dragStart_ = e.position;
        dragStartOffset_ = offset_;
      })
      .Release();
}

void MeaningTextView::OnDisable() {
  // Drops a drag in progress, so it does not carry on when the page is enabled again.
  dragging_ = false;
  axis_ = Axis::None;
}

void MeaningTextView::SetText(std::string text) {
  text_ = std::move(text);
  Layout();
  ScrollToTop();
}

void MeaningTextView::Layout() {
  for (Line& line : lines_) line.label->Destroy();
  lines_.clear();
  laidOutWidth_ = Size().x;
  // Kept at 1 or more, so a node without a width yet still gets a valid line width.
  const float width = std::max(1.0f, laidOutWidth_);
  const engine::TextMetrics& metrics = engine::TextMetrics::Current();
  engine::TextStyle lineStyle = style;
  // Lines are broken below, so the label's own wrapping and shrinking are off; otherwise it could
  // differ from what was measured.
  lineStyle.wrap = false;
  lineStyle.bestFit = false;
  lineStyle.align = engine::TextAlign::MiddleLeft;
  lineStyle.richText = true;
  // An empty paragraph takes half a line's height. The huge width limit keeps the measurement from
  // being constrained.
  const float blank = metrics.Measure(lineStyle, "Ag", 1e6f).y * 0.5f;

  float top = 0;
  auto addLine = [&](const std::vector<Piece>& words) {
    std::string rich = Compose(words, style.fontSize);
    float height = metrics.Measure(lineStyle, rich, 1e6f).y;
    auto* label = CreateChild<engine::Label>("Line_" + std::to_string(lines_.size()), rich,
                                             lineStyle);
    label->anchorMin = label->anchorMax = {0, 1};
    label->pivot = {0, 1};
    label->SetSize({width, height});
    lines_.push_back({label, top, height});
    top += height;
  };
  for (const Paragraph& paragraph : Paragraphs(text_, style.fontSize)) {
    std::vector<Piece> words = Words(paragraph);
    if (words.empty()) {
      top += blank;
      continue;
    }
    std::vector<Piece> line;
    for (Piece& word : words) {
      line.push_back(word);
      // Greedy fill: if "one two" fits but "one two three" does not, "three" is taken off again
      // and starts the next line. A single word wider than the page is kept whole on its own line,
      // so no empty line is emitted.
      if (line.size() > 1 &&
          metrics.Measure(lineStyle, Compose(line, style.fontSize), 1e6f).x > width) {
        line.pop_back();
        addLine(line);
        line.assign(1, std::move(word));
      }
    }
    // The last line is still pending here and holds at least one word.
    addLine(line);
  }
  contentHeight_ = top;
  // A new layout keeps the scroll position, but the content may now be shorter than before.
  offset_ = std::clamp(offset_, 0.0f, MaxOffset());
  Place();
}

// Content 1500 high in a node of 890 scrolls by up to 610; content that fits gives 0.
float MeaningTextView::MaxOffset() const { return std::max(0.0f, contentHeight_ - Size().y); }

void MeaningTextView::ScrollToTop() { ScrollTo(0); }

void MeaningTextView::ScrollTo(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  Place();
}

void MeaningTextView::Place() {
  const float height = Size().y;
  // The half-unit tolerance here and below keeps float rounding from counting as hidden text.
  const bool moreAbove = offset_ > 0.5f;
  const bool moreBelow = offset_ < MaxOffset() - 0.5f;
  for (Line& line : lines_) {
    const float y = line.top - offset_;  // from the viewport's top, downwards
    line.label->anchoredPosition = {0, -y};
    const bool inside = y >= -0.5f && y + line.height <= height + 0.5f;
    line.label->visible = inside;
    if (!inside) continue;
    float fade = 1;
    if (moreAbove) fade = std::min(fade, (y + line.height * 0.5f) / kFadeBand);
    if (moreBelow) fade = std::min(fade, (height - y - line.height * 0.5f) / kFadeBand);
    line.label->opacity = std::clamp(fade, 0.2f, 1.0f);
  }
  if (more_) {
    more_->visible = moreBelow;
    // Line labels are created after the chevron, so it is moved to the end of the children again.
    more_->SetAsLastSibling();
  }
}

size_t MeaningTextView::VisibleLineCount() const {
  return static_cast<size_t>(
      std::count_if(lines_.begin(), lines_.end(), [](const Line& l) { return l.label->visible; }));
}

void MeaningTextView::OnUpdate(float) {
  // laidOutWidth_ starts at -1, so a view not laid out yet gets its layout on the first update.
  if (std::fabs(Size().x - laidOutWidth_) > 0.5f) Layout();
  if (!dragging_) return;
  engine::InputDispatcher* input = engine::InputDispatcher::Current();
  // Without a dispatcher the pointer counts as released and unmoved, which ends the drag.
  const bool held = input && input->PointerHeld();
  const engine::Vector2 at = input ? input->PointerPosition() : dragStart_;
  const engine::Vector2 moved{at.x - dragStart_.x, at.y - dragStart_.y};
  // The axis is chosen once and kept until release: a move of (30, 10) locks sideways, and equal
  // distances lock vertical.
  if (axis_ == Axis::None && std::max(std::fabs(moved.x), std::fabs(moved.y)) >= kAxisLock)
    axis_ = std::fabs(moved.x) > std::fabs(moved.y) ? Axis::Sideways : Axis::Vertical;
  // Raised on every update of a sideways drag, the last time with ended true. A press released
  // before the axis locks raises nothing.
  if (axis_ == Axis::Sideways) onSideDrag.Raise(moved.x, !held);
  if (axis_ == Axis::Vertical && verticalScrolling) {
    // y up: dragging up shows later lines.
    ScrollTo(dragStartOffset_ + moved.y);
  }
  if (!held) {
    dragging_ = false;
    axis_ = Axis::None;
  }
}

}  // namespace letterfall
