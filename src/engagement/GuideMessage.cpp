#include "engagement/GuideMessage.h"

#include <cstdlib>

#include "engine/Palette.h"

namespace letterfall {

namespace {

constexpr float kFontSize = 52;
const engine::Color kTextColor = engine::palette::kGuideMessageInk;

engine::Label* MakeLabel(engine::Node& parent, const char* name) {
  auto* label = parent.CreateChild<engine::Label>(name);
  label->style.fontSize = kFontSize;
  label->style.color = kTextColor;
  label->style.richText = false;
  return label;
}

bool ParseColor(const std::string& hex, engine::Color* out) {
  if (hex.size() != 7 || hex[0] != '#') return false;
  char* end = nullptr;
  unsigned long value = std::strtoul(hex.c_str() + 1, &end, 16);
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

GuideMessage::Parts GuideMessage::Split(const std::string& text) {
  Parts parts;
  const std::string open = "<color=";
  size_t start = text.find(open);
  size_t close = start == std::string::npos ? start : text.find('>', start);
  size_t end = close == std::string::npos ? close : text.find("</color>", close);
  if (end == std::string::npos) {
    parts.before = text;
    return parts;
  }
  std::string value = text.substr(start + open.size(), close - start - open.size());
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
  // Shrink the line until it fits the panel.
  float fontSize = kFontSize;
  float widths[3];
  engine::Label* labels[3] = {before_, word_, after_};
  for (int attempt = 0; attempt < 6; ++attempt) {
    float total = 0;
    for (int i = 0; i < 3; ++i) {
      labels[i]->style.fontSize = fontSize;
      widths[i] = labels[i]->text.empty() ? 0 : labels[i]->PreferredSize().x;
      total += widths[i];
    }
    if (total <= room || fontSize < 30 || attempt == 5) {
      float x = -total * 0.5f;
      for (int i = 0; i < 3; ++i) {
        labels[i]->SetSize({widths[i] + 2, Size().y - 20});
        labels[i]->anchoredPosition = {x + widths[i] * 0.5f, 0};
        x += widths[i];
      }
      return;
    }
    fontSize *= 0.9f;
  }
}

std::string GuideMessage::PlainText() const {
  return before_->text + (word_->visible ? word_->text + after_->text : "");
}

}  // namespace letterfall
