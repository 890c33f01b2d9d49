/*
 * Turns text with size tags into runs of one font size in a single left-to-right scan. Parse keeps
 * a stack of sizes whose top applies to the characters being collected; an opening tag pushes and
 * a closing tag pops, each after flushing the run so far. Strip reuses that scan and joins the
 * runs.
 */
#include "engine/RichText.h"

#include <charconv>

#include "engine/compat/FromChars.h"

namespace engine {

namespace {

// Reads "<size=N>" at `pos`; returns its length (0 when it is not one).
size_t OpeningTag(std::string_view text, size_t pos, float* size) {
  constexpr std::string_view kOpen = "<size=";
  if (text.substr(pos, kOpen.size()) != kOpen) return 0;
  size_t close = text.find('>', pos);
  if (close == std::string_view::npos) return 0;
  std::string_view number = text.substr(pos + kOpen.size(), close - pos - kOpen.size());
  float value = 0;
  auto [end, error] = engine::FromChars(number.data(), number.data() + number.size(), value);
  // The whole number must be consumed, so "<size=20px>" is not a tag and Parse keeps it as text.
  if (error != std::errc() || end != number.data() + number.size() || value <= 0) return 0;
  *size = value;
  return close - pos + 1;
}

}  // namespace

std::vector<TextSpan> RichText::Parse(std::string_view text, float baseSize) {
  constexpr std::string_view kClose = "</size>";
  std::vector<TextSpan> spans;
  // The base size stays at the bottom, so sizes.back() is valid even after surplus closing tags.
  std::vector<float> sizes{baseSize};
  std::string current;
  auto flush = [&] {
    if (!current.empty()) spans.push_back({std::move(current), sizes.back()});
    current.clear();
  };
  for (size_t i = 0; i < text.size();) {
    float size = 0;
    if (size_t length = OpeningTag(text, i, &size)) {
      flush();
      sizes.push_back(size);
      i += length;
    } else if (sizes.size() > 1 && text.substr(i, kClose.size()) == kClose) {
      flush();
      sizes.pop_back();
      i += kClose.size();
    } else {
      current += text[i++];
    }
  }
  flush();
  return spans;
}

std::string RichText::Strip(std::string_view text) {
  std::string plain;
  for (const TextSpan& span : Parse(text, 1.0f)) plain += span.text;
  return plain;
}

}  // namespace engine
