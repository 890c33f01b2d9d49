/*
 * Estimates text size from character counts and font sizes, and keeps the process-wide pointer
 * that decides which metrics callers get. Measure splits the text into spans and each span at its
 * newlines, adding up one running line that can cross spans and folding it into the total when it
 * ends. Current returns the installed object if there is one, otherwise the estimate.
 */
#include "engine/TextMetrics.h"

#include <algorithm>

#include "engine/RichText.h"

namespace engine {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
size_t CodePoints(std::string_view text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

class EstimatedMetrics : public TextMetrics {
 public:
  Vector2 Measure(const TextStyle& style, std::string_view text, float maxWidth) const override {
    float width = 0, lineWidth = 0, height = 0, lineHeight = 0;
    // A line with no measured span, as when parsing yields none, takes the style's font size, so
    // empty text is still one line high.
    auto endLine = [&] {
      width = std::max(width, lineWidth);
      height += (lineHeight > 0 ? lineHeight : style.fontSize) * 1.2f * style.lineSpacing;
      lineWidth = lineHeight = 0;
    };
    auto spans = style.richText ? RichText::Parse(text, style.fontSize)
                                : std::vector<TextSpan>{{std::string(text), style.fontSize}};
    for (const TextSpan& span : spans) {
      size_t start = 0;
      // The <= admits an empty piece after a trailing newline, so "a\n" measures as two lines.
      while (start <= span.text.size()) {
        size_t newline = span.text.find('\n', start);
        std::string_view piece = std::string_view(span.text).substr(
            start, newline == std::string::npos ? std::string::npos : newline - start);
        lineWidth += CodePoints(piece) * span.fontSize * 0.55f;
        lineHeight = std::max(lineHeight, span.fontSize);
        // Ten characters at size 40 are 220 wide; with maxWidth 100 and spacing 1, two extra lines
        // of 48 are added here and 20 is left for endLine, giving 100 x 144.
        if (style.wrap && maxWidth > 0 && lineWidth > maxWidth) {
          // Good enough for an estimate: count the overflow as extra lines.
          while (lineWidth > maxWidth) {
            width = maxWidth;
            height += lineHeight * 1.2f * style.lineSpacing;
            lineWidth -= maxWidth;
          }
        }
        if (newline == std::string::npos) break;
        endLine();
        start = newline + 1;
      }
    }
    endLine();
    return {width, height};
  }
};

const EstimatedMetrics kEstimate;
// Not owned: an installed object has to outlive its use here, or be replaced first.
const TextMetrics* installed = nullptr;

}  // namespace

const TextMetrics& TextMetrics::Current() { return installed ? *installed : kEstimate; }

void TextMetrics::Install(const TextMetrics* metrics) { installed = metrics; }

const TextMetrics& TextMetrics::Estimate() { return kEstimate; }

}  // namespace engine
