/*
 * Shows a sentence with one coloured word by means of three labels placed side by side. SetText
 * cuts the text with Split, then measures the labels at falling font sizes until they fit on one
 * line, or failing that on two, and PlaceRow centres each line. Without a coloured word, before_
 * carries the whole text as a wrapped paragraph. The visibility of word_ records which layout is
 * in use, and PlainText reads it.
 */
#include "engagement/GuideMessage.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Palette.h"

namespace letterfall {

namespace {

constexpr float kFontSize = 52;
constexpr float kOneLineFloor = 0.8f;  // a one-line message shrinks no further
constexpr float kTwoLineFloor = 0.6f;
const engine::Color kTextColor = engine::palette::kGuideMessageInk;

engine::Label* MakeLabel(engine::Node& parent, const char* name) {
  auto* label = parent.CreateChild<engine::Label>(name);
  label->style.fontSize = kFontSize;
  label->style.color = kTextColor;
  label->style.richText = false;
  return label;
}

// Takes a # and six hex digits: "#ea20bc" becomes 234, 32, 188. On failure the output is left
// untouched, so the caller has to supply a colour.
bool ParseColor(const std::string& hex, engine::Color* out) {
  if (hex.size() != 7 || hex[0] != '#') return false;
  char* end = nullptr;
  unsigned long value = std::strtoul(hex.c_str() + 1, &end, 16);
  // The conversion stops at the first character that is not a hex digit, so anything left over
  // means a malformed colour.
  if (*end != '\0') return false;
  *out = engine::Color::FromBytes((value >> 16) & 255, (value >> 8) & 255, value & 255);
  return true;
}

}  // namespace

GuideMessage::GuideMessage(engine::Vector2 size)
    : RoundedRect("MessagePanel", engine::Paint::Solid(engine::palette::kMessagePanel),
                  size.y * 0.5f) {
  SetSize(size);
  before_ = MakeLabel(*this, "Before");
  word_ = MakeLabel(*this, "Word");
  after_ = MakeLabel(*this, "After");
}

// Only the first colour tag counts. An incomplete one leaves the whole text, tag included, in the
// first part, with no coloured word.
GuideMessage::Parts GuideMessage::Split(const std::string& text) {
  Parts parts;
  const std::string open = "<color=";
  size_t start = text.find(open);
  // A failed search is carried on as npos, so the single test of end below covers all three
  // searches.
  size_t close = start == std::string::npos ? start : text.find('>', start);
  size_t end = close == std::string::npos ? close : text.find("</color>", close);
  if (end == std::string::npos) {
    parts.before = text;
    return parts;
  }
  std::string value = text.substr(start + open.size(), close - start - open.size());
  // Quotes around the colour are optional; the size test stops a lone quote from counting as both
  // ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  if (!ParseColor(value, &parts.wordColor)) parts.wordColor = kTextColor;
  parts.before = text.substr(0, start);
  parts.word = text.substr(close + 1, end - close - 1);
  parts.after = text.substr(end + std::string("</color>").size());
  return parts;
}

void GuideMessage::SetText(const std::string& text) {
  Parts parts = Split(text);
  before_->text = parts.before;
  word_->text = parts.word;
  word_->style.color = parts.wordColor;
  after_->text = parts.after;
  // Leaves 40 units free at each side, clear of the panel's rounded ends.
  const float room = Size().x - 80;
  if (parts.word.empty()) {
    // One wrapped paragraph.
    before_->style.wrap = true;
    before_->style.bestFit = true;
    before_->SetSize({room, Size().y - 30});
    before_->anchoredPosition = {0, 0};
    word_->visible = after_->visible = false;
    return;
  }
  word_->visible = after_->visible = true;
  before_->style.wrap = false;
  engine::Label* labels[3] = {before_, word_, after_};
  float widths[3];
  auto measure = [&](float fontSize) {
    for (int i = 0; i < 3; ++i) {
      labels[i]->style.fontSize = fontSize;
      widths[i] = labels[i]->text.empty() ? 0 : labels[i]->PreferredSize().x;
    }
  };
  // One line, shrunk a little if it must; a longer sentence (most languages
  // but English) takes two lines, the word and what follows it on the second,
  // rather than shrinking to an unreadable size.
  float fontSize = kFontSize;
  // Tries 52, 48.9, 45.9 and 43.2; the next step, 40.6, is below the floor of 41.6, so the
  // sentence goes on to two lines.
  for (; fontSize >= kFontSize * kOneLineFloor; fontSize *= 0.94f) {
    measure(fontSize);
    if (widths[0] + widths[1] + widths[2] <= room) {
      PlaceRow(labels, widths, 3, 0, Size().y - 20);
      return;
    }
  }
  const float lineHeight = (Size().y - 20) * 0.5f;
  // Starts at 46.8 and ends at the first size that fits, or at about 30.3, the first below the
  // floor of 31.2. Measuring before the break keeps the widths in step with the last font size.
  for (fontSize = kFontSize * 0.9f;; fontSize *= 0.94f) {
    measure(fontSize);
    const bool fits = std::max(widths[0], widths[1] + widths[2]) <= room;
    if (fits || fontSize < kFontSize * kTwoLineFloor) break;
  }
  before_->style.bestFit = true;  // a very long first line still keeps inside
  PlaceRow(labels, widths, 1, lineHeight * 0.5f, lineHeight);
  PlaceRow(labels + 1, widths + 1, 2, -lineHeight * 0.5f, lineHeight);
  // Has to follow PlaceRow, which sets the label to its full measured width; capping that at the
  // room is what gives bestFit a box to shrink into.
  before_->SetSize({std::min(widths[0] + 2, room), lineHeight});
}

// Widths 100, 50 and 30 add up to 180, so x starts at -90 and the centres land at -40, 35 and 75.
// The 2 spare units per label do not shift the centres.
void GuideMessage::PlaceRow(engine::Label* const* labels, const float* widths, int count, float y,
                            float height) {
  float total = 0;
  for (int i = 0; i < count; ++i) total += widths[i];
  float x = -total * 0.5f;
  for (int i = 0; i < count; ++i) {
    labels[i]->SetSize({widths[i] + 2, height});
    labels[i]->anchoredPosition = {x + widths[i] * 0.5f, y};
    x += widths[i];
  }
}

std::string GuideMessage::PlainText() const {
  return before_->text + (word_->visible ? word_->text + after_->text : "");
}

}  // namespace letterfall
