#pragma once
// The one rich-text tag the game's texts use: `<size=N>...</size>` sets the
// font size of a span (tags nest; an unmatched closing tag is kept as text).
// Splits a text into spans of one size and also yields the plain text.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextSpan {
  std::string text;
  float fontSize = 0.0f;
};

class RichText {
 public:
  // Spans in order; text outside any tag gets `baseSize`. Empty spans are dropped.
  static std::vector<TextSpan> Parse(std::string_view text, float baseSize);
  // The text with the size tags removed.
  static std::string Strip(std::string_view text);
};

}  // namespace engine
